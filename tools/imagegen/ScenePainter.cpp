/*
 * Computes the larger pictures: a title logo, the cube faces of a panorama, a launch image, a
 * small world icon and a 256 by 256 sheet of paintings. The panorama and the launch image share
 * scene, which maps a view direction to a colour, so both show the same sky, hills and fields; the
 * title and the launch image share wordMark. The paintings depend on drawing order: a background
 * fills each rectangle and later calls cover parts of it. Random-looking detail uses fixed seeds.
 */
#include "ScenePainter.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "NaturePainter.h"
#include "PixelArt.h"
#include "Shapes.h"
#include "Sprite.h"
#include "ValueNoise.h"

namespace {
constexpr double kPi = 3.14159265358979;
Rgba c(uint32_t rgb) { return Rgba::hex(rgb); }

const std::vector<std::string>& letter(char ch) {
    static const std::vector<std::string> C = {".####", "#....", "#....", "#....", "#....", "#....", ".####"};
    static const std::vector<std::string> U = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const std::vector<std::string> B = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
    static const std::vector<std::string> E = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
    static const std::vector<std::string> S = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    static const std::vector<std::string> H = {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const std::vector<std::string> I = {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"};
    static const std::vector<std::string> R = {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
    switch (ch) {
        case 'C': return C;
        case 'U': return U;
        case 'B': return B;
        case 'E': return E;
        case 'S': return S;
        case 'H': return H;
        case 'I': return I;
        default: return R;
    }
}

// The word mark: stone-textured block letters with a bevel and a drop shadow.
Image wordMark(int scale) {
    const std::string word = "CUBESHIRE";
    int columns = 0;
    for (char ch : word) columns += static_cast<int>(letter(ch)[0].size()) + 1;
    // Each letter was counted with a gap column after it, and the last gap is dropped: 43 letter
    // columns plus 9 gaps minus 1 gives 51.
    columns -= 1;
    // The 3 extra pixels hold the shadow, which reaches 3 to the right and down; scale 4 gives 207
    // by 31.
    const int w = columns * scale + 3;
    const int h = 7 * scale + 3;
    Image mask(columns, 7);
    int cx = 0;
    for (char ch : word) {
        Sprite::stamp(mask, cx, 0, letter(ch), {{'#', c(0xffffff)}});
        cx += static_cast<int>(letter(ch)[0].size()) + 1;
    }
    const Image stone = NaturePainter::stone();
    const Image grass = PixelArt::tinted(NaturePainter::grassTopGrey(), c(0x87CD49));
    Image img(w, h);
    // Shadow first, shifted down and right.
    for (int y = 0; y < 7 * scale; ++y)
        for (int x = 0; x < columns * scale; ++x)
            if (mask.at(x / scale, y / scale).a)
                for (int s = 1; s <= 3; ++s) img.set(x + s, y + s, c(0x1a1a1a));
    // The faces need a second pass because the shadow of one cell falls on its neighbours and
    // would cover faces already drawn.
    for (int y = 0; y < 7 * scale; ++y)
        for (int x = 0; x < columns * scale; ++x) {
            if (!mask.at(x / scale, y / scale).a) continue;
            const int mx = x / scale;
            const int my = y / scale;
            const int lx = x % scale;
            const int ly = y % scale;
            // Grass on the upper edge of each letter stroke, stone below.
            // Texels stay a quarter of a letter pixel whatever the scale.
            const int tx = x * 4 / scale;
            const int ty = y * 4 / scale;
            // Only cells with nothing above them carry grass, on their top scale / 3 rows: 1 row
            // at scale 4, 4 rows at scale 12.
            Rgba p = (my == 0 || !mask.at(mx, my - 1).a) && ly < scale / 3 ? grass.wrapped(tx, ty)
                                                                            : stone.wrapped(tx, ty).scaled(1.2);
            // A side counts as open only when the next cell is empty, so no bevel line appears
            // where two cells of a stroke meet.
            const bool openLeft = !mask.at(mx - 1, my).a && lx == 0;
            const bool openTop = !mask.at(mx, my - 1).a && ly == 0;
            const bool openRight = !mask.at(mx + 1, my).a && lx == scale - 1;
            const bool openBottom = !mask.at(mx, my + 1).a && ly == scale - 1;
            if (openLeft || openTop) p = p.scaled(1.3);
            if (openRight || openBottom) p = p.scaled(0.6);
            img.set(x, y, p);
        }
    return img;
}

// Returns the skyline's elevation in radians for an azimuth from 0 to 2 pi, mixing smooth hills
// with a jitter per step. With 96 steps each one spans 3.75 degrees.
double hillHeight(uint32_t seed, double azimuth, int steps, double base, double amplitude) {
    // Blocky skyline: the height is constant over each azimuth step.
    const ValueNoise n(seed);
    const double t = azimuth / (2 * kPi) * steps;
    const int step = static_cast<int>(std::floor(t));
    // The double modulo brings the step into 0 to steps - 1, even for a negative one; an azimuth
    // of exactly 2 pi gives step 96 of 96 and takes the hash of step 0.
    const double v = n.smooth(step / 6.0, 0.5, steps / 6) * 0.7 + n.hash(((step % steps) + steps) % steps, 3) * 0.3;
    return base + v * amplitude;
}

// The title scene as a function of a view direction (x, y, z), up = +y here.
Rgba scene(double x, double up, double z) {
    // The direction may have any length except zero; both callers pass one component of size 1.
    // After this, up is the sine of the elevation, and dot below is close to a cosine.
    const double len = std::sqrt(x * x + up * up + z * z);
    x /= len;
    up /= len;
    z /= len;
    const double azimuth = std::atan2(x, z) + kPi;
    const double elevation = std::asin(std::clamp(up, -1.0, 1.0));
    const Rgba horizon = c(0xc8def2);
    const Rgba zenith = c(0x4a7ad0);
    Rgba sky = horizon.mixed(zenith, std::clamp(elevation / 1.2, 0.0, 1.0));
    // Sun.
    const double sx = 0.55, sy = 0.35, sz = 0.76;
    // The sun vector has nearly unit length, so the limits mean a disc of about 6 degrees radius
    // and a glow out to about 14 degrees. The glow rises from 0 to 0.6 towards the disc.
    const double dot = x * sx + up * sy + z * sz;
    if (dot > 0.995) sky = c(0xfff8d8);
    else if (dot > 0.97) sky = sky.mixed(c(0xfff0c0), (dot - 0.97) / 0.025 * 0.6);
    // Clouds on a plane high above.
    if (up > 0.04) {
        // Dividing by up meets the view ray with a level plane; the test above keeps the divisor
        // away from 0.
        const double px = x / up * 3.0;
        const double pz = z / up * 3.0;
        const ValueNoise n(3400);
        const double f = n.fractal(std::floor(px * 2.0) / 2.0, std::floor(pz * 2.0) / 2.0, 0, 2);
        // The opacity is 0.16 just above the 0.04 limit and reaches 0.9 at up 0.225, so clouds
        // thin out towards the horizon.
        if (f > 0.58) sky = sky.mixed(c(0xffffff), std::clamp(up * 4.0, 0.0, 0.9));
    }
    // Far blue ridge, then near green hills with a dirt base.
    const double far = hillHeight(3401, azimuth, 96, 0.04, 0.16);
    const double near = hillHeight(3402, azimuth, 64, -0.04, 0.14);
    // The tests run from near to far: ground, green hills, blue ridge, sky. Each returns at once,
    // so a nearer layer hides the ones behind it.
    if (up < -0.02) {
        // Fields of grass blocks on the ground plane, fading into haze.
        const double gx = x / -up * 4.0;
        const double gz = z / -up * 4.0;
        const ValueNoise n(3403);
        const double f = n.smooth(std::floor(gx) / 3.0, std::floor(gz) / 3.0, 0);
        const Rgba field = f > 0.62 ? c(0x3e8a26) : (f > 0.3 ? c(0x5aa83a) : c(0x6ab846));
        const bool edge = (gx - std::floor(gx)) < 0.06 || (gz - std::floor(gz)) < 0.06;
        const Rgba ground = edge ? field.scaled(0.9) : field;
        // Haze is strongest near the horizon, about 0.29 at up -0.02, and gone from up -0.5
        // downwards.
        return ground.mixed(c(0x9ab8a8), std::clamp(0.3 - (-up) * 0.6, 0.0, 0.5));
    }
    if (elevation < near) {
        const double below = near - elevation;
        if (below < 0.015) return c(0x6ab83a);
        return c(0x4e9a2a).mixed(c(0x9ab8a8), 0.2);
    }
    if (elevation < far) return c(0x7a9ab8).mixed(sky, 0.25);
    return sky;
}

// Paints a picture into a rectangle of the canvas from a function of the
// local pixel position.
void paintRect(Image& img, int x0, int y0, int w, int h, const std::function<Rgba(int, int)>& f) {
    // f gets coordinates inside the rectangle, not on the canvas. It runs just before its pixel is
    // written, so a callback may still read the old colour there, as the lake and sunset pictures
    // do.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x0 + x, y0 + y, f(x, y));
}

// The calls give the values by position, so the order of the fields must not change.
struct Land {
    Rgba skyTop, skyBottom;
    Rgba ground, groundDark;
    double horizon;  // fraction of the height
    double hills;    // amplitude in pixels
    uint32_t seed;
};

Rgba landAt(const Land& l, int x, int y, int w, int h) {
    const double t = y / static_cast<double>(h);
    const ValueNoise n(l.seed);
    // With hills 0 the line is flat, which the water pictures use: 0.55 of 16 rows is 8.8, so the
    // ground colour starts at row 9.
    const double hillTop = l.horizon * h - n.smooth(x / 6.0, 0.0, 0) * l.hills;
    if (y >= hillTop) {
        // The ground has up to three flat bands, mixed 0, 1/3 and 2/3 towards groundDark, so the
        // full dark colour is never reached. The lower limit of 1.0 avoids a division by zero when
        // the ground line meets the bottom edge.
        const double depth = (y - hillTop) / std::max(1.0, h - hillTop);
        return l.ground.mixed(l.groundDark, std::floor(depth * 3.0) / 3.0);
    }
    (void)w;
    return l.skyTop.mixed(l.skyBottom, std::floor(t / l.horizon * 4.0) / 4.0);
}

void landscape(Image& img, int x0, int y0, int w, int h, const Land& l) {
    paintRect(img, x0, y0, w, h, [&](int x, int y) { return landAt(l, x, y, w, h); });
}

// y is the row just below the trunk. A height of 6 at y 11 gives trunk rows 5 to 10 and a crown of
// radius 2.7 centred on the trunk's top, with a smaller, darker disc over its lower left.
void tree(Image& img, int x, int y, int height, Rgba leaves) {
    img.fillRect(x, y - height, 2, height, c(0x5a3a1e));
    Shapes::disc(img, x + 1, y - height, height * 0.45, leaves);
    Shapes::disc(img, x - 0.5, y - height + 1.5, height * 0.3, leaves.scaled(0.8));
}

void stars(Image& img, int x0, int y0, int w, int h, uint32_t seed, double density) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (PixelArt::grain(seed, x, y) > 1.0 - density) img.set(x0 + x, y0 + y, c(0xf0f0d0));
}

// Coordinates are canvas positions, so img must be at least 256 by 256. The pictures are grouped
// by size: 16 by 16 in the top row, 32 by 16 from row 32, 16 by 32 from row 64, 64 by 32 at row
// 96, 32 by 32 from row 128 and 64 by 64 from row 192, with two of 64 by 48 at the right edge.
void paintings(Image& img) {
    // Kebab: concentric squares.
    paintRect(img, 0, 0, 16, 16, [](int x, int y) {
        static const Rgba ring[4] = {c(0x8a2a22), c(0xe0a030), c(0x2a5a8a), c(0xf0e8d0)};
        // The distance to the nearest edge, halved, is the ring number: pixel (5, 9) is 5 from the
        // left edge, giving ring 2.
        return ring[std::min(std::min(x, 15 - x), std::min(y, 15 - y)) / 2 % 4];
    });
    // Aztec: zig-zag bands.
    paintRect(img, 16, 0, 16, 16, [](int x, int y) {
        static const Rgba band[3] = {c(0xc8642a), c(0x2a6a6a), c(0xe8d8a8)};
        // The offset runs 3, 2, 1, 0, 1, 2 across six columns and bends the three-row bands into a
        // zig-zag.
        return band[((y + std::abs((x % 6) - 3)) / 3) % 3];
    });
    // Spire: lone tree on a hill.
    landscape(img, 32, 0, 16, 16, {c(0x6aa8e8), c(0xb8d8f0), c(0x5a9a3a), c(0x3a6a2a), 0.75, 3.0, 3500});
    tree(img, 39, 11, 6, c(0x3a7a2a));
    // Aztec2: checker mosaic.
    paintRect(img, 48, 0, 16, 16, [](int x, int y) {
        static const Rgba tiles[4] = {c(0x1e4a7a), c(0xe8c040), c(0xb83a2a), c(0xf0ead8)};
        return tiles[((x / 4) + (y / 4) * 3 + (x / 8)) % 4];
    });
    // Bomb: a clay jug on a table.
    paintRect(img, 64, 0, 16, 16, [](int, int y) { return y < 12 ? c(0x3a2e3a) : c(0x6a4a2a); });
    Shapes::disc(img, 72, 8, 4.0, c(0xb0643a));
    img.fillRect(70, 2, 4, 3, c(0xb0643a));
    img.fillRect(69, 2, 6, 1, c(0x8a4a2a));
    img.set(70, 7, c(0xe0905a));
    // Plant: flower pot.
    paintRect(img, 80, 0, 16, 16, [](int, int y) { return y < 11 ? c(0xd8c8a0) : c(0x8a6a4a); });
    img.fillRect(85, 9, 6, 5, c(0xa8502a));
    img.fillRect(84, 9, 8, 1, c(0xc8643a));
    img.fillRect(87, 4, 1, 5, c(0x3a7a2a));
    Shapes::disc(img, 87.5, 3.5, 2.0, c(0xd83a6a));
    img.set(87, 3, c(0xffe060));
    img.set(86, 6, c(0x5a9a3a));
    img.set(89, 5, c(0x5a9a3a));
    // Wasteland: desert with a cactus.
    landscape(img, 96, 0, 16, 16, {c(0xe8a860), c(0xf8e0a0), c(0xe0c880), c(0xb8a060), 0.7, 1.5, 3501});
    img.fillRect(103, 5, 2, 8, c(0x2a7a2a));
    img.fillRect(101, 7, 1, 3, c(0x2a7a2a));
    img.fillRect(102, 9, 1, 1, c(0x2a7a2a));
    img.fillRect(106, 6, 1, 3, c(0x2a7a2a));
    Shapes::disc(img, 99, 3, 1.5, c(0xfff8d0));
    // Pool: lake at noon.
    landscape(img, 0, 32, 32, 16, {c(0x5a9ae8), c(0xb8d8f8), c(0x3a6ac8), c(0x2a4a9a), 0.55, 0.0, 3502});
    paintRect(img, 0, 32, 32, 16, [&](int x, int y) {
        // Local y is moved by 32 to read the landscape painted just before, which shows through
        // wherever no bank or glint is drawn.
        const Rgba base = img.at(x, 32 + y);
        if (y == 8 || (y == 9 && (x < 5 || x > 26))) return c(0x4a9a2a);
        if (y > 9 && y < 14 && (x < 3 || x > 28)) return c(0x4a9a2a);
        if (y > 9 && (x + y * 3) % 7 == 0) return c(0x8ab8f0);
        return base;
    });
    Shapes::disc(img, 24, 35, 2.0, c(0xfffae0));
    // Seaside: beach with a lighthouse.
    landscape(img, 32, 32, 32, 16, {c(0x6aa8e8), c(0xc8e0f8), c(0x2a6ab8), c(0x1a4a8a), 0.55, 0.0, 3503});
    paintRect(img, 32, 44, 32, 4, [](int x, int y) { return (y == 0 && x % 5 == 0) ? c(0xf0f0f0) : c(0xe8d8a0); });
    img.fillRect(54, 36, 4, 8, c(0xf0f0f0));
    for (int y = 37; y < 44; y += 3) img.fillRect(54, y, 4, 1, c(0xd82a22));
    img.fillRect(53, 35, 6, 1, c(0x3a3a3a));
    img.fillRect(55, 34, 2, 1, c(0xfff060));
    // Sea: night sea under the moon.
    landscape(img, 64, 32, 32, 16, {c(0x0a1230), c(0x1a2a5a), c(0x12224a), c(0x0a1230), 0.6, 0.0, 3504});
    stars(img, 64, 32, 32, 9, 3505, 0.05);
    Shapes::disc(img, 86, 36, 2.5, c(0xf0f0e0));
    for (int y = 42; y < 48; ++y) img.set(86 + (y % 2), y, c(0xc8c8b8));
    // Sunset over blocky hills.
    landscape(img, 96, 32, 32, 16, {c(0x5a2a6a), c(0xf89a3a), c(0x3a2a3a), c(0x1a141e), 0.7, 4.0, 3506});
    paintRect(img, 96, 32, 32, 16, [&](int x, int y) {
        const Rgba base = img.at(96 + x, 32 + y);
        // The sun shows only on bright pixels: the hill colours have a luma of 48 or less and hide
        // it, while the sky there is above 80.
        return (std::hypot(x - 16.0, y - 10.5) < 4.0 && base.luma() > 80) ? c(0xffd860) : base;
    });
    // Mossdale: green valley with a river.
    landscape(img, 128, 32, 32, 16, {c(0x7ab8e8), c(0xd0e8f8), c(0x5aa83a), c(0x3a7a2a), 0.45, 3.0, 3507});
    for (int y = 40; y < 48; ++y) {
        // The centre swings with the sine and drifts right, while the width grows from 3 pixels at
        // row 40 to 6 at row 47, as if coming nearer.
        const int cx = 144 + static_cast<int>(std::sin(y * 0.9) * 2.0) + (y - 40) / 2;
        img.fillRect(cx - (y - 38) / 3, y, 2 + (y - 38) / 2, 1, c(0x3a7ad8));
    }
    // Wanderer: tall pine.
    landscape(img, 0, 64, 16, 32, {c(0x8ab8d8), c(0xd8e8f0), c(0xe8f0f4), c(0xb8c8d4), 0.85, 1.0, 3508});
    img.fillRect(7, 80, 2, 12, c(0x4a2e1a));
    for (int k = 0; k < 6; ++k) {
        const int y = 68 + k * 3;
        const int half = 1 + k;
        img.fillRect(8 - half, y, half * 2, 3, k % 2 ? c(0x1e4a2a) : c(0x2a5a32));
    }
    // Figure: a standing stone.
    landscape(img, 16, 64, 16, 32, {c(0x5a6a8a), c(0xa8b0c0), c(0x4a7a3a), c(0x2a4a22), 0.8, 1.0, 3509});
    img.fillRect(20, 70, 8, 20, c(0x7a7a7e));
    img.fillRect(21, 69, 6, 1, c(0x7a7a7e));
    img.fillRect(20, 70, 1, 20, c(0x9a9a9e));
    img.fillRect(27, 70, 1, 20, c(0x5a5a5e));
    img.fillRect(22, 76, 3, 1, c(0x4a7a3a));
    // Fighters: two sailing boats.
    landscape(img, 0, 96, 64, 32, {c(0x6aa8e8), c(0xc8e0f8), c(0x2a6ab8), c(0x1a3a7a), 0.6, 0.0, 3510});
    for (int b = 0; b < 2; ++b) {
        const int bx = 10 + b * 30;
        const int by = 118 - b * 2;
        img.fillRect(bx, by, 14, 3, c(0x6a3a1a));
        img.fillRect(bx + 1, by + 3, 12, 1, c(0x4a2a12));
        img.fillRect(bx + 6, by - 14, 1, 14, c(0x3a2a1a));
        for (int k = 0; k < 12; ++k) img.fillRect(bx + 7, by - 13 + k, k / 2 + 1, 1, b ? c(0xd83a2a) : c(0xf0f0e8));
    }
    // Match: a candle flame.
    paintRect(img, 0, 128, 32, 32, [](int x, int y) {
        const double d = std::hypot(x - 15.5, y - 12.0) / 20.0;
        return c(0x3a2a1a).mixed(c(0x0e0a08), std::clamp(d * 1.5, 0.0, 1.0));
    });
    img.fillRect(12, 144, 8, 14, c(0xf0e8d0));
    img.fillRect(12, 144, 2, 14, c(0xfffaf0));
    img.fillRect(15, 142, 2, 2, c(0x2a2a2a));
    for (int k = 0; k < 8; ++k) {
        const int half = k < 4 ? k / 2 : (8 - k) / 2;
        img.fillRect(16 - half, 134 + k, 1 + 2 * half, 1, k > 4 ? c(0xffa030) : c(0xffe080));
    }
    // Bust: stone statue of a block on a plinth.
    paintRect(img, 32, 128, 32, 32, [](int, int y) { return y < 24 ? c(0x4a3a5a) : c(0x6a5a7a); });
    img.overlay(Shapes::isoCube(NaturePainter::stone(), NaturePainter::stone(), NaturePainter::stone(), 18), 39, 132);
    img.fillRect(38, 149, 20, 5, c(0x9a9a9a));
    img.fillRect(38, 149, 20, 1, c(0xc8c8c8));
    // Stage: red curtains.
    paintRect(img, 64, 128, 32, 32, [](int x, int y) {
        if (y < 3) return c(0xb8902a);
        // The gap widens downwards because y / 8 is taken off both curtains: columns 10 to 21 at
        // row 3, 7 to 24 at row 31.
        const bool curtain = x < 10 - y / 8 || x > 21 + y / 8;
        if (curtain) return (x % 3 == 0) ? c(0x8a1a1a) : c(0xc82a2a);
        return y > 26 ? c(0x6a4a2a) : c(0x1e1a24);
    });
    // Void: starry night sky.
    paintRect(img, 96, 128, 32, 32, [](int, int y) { return c(0x0a0a20).mixed(c(0x2a1a4a), y / 32.0); });
    stars(img, 96, 128, 32, 32, 3511, 0.06);
    for (int k = 0; k < 5; ++k) img.set(100 + k * 5, 132 + (k * 7) % 20, c(0xffffff));
    // Vase of roses.
    paintRect(img, 128, 128, 32, 32, [](int, int y) { return y < 24 ? c(0xd8d0b8) : c(0x8a6a4a); });
    img.fillRect(139, 17 + 128, 10, 10, c(0x3a6ab0));
    img.fillRect(141, 15 + 128, 6, 2, c(0x3a6ab0));
    img.fillRect(140, 18 + 128, 2, 8, c(0x6a9ad8));
    for (int k = 0; k < 5; ++k) {
        const int fx = 136 + k * 4;
        const int fy = 133 + (k % 2) * 3;
        img.line(fx + 1, fy + 2, 144, 143, c(0x3a7a2a));
        Shapes::disc(img, fx + 1.5, fy + 1.5, 2.2, c(0xc82a2a));
        img.set(fx + 1, fy + 1, c(0xe85a5a));
    }
    // Elements: earth, wind, fire, water symbols on round medallions.
    static const Rgba medallion[4] = {c(0x6a4a2a), c(0xa8c8d8), c(0xa82a1a), c(0x1a4a9a)};
    // A larger disc under a smaller one leaves a golden rim 1.5 pixels wide. The symbols stamped
    // after the loop start 8 pixels in, which centres their 16 columns on the 32-pixel tile.
    for (int e = 0; e < 4; ++e) {
        const int x0 = e * 32;
        paintRect(img, x0, 160, 32, 32, [](int, int) { return c(0x2a2a2e); });
        Shapes::disc(img, x0 + 16, 176, 14.0, c(0xc8a848));
        Shapes::disc(img, x0 + 16, 176, 12.5, medallion[e]);
    }
    Sprite::stamp(img, 8, 168, {"................", "................", ".......ww.......", "......wwww......",
                                ".....ww..ww.....", "....ww....ww....", "...ww......ww...", "..wwwwwwwwwwww..",
                                "..wwwwwwwwwwww..", "................"},
                  {{'w', c(0xe8d8a8)}});
    Sprite::stamp(img, 40, 169, {"....wwwwww......", "..ww......w.....", "..........w.....", ".wwwwwwwww......",
                                 "................", "..wwwwwwwwwww...", "............w...", "..........ww....",
                                 "................", "...wwwwwww......", ".........w......", "......ww........"},
                  {{'w', c(0xffffff)}});
    Sprite::stamp(img, 72, 166, {".......y........", "......yy........", "......yyy.......", ".....yyoy...y...",
                                 "..y..yoooy..yy..", "..yy.yooyy.yy...", "..yyyooooyyoy...", "...yooooooooy...",
                                 "...yoooWWoooy...", "....yooWWooy....", ".....yyoooy.....", "......yyyy......"},
                  {{'y', c(0xffc030)}, {'o', c(0xff7a1a)}, {'W', c(0xfff0a0)}});
    Sprite::stamp(img, 104, 167, {".......w........", "......www.......", ".....wwwww......", ".....wwwww......",
                                  "....wwwwwww.....", "...wwwwwwwww....", "...wwwwwwwww....", "...wwwwwwwww....",
                                  "....wwwwwww.....", ".....wwwww......"},
                  {{'w', c(0x8ac8ff)}});
    // Pointer: a mountain range.
    paintRect(img, 0, 192, 64, 64, [](int x, int y) {
        // Two triangle waves of periods 22 and 13 add up to an uneven ridge. Rows count downwards,
        // so small values are summits: x 11 gives 28 + 0 + 1.5 = 29.5, and nothing rises above 28.
        const double peaks = 28 + std::fabs(std::fmod(x * 1.0, 22.0) - 11.0) * 1.6 + std::fabs(std::fmod(x * 1.0 + 7.0, 13.0) - 6.5);
        if (y > peaks) {
            if (y < peaks + 4 && y < 40) return c(0xf0f4f8);
            return y > 52 ? c(0x3a6a2a) : c(0x6a6a7a).mixed(c(0x4a4a5a), (y - peaks) / 30.0);
        }
        return c(0x4a7ad0).mixed(c(0xc8def2), y / 40.0);
    });
    // Pigscene: farm with a barn.
    landscape(img, 64, 192, 64, 64, {c(0x6aa8e8), c(0xc8e0f8), c(0x5aa83a), c(0x3a7a2a), 0.6, 3.0, 3512});
    img.fillRect(76, 220, 22, 16, c(0xa82a22));
    for (int k = 0; k < 12; ++k) img.fillRect(76 + k, 220 - k, 22 - 2 * k, 1, c(0x6a2a1a));
    img.fillRect(83, 226, 8, 10, c(0x5a1a12));
    img.line(83, 226, 90, 235, c(0xf0f0e8));
    img.line(90, 226, 83, 235, c(0xf0f0e8));
    for (int x = 100; x < 126; x += 3) img.fillRect(x, 232, 1, 6, c(0x8a6a3a));
    img.fillRect(100, 233, 26, 1, c(0x8a6a3a));
    img.fillRect(110, 240, 6, 4, c(0xf0a8a0));
    img.fillRect(115, 239, 3, 3, c(0xf0a8a0));
    // BurningSkull: a volcano erupting.
    paintRect(img, 128, 192, 64, 64, [](int x, int y) {
        const double slope = 24 + std::fabs(x - 32.0) * 1.2;
        // The rock test fails inside a wedge that is 4 pixels to either side of the middle at row
        // 24 and narrows to nothing by row 48; the next line fills it with lava.
        if (y > slope && std::fabs(x - 32.0) > 4 - (y - 24) / 6.0) return c(0x3a2a2a).mixed(c(0x1a1212), (y - slope) / 30.0);
        if (y > slope) return c(0xff7a1a);
        return c(0x5a1a1a).mixed(c(0xd8602a), y / 64.0);
    });
    for (int k = 0; k < 14; ++k) {
        const int px = 160 + static_cast<int>((PixelArt::grain(3513, k, 0) - 0.5) * 24);
        const int py = 196 + static_cast<int>(PixelArt::grain(3514, k, 0) * 22);
        img.fillRect(px, py, 2, 2, k % 2 ? c(0xffe060) : c(0xff8a2a));
    }
    for (int y = 220; y < 256; ++y) img.set(160 + static_cast<int>(std::sin(y * 0.4) * 2.0) + (y - 220) / 3, y, c(0xff9a2a));
    // Skeleton: a ruined tower.
    landscape(img, 192, 64, 64, 48, {c(0x5a6a8a), c(0xb8b8c8), c(0x4a6a3a), c(0x2a4a22), 0.8, 2.0, 3515});
    for (int y = 70; y < 104; ++y)
        for (int x = 212; x < 236; ++x) {
            // Battlements three wide alternate with gaps four wide and four deep, and everything
            // right of column 226 is 8 rows lower, as if broken off.
            const int top = 70 + ((x - 212) % 7 < 3 ? 0 : 4) + (x > 226 ? 8 : 0);
            if (y < top) continue;
            const bool mortar = (y % 4 == 0) || ((x + (y / 4) * 3) % 6 == 0);
            img.set(x, y, mortar ? c(0x5a5a5e) : c(0x8a8a8e));
        }
    img.fillRect(221, 84, 4, 7, c(0x1a1a1e));
    img.fillRect(221, 83, 3, 1, c(0x1a1a1e));
    // DonkeyKong: a waterfall in a cave.
    paintRect(img, 192, 112, 64, 48, [](int x, int y) {
        const double wall = PixelArt::field(3516, x % 16, y % 16, 4, 2);
        // True outside the ellipse around (32, 26), so it marks the rock wall and not the hollow.
        const bool cave = std::hypot((x - 32.0) / 26.0, (y - 26.0) / 20.0) > 1.0;
        if (cave) return c(0x3a3a3e).scaled(0.7 + wall * 0.6);
        // The fall is tested before the pool, so it reaches two rows into the water that starts at
        // row 38.
        if (x >= 26 && x < 38 && y < 40) return ((x + y * 2) % 5 == 0) ? c(0xd8ecff) : c(0x4a8ae8);
        if (y >= 38) return ((x + y) % 4 == 0) ? c(0xb8d8ff) : c(0x2a5ab8);
        return c(0x1a1a24);
    });
    // The painting back: boards, with row 0 and column 0 in the frame colour.
    paintRect(img, 192, 0, 16, 16, [](int x, int y) {
        if (x == 0 || y == 0) return c(0x4a3218);
        return (y % 4 == 3) ? c(0x6a4a26) : c(0x8a6a3a).scaled(1.0 + (PixelArt::grain(3517, x / 3, y) - 0.5) * 0.15);
    });
}
}  // namespace

Image ScenePainter::title() {
    const Image mark = wordMark(4);
    Image img(256, 64);
    img.overlay(mark, (256 - mark.width()) / 2, (64 - mark.height()) / 2);
    return img;
}

Image ScenePainter::panorama(int face, int size) {
    Image img(size, size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Sampling at pixel centres keeps directions symmetric about the middle of a face and
            // off its edges, so neighbouring faces do not repeat a direction.
            const double u = (px + 0.5) / size;
            const double v = (py + 0.5) / size;
            const double p[3] = {2 * u - 1, 2 * v - 1, 1};
            double d[3] = {p[0], p[1], p[2]};
            // Each case turns the forward face by swapping and negating components, which keeps
            // one of them at size 1. With the sign change below, face 4 looks up and face 5 looks
            // down; a number outside 1 to 5 gives the forward view.
            switch (face) {
                case 1: d[0] = p[2]; d[1] = p[1]; d[2] = -p[0]; break;   // +90 about y
                case 2: d[0] = -p[0]; d[1] = p[1]; d[2] = -p[2]; break;  // 180 about y
                case 3: d[0] = -p[2]; d[1] = p[1]; d[2] = p[0]; break;   // -90 about y
                case 4: d[0] = p[0]; d[1] = -p[2]; d[2] = p[1]; break;   // +90 about x
                case 5: d[0] = p[0]; d[1] = p[2]; d[2] = -p[1]; break;   // -90 about x
                default: break;
            }
            // The view is turned over before drawing, so up is -y.
            img.set(px, py, scene(d[0], -d[1], d[2]));
        }
    return img;
}

Image ScenePainter::launch() {
    Image img(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            // A level view: horizon just below the middle.
            const double dx = (x - 512.0) / 512.0;
            // Both axes divide by 512 so that the scale is equal; dy passes 0 near row 358.
            const double dy = (384.0 - y) / 512.0 - 0.05;
            img.set(x, y, scene(dx, dy, 1.0));
        }
    const Image mark = wordMark(12);
    img.overlay(mark, (1024 - mark.width()) / 2, 220);
    return img;
}

Image ScenePainter::defaultWorld() {
    Image img(64, 64);
    const Image grass = NaturePainter::grassSide(false);
    const Image dirt = NaturePainter::dirt();
    // The sky fills the whole icon first. Its gradient ends at row 40, which is also where the
    // lowest ground column starts, so no sky shows past its end.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.set(x, y, c(0x6a9ae0).mixed(c(0xc8e0f8), y / 40.0));
    // Blocky ground: columns of 8-pixel blocks at varying heights.
    static const int heights[8] = {3, 3, 4, 4, 3, 2, 2, 3};
    for (int col = 0; col < 8; ++col) {
        // Heights count blocks above row 56: 4 puts the top at row 24 and 2 at row 40, and each
        // column is filled down to the bottom edge.
        const int top = 56 - heights[col] * 8;
        for (int y = top; y < 64; ++y)
            for (int x = 0; x < 8; ++x) {
                const Image& src = y < top + 8 ? grass : dirt;
                // Taking every second texel shrinks the 16-pixel tile to 8; the modulo counts from
                // top, so the pattern begins at the block edge.
                img.set(col * 8 + x, y, src.at(x * 2, ((y - top) % 8) * 2));
            }
    }
    // A tree on the left hill.
    img.fillRect(18, 16, 3, 8, c(0x5a3a1e));
    img.fillRect(13, 9, 13, 8, c(0x3a8a2a));
    img.fillRect(15, 7, 9, 2, c(0x3a8a2a));
    img.fillRect(13, 15, 13, 2, c(0x2a6a1e));
    img.fillRect(48, 12, 10, 3, c(0xffffff));
    img.fillRect(50, 10, 5, 2, c(0xffffff));
    return img;
}

Image ScenePainter::canvas() {
    // The fixed size matches the coordinates written out in paintings.
    Image img(256, 256);
    paintings(img);
    return img;
}

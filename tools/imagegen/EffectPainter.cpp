/*
 * Paints particle cells, animated icon sheets and sky pictures pixel by pixel into new images that
 * are returned by value. Animations are sheets of 16-pixel frames: fire and compass stack 32 of
 * them downwards, while the watch fills columns of eight. The methods keep no state between them,
 * so they can be called in any order. Inside a method the order does matter, because later pixels
 * replace earlier ones, as with the compass hub over its needle.
 */
#include "EffectPainter.h"

#include <cmath>

#include "PixelArt.h"
#include "Shapes.h"
#include "Sprite.h"
#include "ValueNoise.h"

namespace {
constexpr double kPi = 3.14159265358979;
Rgba c(uint32_t rgb) { return Rgba::hex(rgb); }

// One flame frame: noise that scrolls upwards; after 32 frames it is back
// where it started, so the sequence loops.
Image flameFrame(int frame) {
    // A frame moves the sample point by two pixels, so 32 frames move it by 64: 16 cells of the
    // coarse layer and 32 of the fine one. Those are the last arguments of the two smooth calls,
    // so step, divisors and arguments must change together.
    const ValueNoise n(3000);
    Image img(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double f =
                             n.smooth(x / 4.0, (y + frame * 2) / 4.0, 16) * 0.65 +
                             n.smooth(x / 2.0, (y + frame * 2) / 2.0, 32) * 0.35;
            const double height = y / 15.0;  // 0 top, 1 bottom
            const double edge = 1.0 - std::fabs(x - 7.5) / 8.0;
            // The fixed terms add up to about 0.33 at the bottom centre and about -0.73 in a top
            // corner. Noise there must reach roughly 0.92 to leave a pixel, which gives the flame
            // its pointed shape.
            const double v = f * 0.9 + height * 0.75 + edge * 0.35 - 0.75;
            if (v < 0.1) continue;
            img.set(x, y, v > 0.55 ? c(0xfff0a0) : (v > 0.38 ? c(0xffb830) : (v > 0.22 ? c(0xf07a1a) : c(0xc8401a))));
        }
    return img;
}
}  // namespace

Image EffectPainter::particles() {
    Image img(256, 256);
    // Puffs: cell 7 is the young full puff, cell 0 the last thin wisp.
    for (int cell = 0; cell < 8; ++cell) {
        // The radius grows from 1.2 in cell 0 to 7.15 in cell 7, close to the 8 pixels that fit
        // around the cell centre.
        const double r = 1.2 + cell * 0.85;
        Image puff(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - 8.0;
                const double dy = y + 0.5 - 8.0;
                // Seed and coordinates are the same for all eight cells, so the ragged edge keeps
                // its pattern while the puff changes size.
                const double wob = (PixelArt::field(3100, x, y, 4, 1) - 0.5) * 2.0;
                const double d = std::sqrt(dx * dx + dy * dy) + wob;
                if (d < r) puff.set(x, y, d < r * 0.55 ? c(0xffffff) : (dx + dy > 0 ? c(0xc8c8c8) : c(0xe8e8e8)));
            }
        img.paste(puff, cell * 16, 0);
    }
    // Bubble.
    Sprite::stamp(img, 4, 36, {".bbbb...", "bWw..b..", "bw...b..", "b....b..", "b....b..", ".bbbb..."},
                  {{'b', c(0x8ab8f0)}, {'W', c(0xffffff)}, {'w', c(0xd8e8ff)}});
    // Flame, and the ember continuing it into the next cell.
    Sprite::stamp(img, 0, 48,
                  {"................", "................", "................", "........y.......", ".......yy.......",
                   "......yYy.......", "......yYYy......", ".....oYWYy......", ".....oYWWYo.....", "....oyYWWYyo....",
                   "....oyYYYYyo....", ".....oyyyyo.....", "......oooo......", "................", "................",
                   "................"},
                  {{'y', c(0xffb830)}, {'Y', c(0xffe066)}, {'W', c(0xfff8d0)}, {'o', c(0xe0601a)}});
    Sprite::stamp(img, 16, 48,
                  {"................", "................", "................", "................", "................",
                   "................", "................", "o...............", "yo..............", "Yyo.....r.......",
                   "Yyo....rRr......", "yo.....rRr......", "o.......r.......", "................", "................",
                   "................"},
                  {{'y', c(0xffb830)}, {'Y', c(0xffe066)}, {'o', c(0xe0601a)}, {'r', c(0xc8401a)}, {'R', c(0xff8a2a)}});
    // Critical-hit spark.
    Sprite::stamp(img, 16, 64,
                  {"................", "................", "................", ".......w........", ".......w........",
                   "...w...w...w....", "....w..w..w.....", ".....w.W.w......", "..wwwwWWWwwww...", ".....w.W.w......",
                   "....w..w..w.....", "...w...w...w....", ".......w........", ".......w........", "................",
                   "................"},
                  {{'w', c(0xe8e8e8)}, {'W', c(0xffffff)}});
    // Heart.
    Sprite::stamp(img, 0, 80,
                  {"................", "................", "................", "...rrr...rrr....", "..rRWrr.rrrrr...",
                   "..rWrrrrrrrrr...", "..rrrrrrrrrrd...", "..rrrrrrrrrrd...", "...rrrrrrrrd....", "....rrrrrrd.....",
                   ".....rrrrd......", "......rrd.......", ".......d........", "................", "................",
                   "................"},
                  {{'r', c(0xe02a2a)}, {'R', c(0xff8a8a)}, {'W', c(0xffffff)}, {'d', c(0xa01818)}});
    return img;
}

Image EffectPainter::fireAtlas() {
    Image img(16, 512);
    // The index runs through exactly one loop of the noise, so frame 31 leads back into frame 0.
    for (int k = 0; k < 32; ++k) img.paste(flameFrame(k), 0, k * 16);
    return img;
}

namespace {
// A round instrument face: metal rim and a coloured dial.
void dial(Image& img, int ox, int oy, Rgba rim, Rgba face) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distances are taken from pixel centres to the point between pixels 7 and 8, which
            // keeps the 16-pixel circle symmetric. Corners beyond radius 8 are left as they were.
            const double d = std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0);
            if (d < 7.0) img.set(ox + x, oy + y, face);
            else if (d < 8.0) img.set(ox + x, oy + y, (x + y < 15) ? rim.scaled(1.25) : rim);
        }
}
}  // namespace

Image EffectPainter::compass() {
    Image img(16, 512);
    for (int k = 0; k < 32; ++k) {
        const int oy = k * 16;
        dial(img, 0, oy, c(0x8a8a8a), c(0x4a4a50));
        // Compass rose ticks.
        for (int t = 0; t < 4; ++t) {
            const double a = t * kPi / 2;
            // The half-pixel shift before truncation puts the ticks at (7,1), (13,7), (7,13) and
            // (1,7).
            img.set(static_cast<int>(8 + std::sin(a) * 6.0 - 0.5), oy + static_cast<int>(8 - std::cos(a) * 6.0 - 0.5),
                    c(0xb0b0b0));
        }
        // 32 steps of 11.25 degrees make a full clockwise turn: frame 0 points up and frame 8
        // points right.
        const double a = k * 11.25 * kPi / 180.0;
        // Needle: red half towards the heading, white half behind.
        for (int s = -50; s <= 50; ++s) {
            const double t = s / 10.0;
            const int x = static_cast<int>(std::floor(8.0 + std::sin(a) * t));
            const int y = static_cast<int>(std::floor(8.0 - std::cos(a) * t));
            img.set(x, oy + y, t > 0 ? c(0xe02a22) : c(0xf0f0f0));
        }
        // The hub goes on last, or the needle would cover it.
        img.set(7, oy + 7, c(0x2a2a2a));
        img.set(8, oy + 8, c(0x2a2a2a));
    }
    return img;
}

Image EffectPainter::watch() {
    Image img(128, 128);
    for (int k = 0; k < 64; ++k) {
        // Frames run down a column first: frame 10 sits at x 16, y 32.
        const int ox = (k / 8) * 16;
        const int oy = (k % 8) * 16;
        // The dial turns once a day: its upper half shows day (sun), the lower
        // night (moon); the window at the top shows the current time.
        const double turn = k / 64.0 * 2 * kPi;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - 8.0;
                const double dy = y + 0.5 - 8.0;
                const double d = std::hypot(dx, dy);
                if (d >= 8.0) continue;
                if (d >= 7.0) {
                    img.set(ox + x, oy + y, (x + y < 15) ? c(0xf8d840) : c(0xc89a20));
                    continue;
                }
                // Rotate the point back by the turn to find the dial position.
                const double rx = dx * std::cos(turn) + dy * std::sin(turn);
                const double ry = -dx * std::sin(turn) + dy * std::cos(turn);
                const bool day = ry < 0;
                Rgba p = day ? c(0x6ab8f0) : c(0x1a2250);
                if (std::hypot(rx, ry + 4.0) < 1.8) p = c(0xfff060);   // sun
                if (std::hypot(rx, ry - 4.0) < 1.6) p = c(0xe8e8f0);   // moon
                // The case overrides sky, sun and moon, so these two tests have to follow them.
                if (y >= 9) p = (x + y) % 5 == 0 ? c(0xd8b030) : c(0xb89020);  // the case hides the lower half
                if (y == 8) p = c(0x8a6a10);
                img.set(ox + x, oy + y, p);
            }
        img.set(ox + 7, oy + 1, c(0x2a2a2a));
        img.set(ox + 8, oy + 1, c(0x2a2a2a));
    }
    return img;
}

Image EffectPainter::sun() {
    Image img(32, 32, c(0x000000));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Taking the larger of the two axis distances gives nested squares instead of circles:
            // a 12-pixel core, a 16-pixel body and a 24-pixel glow.
            const double d = std::max(std::fabs(x + 0.5 - 16.0), std::fabs(y + 0.5 - 16.0));
            // The glow starts well below the body's brightness and fades outwards, from a factor
            // of 0.525 at distance 8.5 to 0.075 at 11.5. Alpha is set back to 255 so the fade is
            // in colour, not in opacity.
            if (d < 8.0) img.set(x, y, d < 6.0 ? c(0xfffff0) : c(0xfff8b0));
            else if (d < 12.0) img.set(x, y, Rgba::hex(0xffe070).scaled((12.0 - d) / 4.0 * 0.6).withAlpha(255));
        }
    return img;
}

Image EffectPainter::moonPhases() {
    Image img(128, 64, c(0x000000));
    // Lit fraction per phase: 0 full, 1 waning gibbous ... 4 new ... 7 waxing gibbous.
    for (int p = 0; p < 8; ++p) {
        const int ox = (p % 4) * 32;
        const int oy = (p / 4) * 32;
        const double phase = p / 8.0 * 2 * kPi;  // 0 full, pi new
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double dx = (x + 0.5 - 16.0) / 8.0;
                const double dy = (y + 0.5 - 16.0) / 8.0;
                // Besides cutting the disc, this keeps dy within -1 to 1, so the square root below
                // never gets a negative value.
                if (dx * dx + dy * dy > 1.0) continue;
                // Terminator: a pixel is lit when its x beats the ellipse of the phase.
                const double half = std::sqrt(1.0 - dy * dy);
                // The cosine squeezes the disc's edge sideways. Phase 1 gives 0.71 of the half
                // width, so most of the disc is lit; phase 2 gives about 0, so the left half is;
                // phase 3 gives -0.71, a thin left crescent. Phases 5 to 7 mirror this on the
                // right.
                const double terminator = half * std::cos(phase);
                const bool waning = p < 4;
                const bool lit = waning ? (dx <= terminator || (p == 0)) : (dx >= -terminator || (p == 0));
                Rgba col = c(0x141418);
                if (lit && p != 4) {
                    col = c(0xe8e8d8);
                    // The grain uses the position inside the cell, so the dark spots stay in place
                    // from phase to phase.
                    if (PixelArt::grain(3200, x, y) > 0.8) col = c(0xb8b8a8);
                }
                img.set(ox + x, oy + y, col);
            }
    }
    return img;
}

Image EffectPainter::clouds() {
    Image img(256, 256);
    const ValueNoise n(3300);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // 256 pixels at 16 per cell span 16 cells, the same number that is passed as the third
            // argument. Changing the image size or the divisor means changing it too.
            const double f = n.fractal(x / 16.0, y / 16.0, 16, 3);
            if (f > 0.56) img.set(x, y, c(0xffffff));
        }
    return img;
}

Image EffectPainter::vignette() {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // 181 is about the distance from the centre to a corner (128 times the square root of
            // 2), so d reaches almost 1 there.
            const double d = std::hypot(x + 0.5 - 128.0, y + 0.5 - 128.0) / 181.0;
            // Up to d 0.35, about 63 pixels from the centre, the picture is black. The square then
            // makes the rise gentle: about 59 at the middle of an edge and 198 in a corner.
            const double t = std::clamp((d - 0.35) / 0.65, 0.0, 1.0);
            img.set(x, y, Rgba::grey(static_cast<int>(t * t * 200.0 + 0.5)));
        }
    return img;
}

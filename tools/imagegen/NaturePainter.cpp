/*
 * Paints 16 x 16 terrain tiles from seeded noise. A tile starts as a base, made by
 * PixelArt::noise, by the local pebbles or speckledStone, or by a loop over field and grain; later
 * passes then overwrite single pixels, so their order decides which colour stays. Colours come
 * from ramps ordered dark to light, which PixelArt::pick indexes with a value from 0 to 1. Seeds
 * are fixed and nothing mutable is shared, so the methods can be called in any order, but some
 * build on others: grassSide uses dirt, snow and grassTopGrey.
 */
#include "NaturePainter.h"

#include <algorithm>
#include <cmath>

#include "PixelArt.h"

using Ramp = PixelArt::Ramp;

namespace {
// Tile side. The wraps written as & 15 and the positions scaled by 16 hold only while this is 16.
constexpr int T = PixelArt::kTile;

const Ramp kStone = {Rgba::hex(0x6a6a6a), Rgba::hex(0x757575), Rgba::hex(0x7f7f7f), Rgba::hex(0x888888),
                     Rgba::hex(0x939393)};
const Ramp kDirt = {Rgba::hex(0x5d3f2a), Rgba::hex(0x6e4b32), Rgba::hex(0x7f573b), Rgba::hex(0x8f6646),
                    Rgba::hex(0x9c7452)};
// Baked into the grass fringe of grassSide, while the top tile stays grey. Grey 148 becomes 148 *
// 135 / 255 = 78 red, 118 green and 42 blue.
const Rgba kGrassTint = Rgba::hex(0x87CD49);

// Stone with light and dark speckles, the host rock of every ore.
Image speckledStone(uint32_t seed) {
    // Mostly fine grain over a faint large-scale wash, so the tile does not
    // show a pattern when repeated; a few short dark streaks give it grit.
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double f = PixelArt::field(seed, x, y, 8, 2) - 0.5;
            const double g = PixelArt::grain(seed, x, y) - 0.5;
            // Both noises are centred on zero and push the tone either way from the middle. With f
            // = 0.1 and g = 0.2 the value is 0.73, and 0.73 * 5 cuts to tone 3.
            img.set(x, y, PixelArt::pick(kStone, 0.5 + f * 0.8 + g * 0.75));
        }
    for (int i = 0; i < 5; ++i) {
        const int x = static_cast<int>(PixelArt::grain(seed + 3, i, 0) * 16);
        const int y = static_cast<int>(PixelArt::grain(seed + 4, i, 0) * 16);
        const int len = 2 + static_cast<int>(PixelArt::grain(seed + 5, i, 0) * 2);
        // A streak that runs off the right edge goes on at the left, x = 15 being followed by 0,
        // so the tile still repeats without a seam.
        for (int k = 0; k < len; ++k) img.set((x + k) & 15, y, Rgba::hex(0x646464));
        img.set(x, (y + 15) & 15, Rgba::hex(0x959595));
    }
    return img;
}

// More cells in count mean smaller stones: cobblestone asks for 10, gravel for 18.
Image pebbles(uint32_t seed, int count, const Ramp& ramp, Rgba gapColour, double gapWidth) {
    // Each stone gets one of the middle tones, a lit upper-left rim and a
    // shaded lower-right rim; the gaps between stones are mortar.
    const auto cells = PixelArt::cells(seed, count);
    // Returns the stone at a pixel, or -1 for mortar, where the gap to the next cell is small. The
    // masks wrap neighbours, so x = -1 reads column 15 and rims come out right across the tile
    // edge.
    auto stoneAt = [&](int x, int y) {
        const PixelArt::Cell& c = cells[static_cast<size_t>(y & 15) * T + (x & 15)];
        return c.gap < gapWidth ? -1 : c.index;
    };
    const int last = static_cast<int>(ramp.size()) - 1;
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int stone = stoneAt(x, y);
            if (stone < 0) {
                img.set(x, y, gapColour);
                continue;
            }
            // Keyed on the stone number, so a whole stone shares one tone. With five tones last is
            // 4 and the result is 1 to 3, which leaves a step free at either end for the rims.
            int tone = 1 + static_cast<int>(PixelArt::grain(seed, stone, 3) * (last - 1));
            // Mortar differs from every stone because it is -1, so it gives rims too. The lit test
            // comes first and wins where a pixel touches edges on both sides.
            if (stoneAt(x - 1, y) != stone || stoneAt(x, y - 1) != stone) tone = std::min(last, tone + 1);
            else if (stoneAt(x + 1, y) != stone || stoneAt(x, y + 1) != stone) tone = std::max(0, tone - 1);
            else if (PixelArt::grain(seed + 1, x, y) > 0.85) tone = std::max(0, tone - 1);
            img.set(x, y, ramp[static_cast<size_t>(tone)]);
        }
    return img;
}
}  // namespace

// Same seed as the host rock in ore, so ore tiles match plain stone around their lumps.
Image NaturePainter::stone() { return speckledStone(11); }

Image NaturePainter::grassTopGrey() {
    const Ramp ramp = {Rgba::grey(118), Rgba::grey(134), Rgba::grey(148), Rgba::grey(160), Rgba::grey(176)};
    Image img = PixelArt::noise(21, ramp, 4, 0.9);
    // Short blade strokes: a lighter pixel over a darker one.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (PixelArt::grain(23, x, y) > 0.86) {
                // The dark pixel may be replaced by a light one when the scan reaches the row
                // below. From row 15 it wraps onto row 0, which is already done.
                img.set(x, y, Rgba::grey(184));
                img.set(x, (y + 1) & 15, Rgba::grey(112));
            }
    return img;
}

Image NaturePainter::grassSide(bool snowy) {
    Image img = dirt();
    const Image top = snowy ? snow() : PixelArt::tinted(grassTopGrey(), kGrassTint);
    for (int x = 0; x < T; ++x) {
        // Every column hangs down a different length, like turf over an edge.
        const double h = PixelArt::grain(snowy ? 37 : 31, x, 0);
        // Gives 3 to 5 rows, h = 0.5 making 3 + 1 = 4, and the next line can raise it to 6.
        int depth = 3 + static_cast<int>(h * 3.0);
        if (PixelArt::grain(33, x, 1) > 0.8) depth += 1;
        for (int y = 0; y < depth; ++y) img.set(x, y, top.at(x, y));
        // A darkened copy of the turf closes the fringe like a shadow. At the greatest depth this
        // is row 6, still inside the tile.
        img.set(x, depth, top.at(x, depth).scaled(0.72));
    }
    return img;
}

Image NaturePainter::dirt() {
    Image img = PixelArt::noise(41, kDirt, 8, 1.1);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double g = PixelArt::grain(43, x, y);
            if (g > 0.955) img.set(x, y, Rgba::hex(0xa88563));
            else if (g < 0.04) img.set(x, y, Rgba::hex(0x4f3522));
        }
    return img;
}

Image NaturePainter::cobblestone(bool mossy) {
    const Ramp ramp = {Rgba::hex(0x5a5a5a), Rgba::hex(0x6d6d6d), Rgba::hex(0x7e7e7e), Rgba::hex(0x909090),
                       Rgba::hex(0xa3a3a3)};
    // The mossy variant starts from the same seed, so its stones sit exactly where the plain ones
    // do.
    Image img = pebbles(51, 10, ramp, Rgba::hex(0x4a4a4a), 0.6);
    if (mossy) {
        const Ramp moss = {Rgba::hex(0x3f5f2a), Rgba::hex(0x4f7334), Rgba::hex(0x5f8a3c)};
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const double f = PixelArt::field(57, x, y, 4, 2);
                if (f > 0.55 || (f > 0.47 && img.at(x, y).luma() < 70))
                    img.set(x, y, PixelArt::pick(moss, PixelArt::grain(58, x, y)));
            }
    }
    return img;
}

Image NaturePainter::bedrock() {
    const Ramp ramp = {Rgba::hex(0x1f1f1f), Rgba::hex(0x333333), Rgba::hex(0x4d4d4d), Rgba::hex(0x6a6a6a),
                       Rgba::hex(0x8a8a8a)};
    Image img = pebbles(61, 8, ramp, Rgba::hex(0x141414), 0.8);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (PixelArt::grain(63, x, y) > 0.85) img.set(x, y, img.at(x, y).scaled(0.6));
    return img;
}

Image NaturePainter::water(bool flowing) {
    // Alpha 176 of 255 leaves the water about 31 percent see-through; pick returns it along with
    // the colour.
    const Ramp ramp = {Rgba::hex(0x2a4fc0, 176), Rgba::hex(0x3057cc, 176), Rgba::hex(0x365fd6, 176),
                       Rgba::hex(0x4169dc, 176), Rgba::hex(0x5a80e4, 176)};
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Doubling x and halving y squeezes the pattern sideways and stretches it downwards,
            // which gives vertical streaks. The integer y / 2 makes rows come in equal pairs.
            const double f = flowing ? PixelArt::field(71, x * 2, y / 2, 4, 2) : PixelArt::field(71, x, y, 4, 2);
            // Doubles the contrast round the middle: f = 0.6 gives 0.7, which is tone 3 of 0 to 4.
            // Values pushed outside 0 to 1 are clamped by pick.
            img.set(x, y, PixelArt::pick(ramp, 0.5 + (f - 0.5) * 2.0));
        }
    return img;
}

Image NaturePainter::lava(bool flowing) {
    const Ramp ramp = {Rgba::hex(0xc2360a), Rgba::hex(0xdc520e), Rgba::hex(0xf07414), Rgba::hex(0xfa9a20),
                       Rgba::hex(0xffc43a)};
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double f = flowing ? PixelArt::field(81, x * 2, y / 2, 4, 3) : PixelArt::field(81, x, y, 4, 3);
            img.set(x, y, PixelArt::pick(ramp, 0.5 + (f - 0.5) * 2.2));
        }
    return img;
}

Image NaturePainter::sand() {
    const Ramp ramp = {Rgba::hex(0xcbbd86), Rgba::hex(0xd6c892), Rgba::hex(0xdfd39d), Rgba::hex(0xe7dca8),
                       Rgba::hex(0xefe6b6)};
    Image img = PixelArt::noise(91, ramp, 8, 1.3);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (PixelArt::grain(93, x, y) > 0.95) img.set(x, y, Rgba::hex(0xb9a873));
    return img;
}

Image NaturePainter::gravel() {
    const Ramp ramp = {Rgba::hex(0x5c5553), Rgba::hex(0x6f6765), Rgba::hex(0x857c79), Rgba::hex(0x9a918d),
                       Rgba::hex(0xb0a8a3)};
    return pebbles(101, 18, ramp, Rgba::hex(0x554e4b), 0.55);
}

// The kind indexes the ramp table directly, so it has to be 0 to 5.
Image NaturePainter::ore(int kind) {
    Image img = speckledStone(11);
    static const Ramp ramps[6] = {
        {Rgba::hex(0xb08a1c), Rgba::hex(0xe8c53a), Rgba::hex(0xfff08c)},  // gold
        {Rgba::hex(0x9a6f52), Rgba::hex(0xc89a7c), Rgba::hex(0xe6c4a8)},  // iron
        {Rgba::hex(0x1a1a1a), Rgba::hex(0x2b2b2b), Rgba::hex(0x414141)},  // coal
        {Rgba::hex(0x1b3a91), Rgba::hex(0x2a57c8), Rgba::hex(0x5d86ea)},  // lapis
        {Rgba::hex(0x1e9e9a), Rgba::hex(0x4fe0d8), Rgba::hex(0xc6fff8)},  // diamond
        {Rgba::hex(0x8e0a0a), Rgba::hex(0xd81c1c), Rgba::hex(0xff6a5a)},  // redstone
    };
    const int count = kind == 4 ? 4 : 5;
    // Adding kind to the seed gives each ore its own layout. The sizes, 3 to 6 or up to 7 for
    // coal, select lump shapes.
    PixelArt::clusters(img, 200 + kind, ramps[kind], count, 3, kind == 2 ? 7 : 6);
    return img;
}

namespace {
// Colours of one tree kind: bark for the log side and the rim of its end, inner and ring for the
// cut face.
struct WoodLook {
    Ramp bark;
    Ramp inner;
    Rgba ring;
};
WoodLook wood(int kind) {
    switch (kind) {
        case 1:  // birch: white bark with black marks
            return {{Rgba::hex(0xcfcfc6), Rgba::hex(0xdcdcd3), Rgba::hex(0xe8e8df)},
                    {Rgba::hex(0xc2ad78), Rgba::hex(0xd0bb86), Rgba::hex(0xdcc893)},
                    Rgba::hex(0xa89462)};
        case 2:  // spruce: dark bark
            return {{Rgba::hex(0x2e1f10), Rgba::hex(0x3b2915), Rgba::hex(0x4a341c)},
                    {Rgba::hex(0x6e5230), Rgba::hex(0x7c5e38), Rgba::hex(0x8a6a40)},
                    Rgba::hex(0x553e22)};
        case 3:  // jungle: mottled olive-brown bark
            return {{Rgba::hex(0x4a3a12), Rgba::hex(0x5a4a1a), Rgba::hex(0x6b5a22)},
                    {Rgba::hex(0xa0713c), Rgba::hex(0xb07e46), Rgba::hex(0xbf8b50)},
                    Rgba::hex(0x86592b)};
        default:  // oak
            return {{Rgba::hex(0x584429), Rgba::hex(0x6a5333), Rgba::hex(0x7c623c)},
                    {Rgba::hex(0x9c7c4a), Rgba::hex(0xac8a54), Rgba::hex(0xba975e)},
                    Rgba::hex(0x7f6138)};
    }
}
}  // namespace

Image NaturePainter::logSide(int kind) {
    const WoodLook look = wood(kind);
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Fibres run along the log: noise stretched vertically.
            const double f = PixelArt::field(300 + kind, x * 4, y / 4, 16, 1);
            const double g = PixelArt::grain(301 + kind, x, y / 3);
            img.set(x, y, PixelArt::pick(look.bark, f * 0.8 + g * 0.3));
        }
    // Dark grooves between bark ridges.
    for (int x = 0; x < T; ++x) {
        // Decided once per column from x alone, so a groove runs the full height; the test per
        // pixel below only breaks it in places.
        const bool groove = PixelArt::grain(305 + kind, x, 0) > 0.62;
        if (!groove) continue;
        for (int y = 0; y < T; ++y)
            if (PixelArt::grain(306 + kind, x, y) > 0.15) img.set(x, y, look.bark.front().scaled(0.78));
    }
    if (kind == 1) {
        // Birch: short horizontal black flecks.
        for (int i = 0; i < 7; ++i) {
            const int y = static_cast<int>(PixelArt::grain(310, i, 0) * 16);
            const int x = static_cast<int>(PixelArt::grain(311, i, 0) * 16);
            // Two to four pixels. The flecks come after the grooves, so no groove cuts through
            // them.
            const int len = 2 + static_cast<int>(PixelArt::grain(312, i, 0) * 3);
            for (int k = 0; k < len; ++k) img.set((x + k) & 15, y, Rgba::hex(0x3a3a34));
        }
    }
    if (kind == 3) {
        // Jungle: mossy patches on the bark.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (PixelArt::field(315, x, y, 4, 2) > 0.66) img.set(x, y, Rgba::hex(0x5d6e26));
    }
    return img;
}

Image NaturePainter::logEnd(int kind) {
    const WoodLook look = wood(kind);
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double dx = x - 7.5;
            const double dy = y - 7.5;
            // Square-ish rings, as pixel art reads them better than circles.
            const double r = std::max(std::fabs(dx), std::fabs(dy)) * 0.6 + std::sqrt(dx * dx + dy * dy) * 0.4;
            // The grain frays the ring edges. At x = 3, y = 7 the distance r is 2.7 + 1.81 = 4.51,
            // so the pixel is in ring 4, or in ring 5 when the grain exceeds about 0.82.
            const int ring = static_cast<int>(r + PixelArt::grain(320 + kind, x, y) * 0.6);
            // Even rings take the inner tones in turn: ring 2 gives 0.77 and tone 2, ring 4 gives
            // 0.43 and tone 1. Odd rings are replaced by the ring colour next.
            Rgba c = PixelArt::pick(look.inner, (ring % 3) / 3.0 + 0.1);
            if (ring % 2 == 1) c = look.ring;
            img.set(x, y, c);
        }
    img.set(7, 7, look.ring.scaled(0.8));
    img.set(8, 8, look.ring.scaled(0.8));
    // Bark rim.
    for (int i = 0; i < T; ++i) {
        // The rim goes on last to cover the rings that run out to the edge. One tone per step
        // serves all four sides.
        const Rgba b = PixelArt::pick(look.bark, PixelArt::grain(330 + kind, i, 0));
        img.set(i, 0, b);
        img.set(i, 15, b);
        img.set(0, i, b);
        img.set(15, i, b);
    }
    return img;
}

Image NaturePainter::leaves(int kind, bool holes) {
    // Grey leaf clutter: small bright leaf tips over darker depths, with gaps
    // in the darkest spots. The game tints the grey per tree kind.
    const Ramp ramp = {Rgba::grey(78), Rgba::grey(108), Rgba::grey(138), Rgba::grey(164), Rgba::grey(196)};
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double f = PixelArt::field(400 + kind, x, y, 8, 1);
            const double g = PixelArt::grain(401 + kind, x, y);
            const double t = f * 0.5 + g * 0.5;
            if (t < 0.26) {
                img.set(x, y, holes ? Rgba{} : Rgba::grey(52));
                continue;
            }
            // Rescales what lies above the cut-off: t = 0.56 gives 0.5 and the middle tone, and
            // from 0.86 up pick clamps to the brightest.
            img.set(x, y, PixelArt::pick(ramp, (t - 0.26) / 0.6));
        }
    // Leaf tips: a bright pixel with a shaded one below-right.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (PixelArt::grain(405 + kind, x, y) > 0.9 && img.at(x, y).a) {
                img.set(x, y, ramp.back());
                // Shade goes only on a pixel that is not a gap, or the holes would fill up.
                if (img.at((x + 1) & 15, (y + 1) & 15).a) img.set((x + 1) & 15, (y + 1) & 15, ramp[1]);
            }
    return img;
}

Image NaturePainter::sponge() {
    const Ramp ramp = {Rgba::hex(0xb9a630), Rgba::hex(0xcdb93c), Rgba::hex(0xdcc84a), Rgba::hex(0xe8d65c)};
    Image img = PixelArt::noise(501, ramp, 4, 0.6);
    const auto cells = PixelArt::cells(503, 12);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const PixelArt::Cell& c = cells[static_cast<size_t>(y) * T + x];
            // Distance from the cell's point. For a point at (5.2, 5.2), pixel (5, 5) is 0.42 away
            // and becomes a pore, while (6, 5) at 1.33 gets the lit lower-right lip.
            const double d = std::sqrt(c.dx * c.dx + c.dy * c.dy);
            // The grain is keyed on the cell, so a cell that skips its pore skips the lip too;
            // both tests need the same seed and limit.
            if (d < 0.9 && PixelArt::grain(504, c.index, 0) > 0.25) img.set(x, y, Rgba::hex(0x8f7e1e));
            else if (d < 1.5 && c.dx > 0 && c.dy > 0 && PixelArt::grain(504, c.index, 0) > 0.25)
                img.set(x, y, Rgba::hex(0xf2e27a));
        }
    return img;
}

Image NaturePainter::clay() {
    const Ramp ramp = {Rgba::hex(0x959aa8), Rgba::hex(0x9ea3b1), Rgba::hex(0xa6abb9), Rgba::hex(0xaeb3c0)};
    Image img = PixelArt::noise(511, ramp, 2, 0.5);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (PixelArt::grain(513, x, y) > 0.96) img.set(x, y, Rgba::hex(0x888d9a));
    return img;
}

Image NaturePainter::snow() {
    const Ramp ramp = {Rgba::hex(0xdfe8ee), Rgba::hex(0xeaf1f6), Rgba::hex(0xf3f8fb), Rgba::hex(0xfcfeff)};
    return PixelArt::noise(521, ramp, 4, 0.7);
}

Image NaturePainter::ice() {
    const Ramp ramp = {Rgba::hex(0x7fa6e6), Rgba::hex(0x8fb3ec), Rgba::hex(0x9ec0f0), Rgba::hex(0xb0cdf4)};
    Image img = PixelArt::noise(531, ramp, 2, 0.3);
    // Diagonal glints.
    for (int i = 0; i < 5; ++i) {
        // The lines end at (7, 6) and (13, 9), so they need no wrapping.
        img.set(3 + i, 10 - i, Rgba::hex(0xd8e8fc));
        img.set(9 + i, 13 - i, Rgba::hex(0xd8e8fc));
    }
    img.set(11, 3, Rgba::hex(0xd8e8fc));
    img.set(12, 2, Rgba::hex(0xd8e8fc));
    return img;
}

Image NaturePainter::obsidian(bool glowing) {
    const Ramp ramp = {Rgba::hex(0x0f0a18), Rgba::hex(0x17101f), Rgba::hex(0x1f1630), Rgba::hex(0x2d2142),
                       Rgba::hex(0x3f2f5c)};
    Image img = PixelArt::noise(541, ramp, 4, 0.4);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (PixelArt::grain(543, x, y) > 0.93) img.set(x, y, Rgba::hex(0x4e3c70));
    if (glowing) {
        const auto cells = PixelArt::cells(547, 6);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const double gap = cells[static_cast<size_t>(y) * T + x].gap;
                // Cell borders act as cracks. The narrow test must come first, or the dark halo
                // would swallow the hot core.
                if (gap < 0.6) img.set(x, y, Rgba::hex(0xff4a1c));
                else if (gap < 1.3) img.set(x, y, Rgba::hex(0x8c1a12));
            }
    }
    return img;
}

Image NaturePainter::netherrack() {
    const Ramp ramp = {Rgba::hex(0x5a1818), Rgba::hex(0x6e1f1f), Rgba::hex(0x822828), Rgba::hex(0x963232),
                       Rgba::hex(0xa84040)};
    Image img = PixelArt::noise(551, ramp, 8, 1.0);
    const auto cells = PixelArt::cells(553, 10);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (cells[static_cast<size_t>(y) * T + x].gap < 0.5) img.set(x, y, Rgba::hex(0x4a1212));
    return img;
}

Image NaturePainter::glowstone() {
    const Ramp ramp = {Rgba::hex(0x8a5a22), Rgba::hex(0xc08a3a), Rgba::hex(0xe8b85a), Rgba::hex(0xffe08a),
                       Rgba::hex(0xfff6cc)};
    const auto cells = PixelArt::cells(561, 8);
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const PixelArt::Cell& c = cells[static_cast<size_t>(y) * T + x];
            const double d = std::sqrt(c.dx * c.dx + c.dy * c.dy);
            // Brightest at the cell point and fading outwards: without grain, d = 2.25 gives 0.5
            // and the middle tone, and beyond 4.5 the value clamps to the darkest.
            double t = 1.0 - d / 4.5 + (PixelArt::grain(562, x, y) - 0.5) * 0.3;
            // Set after the grain, so the borders between lumps stay evenly dark.
            if (c.gap < 0.7) t = 0.05;
            img.set(x, y, PixelArt::pick(ramp, t));
        }
    return img;
}

Image NaturePainter::farmland(bool wet) {
    const Ramp ramp = wet ? Ramp{Rgba::hex(0x2e1c0f), Rgba::hex(0x3a2415), Rgba::hex(0x462d1b), Rgba::hex(0x523620)}
                          : Ramp{Rgba::hex(0x6a4a30), Rgba::hex(0x7a573a), Rgba::hex(0x8a6444), Rgba::hex(0x99724f)};
    Image img = PixelArt::noise(wet ? 571 : 572, ramp, 4, 0.7);
    // Furrows: a dark groove every 4 rows with a lit ridge above it.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Grooves fall on rows 3, 7, 11 and 15, ridges on 0, 4, 8 and 12. As 16 is a multiple
            // of 4, the furrows carry on from tile to tile.
            if (y % 4 == 3) img.set(x, y, ramp.front().scaled(0.75));
            else if (y % 4 == 0) img.set(x, y, ramp.back());
        }
    return img;
}

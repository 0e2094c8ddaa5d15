/*
 * Draws 16 by 16 plant and torch tiles in two ways. Some are character masks whose letters a small
 * palette maps to colours, handed to Sprite; others are plotted pixel by pixel from stroke rules
 * and constant tables. Row 15 is the ground line, so strokes grow towards smaller y. Grey tiles
 * are meant for later tinting, and carried turns such a tile into a coloured one. The random
 * values in the crop tiles come from PixelArt::grain with fixed seeds.
 */
#include "PlantPainter.h"

#include <cmath>

#include "PixelArt.h"
#include "Sprite.h"

namespace {
constexpr int T = PixelArt::kTile;

// Thin blade from (x, 15) upwards, leaning by `lean` pixels over its height.
void blade(Image& img, double x, int height, double lean, Rgba base, Rgba tip) {
    for (int k = 0; k < height; ++k) {
        // The divisor is height - 1 so that t is exactly 1 on the topmost pixel; the max keeps a
        // one-pixel blade from dividing by zero and leaves it at t 0.
        const double t = k / static_cast<double>(std::max(1, height - 1));
        // Squaring t keeps the foot upright and puts most of the bend near the tip. With x 1.5,
        // height 7 and lean -1.5 the foot lands in column 2 at row 15 and the tip in column 0 at
        // row 9.
        const int px = static_cast<int>(std::lround(x + lean * t * t));
        img.set(px, 15 - k, base.mixed(tip, t));
    }
}
}  // namespace

// wood picks both a shape and a palette: 1 and the default share the broad mask and differ only in
// colours, 2 uses conifer and 3 uses tall. Every value other than 1, 2 and 3 takes the default.
Image PlantPainter::sapling(int wood) {
    static const std::vector<std::string> broad = {
        "................", "................", "......ll........", "....lLLLl.l.....", "...lLLdLLLLl....",
        "..lLdLLLdLLLl...", "..lLLLdLLLdLl...", "...lLdLLLLLLl...", "....lLLdLLdl....", ".....lldLll.....",
        ".......tl.......", ".......t........", "......tt........", ".......t........", ".......t........",
        ".......t........"};
    static const std::vector<std::string> conifer = {
        "................", ".......l........", "......lLl.......", ".....lLdLl......", "......lLl.......",
        "....lLLdLLl.....", "...lLdLLLdLl....", ".....lLdLl......", "...lLLLdLLLl....", "..lLdLLLLLdLl...",
        "....lLLdLLl.....", ".......t........", ".......t........", ".......t........", ".......t........",
        ".......t........"};
    static const std::vector<std::string> tall = {
        "................", ".....l....l.....", "....lLl..lLl....", "...lLdLllLdLl...", "...lLLLdLLLLl...",
        "....lLdLLLdl....", "......lLLl......", ".......tl.......", "......lt........", ".....lLt........",
        "......lt.l......", ".......tlLl.....", ".......t.l......", ".......t........", ".......t........",
        ".......t........"};
    Sprite::Palette p;
    switch (wood) {
        case 1:
            p = {{'l', Rgba::hex(0x5a8a2a)}, {'L', Rgba::hex(0x7ab23a)}, {'d', Rgba::hex(0x4a7020)},
                 {'t', Rgba::hex(0xd8d8cc)}};
            return Sprite::fromMask(broad, p);
        case 2:
            p = {{'l', Rgba::hex(0x2a4a2a)}, {'L', Rgba::hex(0x3e6a3a)}, {'d', Rgba::hex(0x1e3a1e)},
                 {'t', Rgba::hex(0x4a341c)}};
            return Sprite::fromMask(conifer, p);
        case 3:
            p = {{'l', Rgba::hex(0x2a6a12)}, {'L', Rgba::hex(0x3e8e1a)}, {'d', Rgba::hex(0x1e5a0e)},
                 {'t', Rgba::hex(0x5a4a1a)}};
            return Sprite::fromMask(tall, p);
        default:
            p = {{'l', Rgba::hex(0x3a6a1a)}, {'L', Rgba::hex(0x5a9a26)}, {'d', Rgba::hex(0x2e5614)},
                 {'t', Rgba::hex(0x6a4a26)}};
            return Sprite::fromMask(broad, p);
    }
}

Image PlantPainter::tallGrassGrey() {
    Image img(T, T);
    // Three parallel tables: entry i gives one blade's foot, height and lean, so all three must
    // keep the nine entries the loop reads.
    static const double xs[] = {1.5, 3.5, 5.0, 6.5, 8.0, 9.5, 11.0, 12.5, 14.0};
    static const int hs[] = {7, 11, 9, 13, 10, 14, 8, 12, 6};
    static const double lean[] = {-1.5, -1.0, 0.8, -0.6, 1.2, 0.4, -0.8, 1.6, 1.0};
    for (int i = 0; i < 9; ++i) blade(img, xs[i], hs[i], lean[i], Rgba::grey(120), Rgba::grey(200));
    return img;
}

Image PlantPainter::fernGrey() {
    Image img(T, T);
    // Three fronds with paired leaflets.
    struct Frond {
        int x;
        int top;
        int dir;
    };
    static const Frond fronds[] = {{7, 1, 0}, {3, 5, -1}, {12, 4, 1}};
    for (const Frond& f : fronds) {
        for (int y = f.top; y < T; ++y) {
            // Integer division moves the side fronds one column towards the middle every five rows
            // going down: the left one runs from x 3 at row 5 to x 5 at row 15, the right one from
            // x 12 to x 10. The middle frond has dir 0 and stays at x 7.
            const int x = f.x + (f.dir * (y - f.top)) / 5 * -1;
            img.set(x, y, Rgba::grey(120));
            if ((y - f.top) % 2 == 0 && y < 14) {
                // Leaflets lengthen from 1 to 3 pixels going down the frond: offsets 0 and 2 give
                // 1, offset 4 gives 2, and from offset 6 on it is 3.
                const int len = std::min(3, 1 + (y - f.top) / 3);
                for (int k = 1; k <= len; ++k) {
                    img.set(x - k, y - (k == len ? 1 : 0), Rgba::grey(180));
                    img.set(x + k, y - (k == len ? 1 : 0), Rgba::grey(160));
                }
            }
        }
    }
    return img;
}

Image PlantPainter::deadShrub() {
    static const std::vector<std::string> mask = {
        "................", "................", "...b........b...", "....b......b....", ".b...b....b...b.",
        "..b..b...b...b..", "...b.b..b...b...", "....bb.b...b....", ".....bbb..b.....", "......bb.b......",
        ".......bbb......", ".......bb.......", ".......b........", ".......b........", ".......b........",
        "......bb........"};
    return Sprite::fromMask(mask, {{'b', Rgba::hex(0x7a5a2e)}});
}

Image PlantPainter::carried(const Image& grey) {
    // Pale yellow-green: after a 0x87CD49 tint in flat icons this reads as grass.
    Image out = grey;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const Rgba c = grey.at(x, y);
            // Empty pixels keep what was copied from grey, so the outline is unchanged; every
            // other pixel comes out with alpha 255.
            if (c.a == 0) continue;
            // Red alone serves as the brightness, which is right only for grey input. Grey 120
            // becomes (130, 144, 62) and grey 200 becomes (177, 206, 90); even 255 gives 210, 250
            // and 110, so the clamp never cuts anything here.
            const double v = c.r / 255.0;
            out.set(x, y, Rgba{Rgba::clampByte(static_cast<int>(150 * v + 60)), Rgba::clampByte(static_cast<int>(200 * v + 50)),
                               Rgba::clampByte(static_cast<int>(90 * v + 20)), 255});
        }
    return out;
}

Image PlantPainter::dandelion() {
    static const std::vector<std::string> mask = {
        "................", "................", "................", "................", "................",
        "......yYy.......", ".....yYOYy......", ".....YOoOY......", ".....yYOYy......", "......yYy.......",
        ".......s........", ".......s..ll....", "...ll..s.ll.....", "....lllsl.......", ".......s........",
        ".......s........"};
    return Sprite::fromMask(mask, {{'y', Rgba::hex(0xd8b818)}, {'Y', Rgba::hex(0xf8e030)}, {'O', Rgba::hex(0xffc41e)},
                                   {'o', Rgba::hex(0xe89a10)}, {'s', Rgba::hex(0x3e7a1e)}, {'l', Rgba::hex(0x5a9a2a)}});
}

Image PlantPainter::rose() {
    static const std::vector<std::string> mask = {
        "................", "................", "................", "......r.r.......", ".....rRrRr......",
        "....rRdRRdr.....", "....rRRdRRr.....", ".....rRRdr......", "......rrr.......", ".......s........",
        ".......s.ll.....", "..ll...sll......", "...lll.s........", ".....lls........", ".......s........",
        ".......s........"};
    return Sprite::fromMask(mask, {{'r', Rgba::hex(0x9e1414)}, {'R', Rgba::hex(0xd82a22)}, {'d', Rgba::hex(0x6e0a0a)},
                                   {'s', Rgba::hex(0x3e7a1e)}, {'l', Rgba::hex(0x5a9a2a)}});
}

// red switches the shape as well as the colours; the letter w, the light spots, occurs only in the
// red mask and its palette.
Image PlantPainter::mushroom(bool red) {
    static const std::vector<std::string> brown = {
        "................", "................", "................", "................", "................",
        "................", "................", "................", "......cccc......", "....cCCCCCCc....",
        "...cCCcCCCCCc...", "...ddddddddddd..", ".......ss.......", ".......sS.......", ".......sS.......",
        "......ssSs......"};
    static const std::vector<std::string> redMask = {
        "................", "................", "................", "................", "................",
        "................", "......cccc......", ".....cCwCCc.....", "....cCCCCwCc....", "....cwCCCCCc....",
        "....cCCCwCCc....", "....dddddddd....", ".......ss.......", ".......sS.......", ".......sS.......",
        "......ssSs......"};
    if (red)
        return Sprite::fromMask(redMask, {{'c', Rgba::hex(0xa81414)}, {'C', Rgba::hex(0xe02a22)}, {'w', Rgba::hex(0xf4f0ea)},
                                          {'d', Rgba::hex(0x7a0e0e)}, {'s', Rgba::hex(0xd8d0c0)}, {'S', Rgba::hex(0xb8ae9c)}});
    return Sprite::fromMask(brown, {{'c', Rgba::hex(0x8a6446)}, {'C', Rgba::hex(0xb08a64)}, {'d', Rgba::hex(0x6a4a32)},
                                    {'s', Rgba::hex(0xd8ccb4)}, {'S', Rgba::hex(0xb8aa92)}});
}

Image PlantPainter::torch() {
    static const std::vector<std::string> mask = {
        "................", "................", "................", ".......y........", "......yYy.......",
        "......oYYo......", ".......hH.......", ".......HY.......", ".......sS.......", ".......sS.......",
        ".......sS.......", ".......sS.......", ".......sS.......", ".......sS.......", ".......sS.......",
        ".......sS......."};
    return Sprite::fromMask(mask, {{'y', Rgba::hex(0xffd84a)}, {'Y', Rgba::hex(0xfff6b0)}, {'o', Rgba::hex(0xff9a22)},
                                   {'h', Rgba::hex(0xffb830)}, {'H', Rgba::hex(0xffe070)}, {'s', Rgba::hex(0x8a6a3a)},
                                   {'S', Rgba::hex(0x6a4e28)}});
}

Image PlantPainter::wheat(int stage) {
    Image img(T, T);
    // Stage 0 gives 1/8 of the full height and stage 7 all of it. The colour mixes below also rely
    // on stage staying within 0 to 7.
    const double grow = (stage + 1) / 8.0;
    const Rgba young = Rgba::hex(0x3a8a1e);
    const Rgba ripe = Rgba::hex(0xc8a82e);
    const Rgba stalk = young.mixed(Rgba::hex(0xa89030), stage / 7.0);
    static const int columns[] = {0, 2, 3, 5, 7, 8, 10, 12, 13, 15};
    for (int i = 0; i < 10; ++i) {
        // The random values depend on the stalk number and not on the stage, so a stalk keeps its
        // lean and relative height as it grows. At stage 7 it is 6 to 15 pixels high; at stage 0
        // the scaled value rounds to 1 or 2, and the lower limit makes every stalk 2 pixels.
        const int height = std::max(2, static_cast<int>(std::lround((6 + PixelArt::grain(900, i, 0) * 9) * grow)));
        const double lean = (PixelArt::grain(901, i, 0) - 0.5) * 2.0;
        blade(img, columns[i], height, lean, stalk.scaled(0.8), stalk);
        if (stage >= 5) {
            // Ears at the top of each stalk, golden when ripe.
            const int top = 15 - height + 1;
            // The mix runs 0, 0.5, 1 over stages 5, 6 and 7, while the ear is 3, 4 and 5 pixels
            // long. The shortest possible stalks there are 5, 5 and 6 pixels, so an ear never
            // outgrows its stalk.
            const Rgba ear = Rgba::hex(0x8a9a2a).mixed(ripe, (stage - 5) / 2.0);
            // Same rounding as the last step of blade, where t is 1, so the ear sits on the
            // stalk's tip.
            const int x = static_cast<int>(std::lround(columns[i] + lean));
            for (int k = 0; k < 3 + (stage - 5); ++k) {
                img.set(x, top + k, ear);
                if (k % 2 == 0) img.set(x + 1, top + k, ear.scaled(0.8));
            }
        }
    }
    return img;
}

Image PlantPainter::reeds() {
    Image img(T, T);
    static const int xs[] = {2, 7, 12};
    const Rgba light = Rgba::hex(0x9ad25a);
    const Rgba mid = Rgba::hex(0x7ab23e);
    const Rgba dark = Rgba::hex(0x5a8a2a);
    const Rgba joint = Rgba::hex(0xc8e89a);
    for (int c = 0; c < 3; ++c) {
        const int x = xs[c];
        const int start = c == 1 ? 0 : 2;
        for (int y = start; y < T; ++y) {
            // The cane number shifts the joints so that neighbours do not line up: rows 5, 10 and
            // 15 on the first cane, 3, 8 and 13 on the second, 6 and 11 on the third.
            const bool isJoint = (y + c * 2) % 5 == 0;
            img.set(x, y, isJoint ? joint : light);
            img.set(x + 1, y, isJoint ? joint : mid);
            if (!isJoint && (y + c) % 3 == 0) img.set(x + 1, y, dark);
        }
        // A leaf peeling away from each cane.
        const int ly = 6 + c * 2;
        img.set(x + 2, ly, mid);
        img.set(x + 3, ly - 1, light);
        img.set(x - 1, ly + 4, mid);
    }
    return img;
}

Image PlantPainter::stemGrey(bool bent) {
    Image img(T, T);
    const Rgba stem = Rgba::grey(170);
    const Rgba leaf = Rgba::grey(200);
    if (!bent) {
        for (int y = 0; y < T; ++y) {
            // The stem steps between columns 7 and 8 every four rows, the same spacing as the
            // leaves below, so the pattern repeats down the tile.
            const int x = 7 + ((y / 4) % 2);
            img.set(x, y, stem);
        }
        for (int y = 2; y < T; y += 4) {
            img.set(6, y, leaf);
            img.set(5, y - 1, leaf);
            img.set(10, y + 2, leaf);
            img.set(11, y + 1, leaf);
        }
        return img;
    }
    for (int y = 6; y < T; ++y) img.set(8, y, stem);
    for (int x = 8; x < T; ++x) img.set(x, 6 - (x - 8) / 3, stem);
    img.set(6, 10, leaf);
    img.set(5, 9, leaf);
    img.set(10, 12, leaf);
    img.set(11, 11, leaf);
    img.set(12, 6, leaf);
    return img;
}

// Both arguments index the tables directly: kind must be 0 to 2 and stage 0 to 3.
Image PlantPainter::rootCrop(int kind, int stage) {
    static const std::vector<std::vector<std::string>> tufts = {
        {".....", "..l..", ".lsl.", "..s.."},
        {".l...", ".ll.l", "..sll", ".lsl.", "..s..", "..s.."},
        {"l...l", ".l.ll", ".lls.", "ll.sl", "..sll", ".lsl.", "l.s..", "..s..", "..s.."},
        {".l.l.", "l.l.l", "ll.ll", ".l.ll", ".lls.", "ll.sl", "..sll", ".lsl.", "l.s..", "..s..", "..s.."}};
    static const Rgba leaves[3] = {Rgba::hex(0x5ab82a), Rgba::hex(0x3e8a26), Rgba::hex(0x3e8a26)};
    static const Rgba stems[3] = {Rgba::hex(0x3a7a1e), Rgba::hex(0x2e6a1a), Rgba::hex(0xa8203a)};
    static const Rgba roots[3] = {Rgba::hex(0xf07a14), Rgba::hex(0xc8a050), Rgba::hex(0xa81e3a)};
    Image img(T, T);
    const auto& tuft = tufts[static_cast<size_t>(stage)];
    for (int plant = 0; plant < 3; ++plant) {
        const int x0 = plant * 5 + (plant == 2 ? 1 : 0);
        // Neighbouring plants differ a little in height.
        const int drop = (plant == 1) ? 1 : 0;
        // Tufts are aligned at the soil, so taller stages start higher: with 11 rows at stage 3
        // the outer plants start at row 5 and the middle one at row 6.
        const int y0 = T - static_cast<int>(tuft.size()) + drop;
        Sprite::stamp(img, x0, y0, tuft, {{'l', leaves[kind]}, {'s', stems[kind]}});
        if (stage == 3) {
            // Only the last stage shows the root, three pixels wide with a brighter crown above.
            // It is painted after the stamp because it replaces the lowest stem pixels.
            img.set(x0 + 2, 15, roots[kind]);
            img.set(x0 + 1, 15, roots[kind].scaled(0.85));
            img.set(x0 + 3, 15, roots[kind].scaled(0.85));
            img.set(x0 + 2, 14, roots[kind].scaled(1.15));
        }
    }
    return img;
}

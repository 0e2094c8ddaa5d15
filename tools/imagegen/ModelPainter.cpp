/*
 * Paints the texture sheets that wrap around box-built models. Each painter starts from a blank
 * image, fills the regions of its SkinBox parts through a per-pixel callback, then stamps eyes,
 * faces or other marks on top, so the order of calls decides what stays visible. A callback
 * receives the face, that face's rectangle on the sheet and a position local to it; adding the two
 * gives the sheet position that seeds the grain. People-shaped figures share humanoid and its box
 * constants, and armour reuses the same boxes so that its sheets line up with them.
 */
#include "ModelPainter.h"

#include <cmath>

#include "PixelArt.h"
#include "SkinBox.h"
#include "Sprite.h"

namespace {
using F = SkinBox::Face;
using R = SkinBox::Rect;
Rgba c(uint32_t rgb) { return Rgba::hex(rgb); }

// The numbers are the sheet origin, then width, height and depth. A front face starts at the
// origin plus the depth on both axes: (8, 8) for the head, (20, 20) for the body. Stamps and loops
// below rely on those positions, so moving a box means moving them too.
constexpr SkinBox kHead{0, 0, 8, 8, 8};
constexpr SkinBox kBody{16, 16, 8, 12, 4};
constexpr SkinBox kArm{40, 16, 4, 12, 4};
constexpr SkinBox kLeg{0, 16, 4, 12, 4};

Rgba grainy(Rgba base, unsigned seed, int x, int y, double amount) {
    return base.scaled(1.0 + (PixelArt::grain(seed, x, y) - 0.5) * amount);
}

// The seed is the first of a run: humanoid uses seed to seed + 6 for skin, hair, shirt, trousers,
// tears, shoes and leg tears. Figures whose runs overlap would share grain patterns.
struct Look {
    Rgba skin, hair, shirt, trousers, shoes;
    bool torn = false;
    unsigned seed = 1;
};

// Draws a humanoid: head with hair, shirt with sleeves, trousers and shoes.
// The face itself is stamped afterwards on the head front.
void humanoid(Image& img, const Look& k) {
    kHead.paint(img, [&](F f, const R& r, int x, int y) {
        const Rgba skin = grainy(k.skin, k.seed, r.x + x, r.y + y, 0.08);
        const Rgba hair = grainy(k.hair, k.seed + 1, r.x + x, r.y + y, 0.2);
        switch (f) {
            case F::kTop: return hair;
            case F::kBottom: return skin.scaled(0.85);
            case F::kBack: return y < 7 ? hair : skin;
            case F::kFront: return y < 2 ? hair : skin;
            // Both sides have three full rows of hair. Rows 3 and 4 keep hair on five of the eight
            // columns, 0 to 4 on the left face and 3 to 7 on the right, so the two sides mirror
            // each other.
            default: return (y < 3 || (y < 5 && (f == F::kLeft ? x < 5 : x > 2))) ? hair : skin;
        }
    });
    kBody.paint(img, [&](F f, const R& r, int x, int y) {
        // Starts as shirt and is then overridden step by step. Later lines win, so a tear can cut
        // through the collar but not through the trouser rows from 10 down.
        Rgba p = grainy(k.shirt, k.seed + 2, r.x + x, r.y + y, 0.1);
        if (f != F::kTop && f != F::kBottom && y >= 10) p = grainy(k.trousers, k.seed + 3, r.x + x, r.y + y, 0.1);
        if (f == F::kBottom) p = grainy(k.trousers, k.seed + 3, r.x + x, r.y + y, 0.1);
        if (f == F::kFront && y == 0 && x >= 2 && x <= 5) p = k.skin.scaled(0.95);  // collar
        if (k.torn && PixelArt::grain(k.seed + 4, r.x + x, r.y + y) > 0.86 && y < 10) p = k.skin.scaled(0.9);
        return p;
    });
    kArm.paint(img, [&](F f, const R& r, int x, int y) {
        Rgba p = grainy(k.skin, k.seed, r.x + x, r.y + y, 0.08);
        // A torn shirt has sleeves one row shorter.
        const int sleeve = k.torn ? 3 : 4;
        if (f == F::kTop || (f != F::kBottom && y < sleeve)) p = grainy(k.shirt, k.seed + 2, r.x + x, r.y + y, 0.1);
        // The first bare row under the sleeve is darkened a little, as if the hem cast a shadow on
        // the arm.
        if (f != F::kTop && f != F::kBottom && y == sleeve) p = p.scaled(0.92);
        if (f == F::kBottom) p = k.skin.scaled(0.85);
        return p;
    });
    kLeg.paint(img, [&](F f, const R& r, int x, int y) {
        Rgba p = grainy(k.trousers, k.seed + 3, r.x + x, r.y + y, 0.1);
        if (f == F::kBottom || (f != F::kTop && y >= 10)) p = grainy(k.shoes, k.seed + 5, r.x + x, r.y + y, 0.1);
        // The grain's second coordinate is fixed at 0, so a column is torn or whole across rows 7
        // to 9 together. That gives vertical rips ending just above the shoes, not scattered dots.
        if (k.torn && f != F::kTop && f != F::kBottom && y >= 7 && y < 10 &&
            PixelArt::grain(k.seed + 6, r.x + x, 0) > 0.4)
            p = k.skin.scaled(0.9);
        return p;
    });
}

// Position (8, 8) is the front of kHead, so the head must be painted first or it would cover the
// face.
void face(Image& img, const std::vector<std::string>& rows, const Sprite::Palette& p) { Sprite::stamp(img, 8, 8, rows, p); }
}  // namespace

Image ModelPainter::player() {
    Image img(64, 32);
    humanoid(img, Look{c(0xd8a47e), c(0x5a3a1e), c(0x3a8a5a), c(0x5a4a3a), c(0x2e2a26), false, 1200});
    face(img, {"hhhhhhhh", "hhhhhhhh", "hsssssh.", "swEssEws", "sbEssEbs", "sssnnsss", "ssmmmmss", "ssssssss"},
         {{'h', c(0x5a3a1e)}, {'s', c(0xd8a47e)}, {'w', c(0xffffff)}, {'E', c(0x3a5aa8)}, {'b', c(0xf0f0f0)},
          {'n', c(0xc08a66)}, {'m', c(0x9a5a4a)}});
    // The third face row ends in '.', which has no palette colour. This gives that cell, (8 + 7, 8
    // + 2), the same flat skin tone as its neighbours.
    img.set(15, 10, c(0xd8a47e));
    // Belt between shirt and trousers.
    for (int x = 20; x < 28; ++x) img.set(x, 29, c(0x3a2a1a));
    return img;
}

Image ModelPainter::zombie() {
    Image img(64, 32);
    // The torn flag shortens the sleeves and lets green skin show through shirt and trousers.
    humanoid(img, Look{c(0x5a9a4a), c(0x3a6a2e), c(0x2a8a9a), c(0x4a3a8a), c(0x3a3a4a), true, 1300});
    face(img, {"hhhhhhhh", "hsshssss", "ssssssss", "sKKssKKs", "sKKssKKs", "sssnnsss", "ssmmmmss", "ssssssss"},
         {{'h', c(0x3a6a2e)}, {'s', c(0x5a9a4a)}, {'K', c(0x1a1a1a)}, {'n', c(0x3e7a32)}, {'m', c(0x2a4a22)}});
    return img;
}

Image ModelPainter::pigZombie() {
    Image img(64, 32);
    humanoid(img, Look{c(0xe8a0a0), c(0xc87a7a), c(0x6a4a2a), c(0x5a3a22), c(0x3a2a1a), true, 1400});
    face(img, {"pppppppp", "pppppppp", "pWKppKWp", "pppppppp", "ppNNNNpp", "ppNnnNpp", "ppNNNNpp", "gppppgpp"},
         {{'p', c(0xe8a0a0)}, {'W', c(0xffffff)}, {'K', c(0x2a1a1a)}, {'N', c(0xf0b8b8)}, {'n', c(0x8a4a4a)},
          {'g', c(0x6a9a4a)}});
    // Rotten patches on the arms and body.
    for (int i = 0; i < 14; ++i) {
        // Separate seeds for x and y keep the two coordinates independent. For grain from 0 up to
        // 1 the spots fall on x 16 to 55 and y 20 to 27, the upper side rows of body and arms. Two
        // spots may coincide, so 14 is an upper limit.
        const int x = 16 + static_cast<int>(PixelArt::grain(1401, i, 0) * 40);
        const int y = 20 + static_cast<int>(PixelArt::grain(1402, i, 0) * 8);
        // Transparent pixels are skipped so that no patch appears outside a painted face.
        if (img.at(x, y).a) img.set(x, y, c(0x6a9a4a));
    }
    return img;
}

Image ModelPainter::skeleton() {
    Image img(64, 32);
    const Rgba bone = c(0xd8d4c8);
    const Rgba boneDark = c(0xa8a498);
    kHead.paint(img, [&](F, const R& r, int x, int y) { return grainy(bone, 1500, r.x + x, r.y + y, 0.1); });
    face(img, {"bbbbbbbb", "bbbbbbbb", "bKKbbKKb", "bKKbbKKb", "bbbddbbb", "bbbbbbbb", "bKdKdKdb", "bbbbbbbb"},
         {{'b', bone}, {'K', c(0x1a1a1a)}, {'d', boneDark}});
    // Ribcage: spine and ribs, transparent in between.
    kBody.paint(img, [&](F f, const R& r, int x, int y) {
        // The two middle columns carry on the spine across the top and bottom: with a width of 8
        // these are columns 3 and 4.
        if (f == F::kTop || f == F::kBottom) return (x == r.w / 2 || x == r.w / 2 - 1) ? boneDark : Rgba{};
        const bool spine = (f == F::kFront || f == F::kBack) && (x == r.w / 2 || x == r.w / 2 - 1);
        // Ribs take rows 0, 2, 4, 6 and 8. Rows 10 and 11 are solid hip, and the rows between stay
        // open except at the spine.
        const bool rib = y < 9 && y % 2 == 0;
        const bool hip = y >= 10;
        if (spine || rib || hip) return grainy(spine ? boneDark : bone, 1501, r.x + x, r.y + y, 0.1);
        return Rgba{};
    });
    // The limbs keep the sheet origins of kArm and kLeg but are 2 pixels wide and deep instead of
    // 4, so they need their own boxes.
    const SkinBox arm{40, 16, 2, 12, 2};
    const SkinBox leg{0, 16, 2, 12, 2};
    arm.paint(img, [&](F, const R& r, int x, int y) { return grainy(bone, 1502, r.x + x, r.y + y, 0.15); });
    leg.paint(img, [&](F, const R& r, int x, int y) { return grainy(bone, 1503, r.x + x, r.y + y, 0.15); });
    return img;
}

Image ModelPainter::creeper() {
    Image img(64, 32);
    const PixelArt::Ramp ramp = {c(0x2a6a1e), c(0x3e8a2a), c(0x56a83a), c(0x7ac85a), c(0xb8e0a8)};
    auto mottled = [&](F, const R& r, int x, int y) {
        const double f = PixelArt::field(1600, r.x + x, r.y + y, 8, 1);
        // Blends the broad field with fine grain to choose a shade from dark to pale. The weights
        // add up to 1.15, which tilts the mix to the lighter end: 0.5 for both gives 0.575.
        return PixelArt::pick(ramp, f * 0.7 + PixelArt::grain(1601, r.x + x, r.y + y) * 0.45);
    };
    kHead.paint(img, mottled);
    kBody.paint(img, mottled);
    // Creeper legs are 6 rows high, half of kLeg, though they start at the same sheet origin.
    SkinBox{0, 16, 4, 6, 4}.paint(img, mottled);
    face(img, {"........", "........", ".KK..KK.", ".KK..KK.", "...KK...", "..KKKK..", "..KKKK..", "..K..K.."},
         {{'K', c(0x101010)}});
    return img;
}

Image ModelPainter::spider() {
    Image img(64, 32);
    auto hairy = [&](F, const R& r, int x, int y) {
        const double g = PixelArt::grain(1700, r.x + x, r.y + y);
        // Two thresholds split the grain into three browns, with the lightest reserved for values
        // above 0.8 so that it reads as stray hairs.
        return g > 0.8 ? c(0x4a3e36) : (g > 0.4 ? c(0x2e2620) : c(0x221c18));
    };
    SkinBox{32, 4, 8, 8, 8}.paint(img, hairy);
    SkinBox{0, 0, 6, 6, 6}.paint(img, hairy);
    SkinBox{0, 12, 10, 8, 12}.paint(img, hairy);
    // Lighter bands at columns 4, 9 and 14 suggest leg joints. The kTop argument merely fills a
    // parameter that hairy ignores.
    SkinBox{18, 0, 16, 2, 2}.paint(img, [&](F, const R& r, int x, int y) {
        return (x % 5 == 4) ? c(0x4a3e36) : hairy(F::kTop, r, x, y);
    });
    // Eyes on the head front, with fangs below.
    Sprite::stamp(img, 40, 12, {"........", ".rr..rr.", ".rR..Rr.", "..r..r..", "........", "........", "..f..f..",
                                "..f..f.."},
                  {{'r', c(0xa81e1e)}, {'R', c(0xff4a3a)}, {'f', c(0xd8d0c0)}});
    // A pale mark on the abdomen back.
    Sprite::stamp(img, 14, 14, {"......", "..dd..", ".d..d.", "..dd..", "......"}, {{'d', c(0x5a2a22)}});
    return img;
}

// An overlay with nothing but the eyes, brighter than in spider. Position and rows repeat the
// first four rows of that stamp, so both must change together or the eyes will not line up.
Image ModelPainter::spiderEyes() {
    Image img(64, 32);
    Sprite::stamp(img, 40, 12, {"........", ".rr..rr.", ".rR..Rr.", "..r..r.."},
                  {{'r', c(0xd8281e)}, {'R', c(0xff8a6a)}});
    return img;
}

Image ModelPainter::cow() {
    Image img(64, 32);
    const Rgba dark = c(0x3a2a22);
    const Rgba white = c(0xe8e4dc);
    auto patches = [&](F, const R& r, int x, int y) {
        // The patch field is sampled at sheet positions and compared with 0.55, which gives
        // hard-edged blotches; grain is added afterwards to both colours.
        const double f = PixelArt::field(1800, r.x + x, r.y + y, 4, 2);
        return grainy(f > 0.55 ? white : dark, 1801, r.x + x, r.y + y, 0.1);
    };
    SkinBox{0, 0, 8, 8, 6}.paint(img, patches);
    SkinBox{18, 4, 12, 18, 10}.paint(img, patches);
    SkinBox{0, 16, 4, 12, 4}.paint(img, [&](F f, const R& r, int x, int y) {
        // Hooves: the sole and the last two of twelve rows.
        if (f == F::kBottom || y >= 10) return c(0x2a2220);
        return patches(f, r, x, y);
    });
    // These small boxes use space that larger ones leave free. The head's upper strip starts at
    // its depth, 6, and holds two faces of width 8, so it ends before x 22. The body's strip
    // likewise ends before 28 + 24 = 52.
    SkinBox{22, 0, 1, 3, 1}.fill(img, c(0xd8d0b8), 0.1, 1802);
    SkinBox{52, 0, 4, 6, 1}.fill(img, c(0xe8a0a0), 0.1, 1803);
    // Face: white blaze, eyes, a pale muzzle with nostrils.
    Sprite::stamp(img, 6, 6, {"ddwwwwdd", "dwwwwwwd", "KwwwwwwK", "dwwwwwwd", "dwwwwwwd", "mmmmmmmm", "mnmmmmnm",
                              "mmmmmmmm"},
                  {{'d', dark}, {'w', white}, {'K', c(0x101010)}, {'m', c(0xc8a090)}, {'n', c(0x5a3a32)}});
    return img;
}

Image ModelPainter::pig() {
    Image img(64, 32);
    const Rgba pink = c(0xf0a8a0);
    auto skin = [&](F, const R& r, int x, int y) { return grainy(pink, 1900, r.x + x, r.y + y, 0.08); };
    kHead.paint(img, skin);
    SkinBox{28, 8, 10, 16, 8}.paint(img, skin);
    SkinBox{0, 16, 4, 6, 4}.paint(img, [&](F f, const R& r, int x, int y) {
        // With legs of 6 rows, the hoof is the last row and the sole.
        if (f == F::kBottom || y >= 5) return c(0x8a5a52);
        return skin(f, r, x, y);
    });
    SkinBox{16, 16, 4, 3, 1}.fill(img, c(0xf8c0b8), 0.05, 1901);
    img.set(18, 18, c(0x8a4a4a));
    img.set(19, 18, c(0xf8c0b8));
    img.set(20, 18, c(0x8a4a4a));
    img.set(17, 18, c(0x8a4a4a));
    // Just the eye pixels are set, so the grained skin remains around them.
    Sprite::stamp(img, 8, 8, {"........", "........", "........", "WK....KW", "........", "........", "........",
                              "........"},
                  {{'W', c(0xffffff)}, {'K', c(0x101010)}});
    return img;
}

// Drawn for the sheet layout of the pig's body box {28, 8, 10, 16, 8}, whose last side face covers
// x 54 to 63 and y 16 to 31. Everything else stays transparent so that the pig can show beneath.
Image ModelPainter::saddle() {
    Image img(64, 32);
    const Rgba leather = c(0x7a4422);
    const Rgba dark = c(0x4a2812);
    // Seat on the spine face.
    for (int y = 16; y < 32; ++y)
        for (int x = 54; x < 64; ++x) {
            // Keeps ten rows, 19 to 28, and the outermost ring of that area becomes the dark
            // border.
            if (y < 19 || y > 28) continue;
            img.set(x, y, (x == 54 || x == 63 || y == 19 || y == 28) ? dark : grainy(leather, 2000, x, y, 0.15));
        }
    // Straps down both sides, with a buckle.
    for (int y = 16; y < 32; ++y) {
        // The pig's flanks start at x 28 and x 46, so these are local columns 3 and 4 on both, and
        // the straps meet the same height of the body.
        for (int x : {31, 32, 49, 50}) img.set(x, y, dark);
    }
    img.set(31, 26, c(0xb0b0b0));
    img.set(50, 26, c(0xb0b0b0));
    return img;
}

Image ModelPainter::chicken() {
    Image img(64, 32);
    const Rgba white = c(0xf4f4f0);
    auto feathers = [&](F, const R& r, int x, int y) { return grainy(white, 2100, r.x + x, r.y + y, 0.08); };
    SkinBox{0, 0, 4, 6, 3}.paint(img, feathers);
    Sprite::stamp(img, 3, 3, {"....", "K..K", "....", "....", "....", "...."}, {{'K', c(0x101010)}});
    SkinBox{14, 0, 4, 2, 2}.fill(img, c(0xf0b020), 0.1, 2101);
    SkinBox{14, 4, 2, 2, 2}.fill(img, c(0xd82a1e), 0.1, 2102);
    SkinBox{0, 9, 6, 8, 6}.paint(img, feathers);
    // The wings use the body feathers slightly darkened, or they would vanish against the body.
    SkinBox{24, 13, 1, 4, 6}.paint(img, [&](F f, const R& r, int x, int y) {
        return feathers(f, r, x, y).scaled(0.92);
    });
    // Legs: a thin yellow stroke with toes, transparent around.
    SkinBox{26, 0, 3, 5, 3}.paint(img, [&](F f, const R&, int x, int y) {
        if (f == F::kTop || f == F::kBottom) return x == 1 ? c(0xe8a020) : Rgba{};
        // The middle column is the leg and the bottom row of the front face the toes. The other
        // pixels are returned transparent, so a 3-wide box looks like a thin leg.
        if (x == 1 || (y == 4 && f == F::kFront)) return c(0xe8a020);
        return Rgba{};
    });
    return img;
}

// The shorn animal fills the upper half of a 64 x 64 sheet and the wool the lower half, with body
// and leg origins shifted down by 32. The colour number picks from wool, which runs from white at
// 0 to black at 15, the reverse of the dye order in ItemPainter.
Image ModelPainter::sheep(int colour) {
    static const uint32_t wool[16] = {0xe9ecec, 0xeb8434, 0xbe46b4, 0x6ca6d8, 0xf8c627, 0x70b919, 0xed8dac, 0x3e4447,
                                      0x9d9d97, 0x158991, 0x7a2aac, 0x35399d, 0x724728, 0x546d1b, 0xa12722, 0x1a1a1e};
    Image img(64, 64);
    const Rgba skin = c(0xe0c8b8);
    const Rgba woolBase = c(wool[colour]);
    auto bare = [&](F, const R& r, int x, int y) { return grainy(skin, 2200, r.x + x, r.y + y, 0.06); };
    auto fleece = [&](F, const R& r, int x, int y) {
        // One column in three is darker, and the dark column moves one to the right on each row,
        // giving slanting curls. Before grain the factor is 0.90 on the bands and 0.98 between
        // them.
        const double f = ((r.x + x) + (r.y + y) * 2) % 3 == 0 ? -0.06 : 0.02;
        return woolBase.scaled(0.96 + f + (PixelArt::grain(2201, r.x + x, r.y + y) - 0.5) * 0.12);
    };
    // Shorn sheep.
    SkinBox{0, 0, 6, 6, 8}.paint(img, bare);
    Sprite::stamp(img, 8, 8, {"ssssss", "ssssss", "WKssKW", "ssssss", "sspnss", "ssssss"},
                  {{'s', skin}, {'W', c(0xffffff)}, {'K', c(0x101010)}, {'p', c(0xc89a8a)}, {'n', c(0xc89a8a)}});
    SkinBox{28, 8, 8, 16, 6}.paint(img, bare);
    SkinBox{0, 16, 4, 12, 4}.paint(img, [&](F f, const R& r, int x, int y) {
        if (f == F::kBottom || y >= 10) return c(0x5a4a3e);
        return bare(f, r, x, y);
    });
    // Wool: head cap with the eyes showing through, body fleece, leg tufts.
    SkinBox{0, 32, 6, 6, 6}.paint(img, fleece);
    // The wool cap is 6 deep where the bare head is 8, so its front starts at (6, 38), that is (6,
    // 32 + 6).
    Sprite::stamp(img, 6, 38, {"......", "......", "WK..KW", ".ssss.", ".spps.", "......"},
                  {{'s', skin}, {'W', c(0xffffff)}, {'K', c(0x101010)}, {'p', c(0xc89a8a)}});
    SkinBox{28, 40, 8, 16, 6}.paint(img, fleece);
    SkinBox{0, 48, 4, 6, 4}.paint(img, fleece);
    return img;
}

// Material runs from 0 to 4 and indexes the colour table directly. Layer 1 holds helmet, chest
// piece and boots; another value gives the leggings sheet. Two sheets are needed because boots and
// leggings both use the leg box and overlap in rows 8 and 9.
Image ModelPainter::armour(int material, int layer) {
    static const uint32_t colours[5][3] = {{0xa0683a, 0x7a4a26, 0x5a3418},
                                           {0xa8a8a8, 0x7a7a7a, 0x4a4a4a},
                                           {0xe0e0e0, 0xb8b8b8, 0x8a8a8a},
                                           {0xf8d840, 0xd0a820, 0x9a7410},
                                           {0x6ae8e0, 0x3ac0b8, 0x1e8a84}};
    const Rgba light = c(colours[material][0]);
    const Rgba mid = c(colours[material][1]);
    const Rgba dark = c(colours[material][2]);
    // Holes return before the edges are shaded, so they may cut through a border. The dark edge is
    // applied after the light one and wins where they meet, as in the top right corner.
    auto plate = [&](F f, const R& r, int x, int y) {
        if (material == 1 && (x + y) % 2 == 1 && f != F::kTop && f != F::kBottom && x % 3 == 1)
            return Rgba{};  // holes in the ring mesh
        Rgba p = grainy(mid, 2300 + material, r.x + x, r.y + y, 0.1);
        if (y == 0 || x == 0) p = light;
        if (y == r.h - 1 || x == r.w - 1) p = dark;
        return p;
    };
    Image img(64, 32);
    if (layer == 1) {
        // Helmet: full head box but an open face.
        kHead.paint(img, plate);
        // Opens x 9 to 14 and y 11 to 15 of the head front, leaving a brow of three rows and a
        // one-pixel cheek guard on each side.
        for (int y = 11; y < 16; ++y)
            for (int x = 9; x < 15; ++x) img.set(x, y, Rgba{});
        kBody.paint(img, plate);
        kArm.paint(img, [&](F f, const R& r, int x, int y) {
            if (f != F::kTop && y >= 6) return Rgba{};
            // Needed as a separate test: the underside is just four rows deep, so the row limit
            // above never removes it.
            if (f == F::kBottom) return Rgba{};
            return plate(f, r, x, y);
        });
        // Boots: only the lowest rows of the legs.
        kLeg.paint(img, [&](F f, const R& r, int x, int y) {
            // The sole is handled before the row test, since its rows are all below 8 and would
            // otherwise turn transparent.
            if (f == F::kBottom) return plate(f, r, x, y);
            if (f == F::kTop || y < 8) return Rgba{};
            return plate(f, r, x, y);
        });
    } else {
        // Leggings: a belt band on the body, trousers on the legs.
        kBody.paint(img, [&](F f, const R& r, int x, int y) {
            // As with the boots, the bottom face must come before the row test to survive it.
            if (f == F::kBottom) return plate(f, r, x, y);
            if (f == F::kTop || y < 8) return Rgba{};
            return y == 8 ? dark : plate(f, r, x, y);
        });
        kLeg.paint(img, [&](F f, const R& r, int x, int y) {
            if (f == F::kBottom) return Rgba{};
            if (y >= 10 && f != F::kTop) return Rgba{};
            return plate(f, r, x, y);
        });
    }
    return img;
}

Image ModelPainter::chest(bool large) {
    // A box needs twice its width plus depth across the sheet: 2 * (14 + 14) = 56 fits in 64,
    // while 2 * (30 + 14) = 88 calls for the 128-wide sheet.
    const int w = large ? 30 : 14;
    Image img(large ? 128 : 64, 64);
    const PixelArt::Ramp wood = {c(0x7a5a30), c(0x8a6a3a), c(0x9a7846), c(0xa8854f)};
    const Rgba band = c(0x4a3418);
    auto planks = [&](F f, const R& r, int x, int y) {
        // Integer division gives three neighbouring columns the same grain, which stretches the
        // noise into short streaks along the planks.
        const double g = PixelArt::grain(2400, (r.x + x) / 3, r.y + y);
        Rgba p = PixelArt::pick(wood, g);
        if (f != F::kTop && f != F::kBottom && (x == 0 || x == r.w - 1)) p = band;
        if ((f == F::kTop || f == F::kBottom) && (x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1)) p = band;
        return p;
    };
    const SkinBox lid{0, 0, w, 5, 14};
    // Starts at row 19, directly below the lid's depth of 14 plus height of 5.
    const SkinBox body{0, 19, w, 10, 14};
    lid.paint(img, [&](F f, const R& r, int x, int y) {
        Rgba p = planks(f, r, x, y);
        if (f != F::kTop && f != F::kBottom && y == 0) p = band;
        // Applied last, so the band around the face is darkened along with the planks.
        if (f == F::kBottom) p = p.scaled(0.6);  // inside of the lid
        return p;
    });
    body.paint(img, [&](F f, const R& r, int x, int y) {
        Rgba p = planks(f, r, x, y);
        if (f != F::kTop && f != F::kBottom && y == r.h - 1) p = band;
        if (f == F::kTop) p = p.scaled(0.6);  // floor inside
        return p;
    });
    // The latch shares origin (0, 0) with the lid. It needs 6 x 5 pixels, and the lid leaves its
    // 14 x 14 upper left corner unused, so they do not collide.
    SkinBox{0, 0, 2, 4, 1}.paint(img, [&](F, const R&, int x, int y) {
        return (y == 0 || x == 0) ? c(0xe0e0e0) : c(0xa8a8a8);
    });
    return img;
}

Image ModelPainter::sign() {
    Image img(64, 32);
    const PixelArt::Ramp wood = {c(0xa8844c), c(0xb8925a), c(0xc49e64), c(0xcfa96e)};
    SkinBox{0, 0, 24, 12, 2}.paint(img, [&](F, const R& r, int x, int y) {
        const double g = PixelArt::grain(2500, (r.x + x) / 4, r.y + y);
        Rgba p = PixelArt::pick(wood, g * 0.7 + 0.2);
        // Every fourth sheet row is darkened as a board seam: 5, 9 and 13 on the front. The height
        // test spares the two-pixel-high top and bottom faces.
        if ((r.y + y) % 4 == 1 && r.h > 4) p = p.scaled(0.93);
        return p;
    });
    // The post begins at row 14, right after the board's 2 + 12 rows.
    SkinBox{0, 14, 2, 14, 2}.paint(img, [&](F, const R& r, int x, int y) {
        return grainy(c(0x6a4a26), 2501, r.x + x, r.y + y, 0.2);
    });
    return img;
}

Image ModelPainter::minecart() {
    Image img(64, 32);
    auto metal = [&](F, const R& r, int x, int y) {
        Rgba p = grainy(c(0x8a8a8e), 2600, r.x + x, r.y + y, 0.1);
        // Rivets along the edges of every panel.
        if ((x == 1 || x == r.w - 2) && y % 3 == 1 && r.h > 4) p = c(0xb8b8bc);
        // Edges come after the rivets and override them. On a panel 8 rows high, rivets would fall
        // on rows 1, 4 and 7, but row 7 is the dark lower edge.
        if (x == 0 || y == 0) p = c(0xa0a0a4);
        if (x == r.w - 1 || y == r.h - 1) p = c(0x5a5a5e);
        return p;
    };
    // The three panels are packed without overlap: the second starts at row 2 + 8 = 10, and the
    // third at x 2 * (20 + 2) = 44.
    SkinBox{0, 0, 16, 8, 2}.paint(img, metal);
    SkinBox{0, 10, 20, 16, 2}.paint(img, metal);
    SkinBox{44, 10, 18, 14, 1}.paint(img, metal);
    return img;
}

Image ModelPainter::camera() {
    Image img(64, 32);
    SkinBox{0, 0, 8, 8, 10}.paint(img, [&](F f, const R& r, int x, int y) {
        Rgba p = grainy(c(0x3a3a3e), 2700, r.x + x, r.y + y, 0.1);
        if (f == F::kTop && x >= 5 && x <= 6 && y >= 2 && y <= 3) p = c(0xd82a1e);  // shutter button
        return p;
    });
    // Lens on the front.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The centre 3.5 lies between the middle pixels, so the lens is symmetrical. Distances
            // below 1.6, 2.6 and 3.6 give pupil, glass and rim. Pixel (0, 3) is about 3.54 away
            // and becomes rim; (0, 2) is about 3.81 away and keeps the casing.
            const double d = std::hypot(x - 3.5, y - 3.5);
            if (d < 3.6) img.set(10 + x, 10 + y, d < 1.6 ? c(0x1a2a4a) : (d < 2.6 ? c(0x3a5a8a) : c(0xa8a8a8)));
        }
    // A glint on the glass, set after the lens because the loop would paint over it.
    img.set(12, 12, c(0xe0f0ff));
    return img;
}

// Holds two separate views, the 16 x 5 side at the top and the 5 x 5 tail starting at row 5, so a
// taller side view would run into the tail.
Image ModelPainter::arrows() {
    Image img(32, 32);
    // Side view: point on the left (u 0), fletching on the right.
    Sprite::stamp(img, 0, 0, {"..p........ff.f.", ".pPsssssssssfFf.", "pPPssssssssssssf", ".pPsssssssssfFf.",
                              "..p........ff.f."},
                  {{'p', c(0x6e6e6e)}, {'P', c(0xb4b4b4)}, {'s', c(0x8a6a3a)}, {'f', c(0xf0f0f0)}, {'F', c(0xc8c8c8)}});
    // Tail end-on: a cross of fletching.
    Sprite::stamp(img, 0, 5, {"..f..", "..f..", "ffsff", "..f..", "..f.."}, {{'f', c(0xf0f0f0)}, {'s', c(0x8a6a3a)}});
    return img;
}

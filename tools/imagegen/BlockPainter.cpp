/*
 * Paints the block textures as small square tiles, each built in code from constant seeds, colour
 * ramps and pixel-level drawing. A painter usually lays down a base first, from noise, boards,
 * masonry or a flat fill, then draws details over it, so later writes win and the order of steps
 * matters. An integer or bool argument picks the face, material or stage, and a painter with
 * several variants often returns early once a special one is done. The helpers in the unnamed
 * namespace supply shared bases. The painters keep no state between calls beyond constant tables,
 * and each returns a finished image.
 */
#include "BlockPainter.h"

#include <cmath>

#include "NaturePainter.h"
#include "PixelArt.h"
#include "Sprite.h"

using Ramp = PixelArt::Ramp;

namespace {
// Many painters write 15, 14 or & 15 directly for the last row, the inner width or wrapping, so
// they hold only while this is 16. Changing the tile size means revisiting those literals too.
constexpr int T = PixelArt::kTile;

// Ramps run from dark to light, and boards() depends on that order: it takes front() for the
// joints and back() for the highlight. A wood number other than 1, 2 or 3 falls through to the
// default ramp.
Ramp plankRamp(int wood) {
    switch (wood) {
        case 1: return {Rgba::hex(0x5a3f22), Rgba::hex(0x674928), Rgba::hex(0x73532e), Rgba::hex(0x7e5c34)};
        case 2: return {Rgba::hex(0xb8a36a), Rgba::hex(0xc4af74), Rgba::hex(0xcfba7e), Rgba::hex(0xd8c489)};
        case 3: return {Rgba::hex(0x8e5a3a), Rgba::hex(0x9c6642), Rgba::hex(0xaa724a), Rgba::hex(0xb67d52)};
        default: return {Rgba::hex(0x8a6a3e), Rgba::hex(0x9a7846), Rgba::hex(0xa8854f), Rgba::hex(0xb69258)};
    }
}

// Horizontal boards with grain, dark joints and staggered seams.
Image boards(uint32_t seed, const Ramp& ramp, int boardHeight) {
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int board = y / boardHeight;
            // Dividing x by 3 and multiplying y by 3 stretches the noise sideways, so it reads as
            // grain running along the board. Adding the board index to the seed keeps neighbouring
            // boards from sharing one pattern.
            const double f = PixelArt::field(seed + board, x / 3, y * 3, 8, 1);
            const double g = PixelArt::grain(seed, x / 2, y);
            // The broad field carries most of the tone and the fine grain breaks it up. The
            // weights add up to 1.1, so strong samples lean towards the light end of the ramp.
            img.set(x, y, PixelArt::pick(ramp, f * 0.7 + g * 0.4));
        }
    // Joints are darker than the darkest ramp colour, so they stay visible against any grain.
    const Rgba joint = ramp.front().scaled(0.7);
    for (int board = 0; board < T / boardHeight; ++board) {
        // The last row of a board is its joint. With a height of 4 the joints fall on rows 3, 7,
        // 11 and 15; with a height of 16 there is a single board with its joint on row 15.
        const int bottom = board * boardHeight + boardHeight - 1;
        for (int x = 0; x < T; ++x) img.set(x, bottom, joint);
        // The factor 7 spreads the seams so that stacked boards do not line up, and the grain adds
        // a small shift. Board 1 starts from 10, while board 2 starts from 17 and wraps to 1. The
        // modulo keeps the seam inside the tile.
        const int seam = (board * 7 + 3 + static_cast<int>(PixelArt::grain(seed, board, 9) * 4)) % T;
        // The seam stops short of the bottom row, which the joint has already filled.
        for (int y = board * boardHeight; y < bottom; ++y) img.set(seam, y, joint);
        // One bright pixel at the top of the plank just right of the seam makes its end look lit.
        // The mask wraps a seam in column 15 round to column 0.
        img.set((seam + 1) & 15, board * boardHeight, ramp.back());
    }
    return img;
}

// Courses of bricks with mortar; brick w x h with every other row offset.
Image masonry(uint32_t seed, const Ramp& ramp, Rgba mortar, int bw, int bh) {
    // The whole tile starts as mortar, so the loop below only has to paint brick pixels and can
    // skip the gaps.
    Image img(T, T, mortar);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int row = y / bh;
            // Odd rows are shifted by half a brick and wrapped, which gives the running bond and
            // lets the pattern repeat sideways. With 8 by 4 bricks the upright gaps sit at x = 7
            // and 15 in even rows, and at x = 3 and 11 in odd rows.
            const int xs = (x + (row % 2) * (bw / 2)) % T;
            const int col = xs / bw;
            if (y % bh == bh - 1 || xs % bw == bw - 1) continue;
            // Sampling by brick column and row gives the whole brick one base tone. The wrapped xs
            // matters here: a brick cut by the tile edge gets the same column on both sides, so
            // its halves match.
            const double base = PixelArt::grain(seed, col, row);
            // The base tone moves t between 0.25 and 0.75, and the per-pixel grain adds at most
            // about 0.18 either way. For middling samples of 0.5 and 0.5, t is 0.5, and the lit
            // top row raises it to 0.75.
            double t = 0.25 + base * 0.5 + (PixelArt::grain(seed + 1, x, y) - 0.5) * 0.35;
            if (y % bh == 0) t += 0.25;
            img.set(x, y, PixelArt::pick(ramp, t));
        }
    return img;
}

Image smoothStone(uint32_t seed) {
    const Ramp ramp = {Rgba::hex(0x9a9a9a), Rgba::hex(0xa4a4a4), Rgba::hex(0xaeaeae)};
    Image img = PixelArt::noise(seed, ramp, 2, 0.4);
    return img;
}

// Indexed directly by the colour number in wool(), so the order of the entries is part of the
// contract: moving one changes which colour a number gives.
const Rgba kWool[16] = {
    Rgba::hex(0xe9ecec), Rgba::hex(0xeb8434), Rgba::hex(0xbe46b4), Rgba::hex(0x6ca6d8), Rgba::hex(0xf8c627),
    Rgba::hex(0x70b919), Rgba::hex(0xed8dac), Rgba::hex(0x3e4447), Rgba::hex(0x9d9d97), Rgba::hex(0x158991),
    Rgba::hex(0x7a2aac), Rgba::hex(0x35399d), Rgba::hex(0x724728), Rgba::hex(0x546d1b), Rgba::hex(0xa12722),
    Rgba::hex(0x1a1a1e)};

Image cobbleStoneBase() { return NaturePainter::cobblestone(false); }
}  // namespace

// The wood number goes into the seed as well as the ramp, so wood types differ in grain and seam
// positions, not just in colour.
Image BlockPainter::planks(int wood) { return boards(600 + wood, plankRamp(wood), 4); }

Image BlockPainter::sandstone(int face) {
    const Ramp ramp = {Rgba::hex(0xcdbf88), Rgba::hex(0xd8ca94), Rgba::hex(0xe0d3a0), Rgba::hex(0xe8dcab)};
    // The face number is part of the seed, so the faces do not repeat the same speckle. The switch
    // then draws over this shared base.
    Image img = PixelArt::noise(610 + face, ramp, 4, 0.5);
    const Rgba line = Rgba::hex(0xb3a570);
    const Rgba light = Rgba::hex(0xf0e6bc);
    switch (face) {
        case 0:  // layered side: a capped top band, fine strata, a rough base
            for (int x = 0; x < T; ++x) {
                img.set(x, 3, line);
                img.set(x, 4, light);
                // Leaving out every third pixel (x = 1, 4, 7 and so on) breaks this line up, so it
                // looks fainter than the solid ones on rows 3 and 12.
                if (x % 3 != 1) img.set(x, 9, line);
                img.set(x, 12, line);
                if (PixelArt::grain(613, x, 0) > 0.5) img.set(x, 13, line.scaled(0.95));
            }
            break;
        case 1:  // carved: bands with a stepped motif in the middle
            for (int x = 0; x < T; ++x) {
                img.set(x, 2, line);
                img.set(x, 13, line);
                img.set(x, 3, light);
            }
            // The motif is 4 pixels wide and the step is 4, so the copies starting at x = 1, 5, 9
            // and 13 join into one continuous frieze.
            for (int x = 1; x < T; x += 4) {
                Sprite::stamp(img, x, 5, {"###.", "#...", "#.##", "#..#", "####"},
                              {{'#', line.scaled(0.9)}});
            }
            break;
        case 2:  // smooth: just a thin border band top and bottom
            for (int x = 0; x < T; ++x) {
                img.set(x, 0, light);
                img.set(x, 15, line);
            }
            break;
        case 3:  // top: smooth slab with a faint border
            PixelArt::rim(img, 0, 0, T, T, 1.04, 0.93);
            break;
        default:  // bottom: rough, speckled
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x)
                    if (PixelArt::grain(617, x, y) > 0.85) img.set(x, y, line);
            break;
    }
    return img;
}

Image BlockPainter::bed(int part) {
    const Rgba red = Rgba::hex(0xa8252a);
    const Rgba redDark = Rgba::hex(0x7e1a1f);
    const Rgba redLight = Rgba::hex(0xc8393c);
    const Rgba white = Rgba::hex(0xe8e4dc);
    const Rgba whiteShade = Rgba::hex(0xc8c2b8);
    const Image wood = planks(0);
    Image img(T, T);
    // The part number packs two choices: parts 0 to 2 are the foot half and 3 and up the head
    // half, while the remainder picks the face. Part 4, for example, is the head half (4 >= 3)
    // seen from the end (4 % 3 = 1).
    const bool head = part >= 3;
    const int kind = part % 3;  // 0 top, 1 end, 2 long side
    if (kind == 0) {
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const bool edge = x == 0 || x == 15;
                Rgba c = PixelArt::grain(640, x, y) > 0.8 ? redLight : red;
                if (edge) c = redDark;
                img.set(x, y, c);
            }
        if (head) {
            // Pillow on the head end, blanket folded back.
            for (int y = 1; y < 8; ++y)
                for (int x = 2; x < 14; ++x) img.set(x, y, (y == 7 || x == 13) ? whiteShade : white);
            // The light row directly above the dark one makes the blanket look like a folded edge
            // with a shadow under it. Both rows run the full width and replace the dark side edges
            // there.
            for (int x = 0; x < T; ++x) img.set(x, 10, redLight);
            for (int x = 0; x < T; ++x) img.set(x, 11, redDark);
        } else {
            // The foot half closes the blanket with a dark hem on its last row. The head half has
            // none, so the blanket runs on where the two halves meet.
            for (int x = 0; x < T; ++x) img.set(x, 15, redDark);
        }
    } else {
        // Sides show rows 7-15: blanket, frame, then legs with shadow between
        // them (opaque: the bed is drawn without the alpha test).
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                Rgba c;
                if (y <= 9) c = y == 7 ? redLight : red;
                else if (y <= 12) c = wood.at(x, y);
                else c = Rgba::hex(0x2a1e12);
                img.set(x, y, c);
            }
        if (head && kind == 2) {
            // The pillow shows on the long side as a white strip over x = 0 to 6, with a shaded
            // row under it, so this texture has a definite pillow end and is not symmetrical.
            for (int x = 0; x < 7; ++x) img.set(x, 7, white);
            for (int x = 0; x < 7; ++x) img.set(x, 8, whiteShade);
        }
        if (head && kind == 1) {
            for (int x = 1; x < 15; ++x) img.set(x, 7, white);
        }
        // The legs go on after the dark underside was filled, three pixels wide at each end. They
        // reuse the plank pixels at the same position, darkened, so the grain carries on down from
        // the frame.
        for (int y = 13; y < T; ++y)
            for (int x : {0, 1, 2, 13, 14, 15}) img.set(x, y, wood.at(x, y).scaled(0.8));
        // Darkening the lowest frame row separates the frame from the legs and the shadow beneath
        // it.
        for (int x = 0; x < T; ++x) img.set(x, 12, wood.at(x, 12).scaled(0.75));
    }
    return img;
}

Image BlockPainter::glass() {
    Image img(T, T);
    const Rgba frame = Rgba::hex(0xdbeef2);
    const Rgba frameShade = Rgba::hex(0xa8c6cc);
    // The four edges share corner pixels, so the write order decides them. The last pass sets (15,
    // 0) and (0, 15) to the light colour after the first pass had shaded them, which leaves only
    // the bottom-right corner dark.
    for (int i = 0; i < T; ++i) {
        img.set(i, 0, frame);
        img.set(0, i, frame);
        img.set(i, 15, frameShade);
        img.set(15, i, frameShade);
    }
    // Glints on the frame corners; the pane itself stays clear.
    img.set(1, 0, Rgba::hex(0xffffff));
    img.set(0, 1, Rgba::hex(0xffffff));
    img.set(2, 0, Rgba::hex(0xffffff));
    return img;
}

Image BlockPainter::glassPaneEdge() {
    Image img(T, T);
    // Just the two middle columns are painted, a light one beside a darker one, which gives the
    // thin edge a lit and a shaded half.
    for (int y = 0; y < T; ++y) {
        img.set(7, y, Rgba::hex(0xdbeef2));
        img.set(8, y, Rgba::hex(0xa8c6cc));
    }
    return img;
}

Image BlockPainter::metalBlock(int kind) {
    static const Ramp ramps[5] = {
        {Rgba::hex(0xc59a1c), Rgba::hex(0xe6bd2c), Rgba::hex(0xf8d842), Rgba::hex(0xfff09a)},
        {Rgba::hex(0xb4b4b4), Rgba::hex(0xcacaca), Rgba::hex(0xdcdcdc), Rgba::hex(0xf2f2f2)},
        {Rgba::hex(0x2fb5ac), Rgba::hex(0x4cd2c9), Rgba::hex(0x74e8df), Rgba::hex(0xc2fcf6)},
        {Rgba::hex(0x1c3788), Rgba::hex(0x2546a4), Rgba::hex(0x2f56bc), Rgba::hex(0x4b72d4)},
        {Rgba::hex(0x121212), Rgba::hex(0x1c1c1c), Rgba::hex(0x262626), Rgba::hex(0x3a3a3a)},
    };
    // The kind is used as an index without a check, so it must be 0 to 4. Each ramp needs four
    // entries, because the border and sheen below read ramp[0] to ramp[3] by position.
    const Ramp& ramp = ramps[kind];
    // Polished metals use just the two middle tones at low contrast, which leaves the darkest and
    // lightest free to stand out as border and sheen. Kinds 3 and 4 replace this base below with
    // the full ramp.
    Image img = PixelArt::noise(650 + kind, {ramp[1], ramp[2]}, 2, 0.3);
    if (kind == 3 || kind == 4) {
        // Stone-like blocks: mottled, with small flecks.
        img = PixelArt::noise(650 + kind, ramp, 4, 0.8);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (PixelArt::grain(655 + kind, x, y) > 0.95) img.set(x, y, ramp.back());
    } else {
        // Polished blocks: a highlight band and a diagonal sheen.
        for (int i = 0; i < 6; ++i) {
            img.set(3 + i, 10 - i, ramp[3]);
            img.set(4 + i, 10 - i, ramp[3]);
        }
        for (int i = 0; i < 3; ++i) img.set(10 + i, 13 - i, ramp[3]);
    }
    // The bevel comes last so that neither flecks nor sheen cut into the edge. As the loop ends on
    // i = 15, the top-right and bottom-left corners finish in the highlight colour.
    for (int i = 0; i < T; ++i) {
        img.set(i, 0, ramp[3]);
        img.set(0, i, ramp[3]);
        img.set(i, 15, ramp[0]);
        img.set(15, i, ramp[0]);
    }
    return img;
}

Image BlockPainter::wool(int colour) {
    // The colour must be 0 to 15, as the table is read without a range check.
    const Rgba base = kWool[colour];
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Soft knitted fibres: diagonal rows with a little noise.
            const double f = PixelArt::field(700, x, y, 4, 2);
            // Two crossing sets of diagonals form the stitch, one darker and one lighter. Where
            // both meet, as at (2, 2), the dark one wins because it is tested first. The
            // difference x - y can be negative, and & 3 still gives 0 for multiples of 4: (1, 5)
            // gives -4 and counts as a light stitch.
            const double stitch = ((x + y) % 4 == 0) ? -0.06 : (((x - y) & 3) == 0 ? 0.04 : 0.0);
            const double g = (PixelArt::grain(701, x, y) - 0.5) * 0.08;
            // With samples between 0 and 1 the factor stays between about 0.78 and 1.16, so the
            // shading varies gently around the base colour.
            img.set(x, y, base.scaled(0.88 + f * 0.2 + stitch + g));
        }
    return img;
}

Image BlockPainter::stoneSlab(bool side) {
    // Both views start from the same seed, so the top and the side share one speckle and differ
    // only in their edging.
    Image img = smoothStone(720);
    const Rgba edge = Rgba::hex(0x7d7d7d);
    const Rgba light = Rgba::hex(0xbababa);
    if (!side) {
        img.frameRect(0, 0, T, T, edge);
        for (int i = 1; i < 15; ++i) {
            img.set(i, 1, light);
            img.set(1, i, light);
        }
        return img;
    }
    // The side is drawn as two stacked slabs, at rows 0 to 7 and 8 to 15. Each half has its own
    // outline and highlight, so either one looks complete by itself.
    for (int half = 0; half < 2; ++half) {
        const int top = half * 8;
        img.frameRect(0, top, T, 8, edge);
        for (int i = 1; i < 15; ++i) img.set(i, top + 1, light);
    }
    return img;
}

Image BlockPainter::brick() {
    const Ramp ramp = {Rgba::hex(0x8a3a2a), Rgba::hex(0x9a4432), Rgba::hex(0xa84d39), Rgba::hex(0xb65a44)};
    Image img = masonry(730, ramp, Rgba::hex(0xb7ada2), 8, 4);
    // The rows tested here are the flat mortar joints that masonry() left for a brick height of 4.
    // Changing that height means changing this test as well, or the darker specks would land on
    // the bricks.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (y % 4 == 3 && PixelArt::grain(731, x, y) > 0.7) img.set(x, y, Rgba::hex(0x9c9288));
    return img;
}

Image BlockPainter::netherBrick() {
    const Ramp ramp = {Rgba::hex(0x2c1418), Rgba::hex(0x38191e), Rgba::hex(0x441f25), Rgba::hex(0x50262c)};
    return masonry(735, ramp, Rgba::hex(0x1a0b0e), 8, 4);
}

Image BlockPainter::tnt(int face) {
    const Rgba red = Rgba::hex(0xc2301f);
    const Rgba redDark = Rgba::hex(0x8e2216);
    const Rgba white = Rgba::hex(0xe8e8e2);
    const Rgba ink = Rgba::hex(0x1e1e1e);
    Image img(T, T);
    if (face == 0) {
        // Bundled sticks with a paper label band.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) img.set(x, y, (x % 4 == 3) ? redDark : (x % 4 == 0 ? red.scaled(1.12) : red));
        for (int y = 5; y < 11; ++y)
            for (int x = 0; x < T; ++x) img.set(x, y, white);
        for (int x = 0; x < T; ++x) {
            img.set(x, 4, Rgba::hex(0x9a9a94));
            img.set(x, 11, Rgba::hex(0x9a9a94));
        }
        // The lettering goes on after the label because it would otherwise be covered. It is 11
        // pixels wide from x = 2 and fills rows 6 to 9, inside the white band on rows 5 to 10.
        Sprite::stamp(img, 2, 6, {"###.#..#.###", ".#..##.#..#.", ".#..#.##..#.", ".#..#..#..#."}, {{'#', ink}});
    } else {
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) img.set(x, y, red);
        // Stick ends: a grid of rings.
        for (int cy = 0; cy < 4; ++cy)
            for (int cx = 0; cx < 4; ++cx) {
                const int x = cx * 4;
                const int y = cy * 4;
                img.frameRect(x, y, 4, 4, redDark);
                img.set(x + 1, y + 1, red.scaled(1.15));
            }
        if (face == 1) {
            Sprite::stamp(img, 6, 5, {".##.", "#..#", "#..#", ".##."}, {{'#', Rgba::hex(0x6a6a66)}});
            // These four pixels fill the hollow middle of the ring stamped just above, alternating
            // dark and light like a twisted fuse.
            img.set(7, 6, Rgba::hex(0x3a3a36));
            img.set(8, 7, Rgba::hex(0x3a3a36));
            img.set(8, 6, Rgba::hex(0x8a8a86));
            img.set(7, 7, Rgba::hex(0x8a8a86));
        } else {
            // The remaining face is the same grid of stick ends, darkened as a whole instead of
            // drawn separately.
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) img.set(x, y, img.at(x, y).scaled(0.8));
        }
    }
    return img;
}

Image BlockPainter::bookshelf() {
    Image img = planks(0);
    static const Rgba spines[7] = {Rgba::hex(0x7a2a22), Rgba::hex(0x2a4a7a), Rgba::hex(0x3a6a2a), Rgba::hex(0x8a6a22),
                                   Rgba::hex(0x5a2a6a), Rgba::hex(0x6a3a1a), Rgba::hex(0x2a5a5a)};
    for (int shelf = 0; shelf < 2; ++shelf) {
        // The shelves start at rows 1 and 9. Each takes six rows of books and one board, at row 7
        // or row 15, and the plank base shows through on row 0, row 8 and the two side columns.
        const int top = 1 + shelf * 8;
        for (int x = 1; x < 15; ++x) {
            // Halving x makes a book two pixels wide, and shelf * 3 shifts the colour sequence so
            // that the two rows do not match. At x = 6 the upper shelf uses spine 3 and the lower
            // one spine 6.
            const int book = x / 2 + shelf * 3;
            const Rgba c = spines[book % 7];
            // The height is 5 or 6 rows for samples below 1. Sampling by x / 2 gives both columns
            // of a book the same height.
            const int height = 5 + static_cast<int>(PixelArt::grain(760 + shelf, x / 2, 0) * 2);
            for (int y = top; y < top + 6; ++y) {
                // Rows above a shorter book show the dark back of the shelf. The odd column of a
                // book is darkened, which rounds the spine and separates it from its neighbour.
                Rgba p = (y < top + 6 - height) ? Rgba::hex(0x3a2814) : (x % 2 == 0 ? c : c.scaled(0.8));
                // The second row of each book becomes a pale title band, as long as the colour
                // there is bright enough. A book of height 5 on the upper shelf starts on row 2
                // and has its band on row 3.
                if (y == top + 6 - height + 1 && p.luma() > 40) p = Rgba::hex(0xc8b070);
                img.set(x, y, p);
            }
        }
        for (int x = 0; x < T; ++x) img.set(x, top + 6, Rgba::hex(0x5c4426));
    }
    return img;
}

Image BlockPainter::craftingTable(int face) {
    Image img = planks(0);
    const Rgba dark = Rgba::hex(0x5a3e20);
    const Rgba top = Rgba::hex(0xb38a50);
    if (face == 0) {
        // The plank base is replaced here by one full-height board, so no joints run through the
        // crafting grid.
        img = boards(770, {Rgba::hex(0xa07a44), Rgba::hex(0xac854c), Rgba::hex(0xb89055), Rgba::hex(0xc49c5e)}, 16);
        img.frameRect(0, 0, T, T, dark);
        img.frameRect(1, 1, 14, 14, Rgba::hex(0x8a6a3e));
        // Lines at 5 and 10 split the inside into a 3 by 3 grid. The outer cells are three pixels
        // wide and the middle ones four, since twelve inner pixels less two lines cannot be shared
        // evenly.
        for (int i = 2; i < 14; ++i) {
            img.set(i, 5, dark);
            img.set(i, 10, dark);
            img.set(5, i, dark);
            img.set(10, i, dark);
        }
        return img;
    }
    for (int x = 0; x < T; ++x) {
        img.set(x, 0, top);
        img.set(x, 1, top.scaled(0.85));
        img.set(x, 2, dark);
    }
    const Rgba iron = Rgba::hex(0xb0b0b0);
    const Rgba ironDark = Rgba::hex(0x6e6e6e);
    const Rgba handle = Rgba::hex(0x6a4a26);
    if (face == 1) {
        // A saw and a hammer hanging on the side.
        Sprite::stamp(img, 2, 4, {"h.....", "hiiii.", "hiiiii", "h.....", "h....."},
                      {{'h', handle}, {'i', iron}});
        // Dark pixels at x = 3, 5 and 7, just under the blade, become the saw teeth.
        for (int i = 0; i < 5; i += 2) img.set(3 + i, 7, ironDark);
        Sprite::stamp(img, 10, 4, {"iii", "iii", ".h.", ".h.", ".h.", ".h.", ".h."}, {{'h', handle}, {'i', iron}});
    } else {
        // Shears and a pair of pliers.
        Sprite::stamp(img, 3, 4, {"i...i", ".i.i.", "..i..", ".h.h.", "h...h", "h...h"},
                      {{'h', handle}, {'i', iron}});
        Sprite::stamp(img, 10, 4, {"ii.", "ii.", ".h.", ".h.", ".hh", ".h."}, {{'h', handle}, {'i', ironDark}});
    }
    for (int x = 0; x < T; ++x) img.set(x, 15, dark);
    return img;
}

Image BlockPainter::furnace(int face) {
    const Ramp ramp = {Rgba::hex(0x5c5c5c), Rgba::hex(0x6a6a6a), Rgba::hex(0x787878), Rgba::hex(0x868686)};
    Image img = PixelArt::noise(780, ramp, 4, 0.6);
    PixelArt::rim(img, 0, 0, T, T, 1.25, 0.7);
    // Face 3 is the top and face 2 a plain side. What is left is the front, where face 1 adds
    // flames to the mouth and other values leave it dark.
    if (face == 3) {
        img.frameRect(3, 3, 10, 10, Rgba::hex(0x555555));
        return img;
    }
    if (face == 2) {
        for (int x = 1; x < 15; ++x) img.set(x, 5, Rgba::hex(0x555555));
        return img;
    }
    // Front: a grate on top, the fire mouth below.
    for (int x = 3; x < 13; x += 2) {
        img.set(x, 3, Rgba::hex(0x383838));
        img.set(x, 4, Rgba::hex(0x383838));
    }
    // The mouth is filled before its surround and lintel are drawn, and the flames come last, so
    // the fire sits on top of the dark opening.
    img.fillRect(3, 8, 10, 6, Rgba::hex(0x1c1c1c));
    img.frameRect(2, 7, 12, 8, Rgba::hex(0x4a4a4a));
    for (int x = 3; x < 13; ++x) img.set(x, 7, Rgba::hex(0x9a9a9a));
    if (face == 1) {
        Sprite::stamp(img, 3, 8,
                      {"...y......", "..yo...y..", ".yoo..yo..", ".oro.yoo.y", "orrroorrooy", "rrrrrrrrrr"},
                      {{'y', Rgba::hex(0xffe066)}, {'o', Rgba::hex(0xff9a22)}, {'r', Rgba::hex(0xd8401a)}});
    }
    return img;
}

Image BlockPainter::door(bool iron, bool upper) {
    Image img;
    const Rgba frame = iron ? Rgba::hex(0x8a8a8a) : Rgba::hex(0x6a4a26);
    if (iron) {
        const Ramp ramp = {Rgba::hex(0xb8b8b8), Rgba::hex(0xc6c6c6), Rgba::hex(0xd2d2d2)};
        // The bool counts as 0 or 1 here, which gives the two halves of an iron door different
        // noise.
        img = PixelArt::noise(790 + upper, ramp, 2, 0.3);
    } else {
        img = Image(T, T);
        // One board the full height of the tile avoids joints across the grain. Its own joint lies
        // on row 15, becomes column 15 once turned, and is then hidden by the door frame.
        const Image wood = boards(791, plankRamp(0), 16);
        // Vertical boards.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) img.set(x, y, wood.at(y, x));
        for (int y = 0; y < T; ++y) {
            img.set(5, y, frame);
            img.set(10, y, frame);
        }
    }
    for (int i = 0; i < T; ++i) {
        img.set(0, i, frame);
        img.set(15, i, frame);
    }
    // The upper half gets a bar on row 0 and the lower half one on row 15. Neither has a bar where
    // they meet, so the stacked halves read as one door.
    if (upper) {
        for (int x = 0; x < T; ++x) img.set(x, 0, frame);
        // Window: four panes, see-through.
        for (int y = 3; y < 10; ++y)
            for (int x = 3; x < 13; ++x) img.set(x, y, (x == 7 || x == 8 || y == 6) ? frame : Rgba{});
        img.frameRect(2, 2, 12, 9, frame);
    } else {
        for (int x = 0; x < T; ++x) img.set(x, 15, frame);
        img.frameRect(3, 3, 10, 9, frame.scaled(0.85));
        // Handle.
        img.set(12, 1, iron ? Rgba::hex(0x5a5a5a) : Rgba::hex(0xb0b0b0));
        img.set(12, 2, iron ? Rgba::hex(0x5a5a5a) : Rgba::hex(0x808080));
        if (iron)
            for (int y = 4; y < 11; y += 3)
                for (int x = 4; x < 12; x += 3) img.set(x, y, Rgba::hex(0x9a9a9a));
    }
    return img;
}

Image BlockPainter::trapdoor() {
    const Image wood = planks(0);
    Image img(T, T);
    const Rgba frame = Rgba::hex(0x5e4222);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) img.set(x, y, wood.at(x, y));
    img.frameRect(0, 0, T, T, frame);
    img.frameRect(1, 1, 14, 14, frame.scaled(1.2));
    // Four square holes.
    for (int cy = 0; cy < 2; ++cy)
        for (int cx = 0; cx < 2; ++cx) img.fillRect(3 + cx * 6, 3 + cy * 6, 4, 4, Rgba{});
    for (int i = 2; i < 14; ++i) {
        img.set(i, 7, frame);
        img.set(i, 8, frame.scaled(1.2));
        img.set(7, i, frame);
        img.set(8, i, frame.scaled(1.2));
    }
    return img;
}

Image BlockPainter::ladder() {
    Image img(T, T);
    const Rgba rail = Rgba::hex(0x7a5a32);
    const Rgba railDark = Rgba::hex(0x5a3e20);
    const Rgba rung = Rgba::hex(0x9c7646);
    for (int y = 0; y < T; ++y) {
        img.set(2, y, rail);
        img.set(3, y, railDark);
        img.set(12, y, rail);
        img.set(13, y, railDark);
    }
    for (int r = 0; r < 4; ++r) {
        // Rungs lie on rows 1, 5, 9 and 13. The spacing divides the tile height evenly, so ladders
        // stacked on one another keep a constant step.
        const int y = 1 + r * 4;
        for (int x = 2; x < 14; ++x) {
            // Rungs are painted after the rails and from rail to rail, so they appear to pass in
            // front.
            img.set(x, y, rung);
            img.set(x, y + 1, railDark);
        }
    }
    return img;
}

Image BlockPainter::rail(int kind) {
    Image img(T, T);
    const Rgba sleeper = Rgba::hex(0x6e5030);
    const Rgba sleeperDark = Rgba::hex(0x4e3820);
    const Rgba steel = kind == 2 ? Rgba::hex(0xe0b830) : Rgba::hex(0xa8a8a8);
    const Rgba steelDark = kind == 2 ? Rgba::hex(0x9a7a18) : Rgba::hex(0x686868);
    if (kind == 1) {
        // Quarter turn from the bottom edge to the right edge.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                // Distances are measured from pixel centres to the bottom-right corner of the
                // tile, which is the centre of the turn. In the bottom row, x = 3 lies about 12.5
                // away and x = 12 about 3.5 away, and both fall on a steel ring.
                const double dx = x + 0.5 - 16.0;
                const double dy = y + 0.5 - 16.0;
                const double r = std::sqrt(dx * dx + dy * dy);
                // Both offsets are negative inside the tile, so flipping their signs gives an
                // angle from just above 0 at the bottom edge to just under a quarter turn at the
                // right edge.
                const double angle = std::atan2(-dy, -dx);
                const int tie = static_cast<int>(angle / (3.14159265 / 2) * 5.0);
                // The quarter turn is divided into five steps, and a sleeper covers the part of a
                // step where the fraction is below 0.55. The 0.2 offset moves the pattern so that
                // a sleeper is already under way at the bottom edge. The radius limits give the
                // sleepers their length on either side of the rails.
                if (r > 1.5 && r < 14.5 && std::fmod(angle * 5.0 / (3.14159265 / 2) + 0.2, 1.0) < 0.55 && tie < 5)
                    img.set(x, y, ((x + y) % 3 == 0) ? sleeperDark : sleeper);
                // The rails are tested after the sleepers, so steel covers wood where they cross.
                // The thinner dark ring just outside each one gives it a shaded side.
                if ((r >= 3.0 && r < 4.0) || (r >= 12.0 && r < 13.0)) img.set(x, y, steel);
                if ((r >= 4.0 && r < 4.6) || (r >= 13.0 && r < 13.6)) img.set(x, y, steelDark);
            }
        return img;
    }
    for (int t = 0; t < 4; ++t) {
        const int y = t * 4 + 1;
        for (int x = 1; x < 15; ++x) {
            img.set(x, y, sleeper);
            img.set(x, y + 1, sleeperDark);
        }
    }
    for (int y = 0; y < T; ++y) {
        img.set(3, y, steel);
        img.set(4, y, steelDark);
        img.set(11, y, steel);
        img.set(12, y, steelDark);
        // The inlay is drawn on even rows only, which gives a dashed strip between the rails.
        if (kind == 2 && y % 2 == 0) {
            // Glowing inlay between the rails.
            img.set(7, y, Rgba::hex(0xff3a2a));
            img.set(8, y, Rgba::hex(0xc81e1e));
        }
    }
    return img;
}

Image BlockPainter::web() {
    Image img(T, T);
    const Rgba strand = Rgba::hex(0xdcdcdc);
    for (int i = 0; i < T; ++i) {
        img.set(i, i, strand);
        img.set(15 - i, i, strand);
        img.set(7, i, strand);
        img.set(i, 8, strand);
    }
    for (int r : {3, 6}) {
        for (int i = -r; i <= r; ++i) {
            // The middle of each side is pulled one pixel towards the centre, so the rings look
            // like hanging threads. Integer division makes this a single pixel for radius 3 (only
            // i = 0) and five pixels for radius 6 (i = -2 to 2).
            const int sag = (std::abs(i) < r / 2) ? 1 : 0;
            img.set(7 + i, 8 - r + sag, strand);
            img.set(7 + i, 8 + r - sag, strand);
            img.set(7 - r + sag, 8 + i, strand);
            img.set(7 + r - sag, 8 + i, strand);
        }
    }
    return img;
}

Image BlockPainter::stoneBricks(int kind) {
    const Ramp ramp = {Rgba::hex(0x6e6e6e), Rgba::hex(0x787878), Rgba::hex(0x828282), Rgba::hex(0x8c8c8c)};
    const Rgba mortar = Rgba::hex(0x4c4c4c);
    Image img(T, T, mortar);
    // The chiselled variant shares just the ramp with the others. It replaces the mortar base and
    // returns before any courses are drawn.
    if (kind == 3) {
        img = PixelArt::noise(800, ramp, 2, 0.4);
        PixelArt::rim(img, 0, 0, T, T, 1.2, 0.65);
        // The bright and dark factors are the other way round from the outer rim, so the inner
        // square reads as sunken.
        PixelArt::rim(img, 3, 3, 10, 10, 0.7, 1.2);
        for (int y = 5; y < 11; ++y)
            for (int x = 5; x < 11; ++x)
                if ((x + y) % 2 == 0) img.set(x, y, Rgba::hex(0x6a6a6a));
        img.frameRect(6, 6, 4, 4, Rgba::hex(0x5a5a5a));
        return img;
    }
    // Two courses of long blocks, each with a lit top edge.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int row = y / 8;
            // The second course is shifted by half a block. Its upright gap therefore falls at x =
            // 7, while the first course has its gap at x = 15.
            const int xs = (x + row * 8) % T;
            if (y % 8 == 7 || xs % 16 == 15) continue;
            double t = 0.3 + PixelArt::grain(801, x, y) * 0.5;
            // The first row and first column of each block ignore the grain and take nearly the
            // lightest tone, as a lit bevel.
            if (y % 8 == 0 || xs % 16 == 0) t = 0.95;
            img.set(x, y, PixelArt::pick(ramp, t));
        }
    if (kind == 1) {
        // Moss grows in patches where the broad noise is high, and also on about half of the
        // mortar. The mortar test compares exact colours, so it relies on the gaps still having
        // their original fill. Each pixel is read before it is overwritten and not visited again,
        // so new moss does not affect the test.
        const Ramp moss = {Rgba::hex(0x3f5f2a), Rgba::hex(0x4f7334), Rgba::hex(0x5f8a3c)};
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (PixelArt::field(805, x, y, 4, 2) > 0.57 || (img.at(x, y) == mortar && PixelArt::grain(806, x, y) > 0.5))
                    img.set(x, y, PixelArt::pick(moss, PixelArt::grain(807, x, y)));
    }
    if (kind == 2) {
        const Rgba crack = Rgba::hex(0x3a3a3a);
        // Connected segments share end points, such as (5, 4) and (9, 11), so each crack bends
        // without a break. The cracks go on last to cross both blocks and mortar.
        img.line(2, 0, 5, 4, crack);
        img.line(5, 4, 4, 6, crack);
        img.line(11, 8, 9, 11, crack);
        img.line(9, 11, 12, 15, crack);
        img.line(14, 2, 12, 5, crack);
    }
    return img;
}

Image BlockPainter::ironBars() {
    Image img(T, T);
    const Rgba light = Rgba::hex(0xc0c0c0);
    const Rgba dark = Rgba::hex(0x6a6a6a);
    for (int y = 0; y < T; ++y)
        for (int bar = 0; bar < 4; ++bar) {
            img.set(bar * 4 + 1, y, light);
            img.set(bar * 4 + 2, y, dark);
        }
    // The cross bars are drawn after the uprights and so lie in front of them.
    for (int x = 0; x < T; ++x) {
        img.set(x, 2, light);
        img.set(x, 3, dark);
        img.set(x, 12, light);
        img.set(x, 13, dark);
    }
    return img;
}

Image BlockPainter::melon(bool top) {
    const Rgba dark = Rgba::hex(0x4a6e14);
    const Rgba mid = Rgba::hex(0x6a9420);
    const Rgba light = Rgba::hex(0x8ab22e);
    Image img(T, T);
    if (!top) {
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                // The noise shifts the stripe pattern by one pixel in places, so the edges of the
                // stripes waver instead of running straight.
                const int band = (x + static_cast<int>(PixelArt::field(810, x, y, 4, 1) * 2.0)) % 4;
                img.set(x, y, band == 0 ? dark : (band == 3 ? light : mid));
            }
        return img;
    }
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The centre is at 7.5 because an even-sized tile has its middle between two pixels.
            const double a = std::atan2(y - 7.5, x - 7.5);
            // The full circle is cut into 12 sectors, in three colours that repeat four times.
            // Adding 0.5 centres a sector on the left-hand side, where the angle jumps: values
            // near 0 give sector 0, values near 12 give sector 12, and both come out as dark, so
            // no seam shows.
            const int band = static_cast<int>((a + 3.14159265) / (2 * 3.14159265) * 12 + 0.5) % 3;
            img.set(x, y, band == 0 ? dark : (band == 1 ? mid : light));
        }
    img.fillRect(7, 7, 2, 2, Rgba::hex(0x5a4a22));
    return img;
}

Image BlockPainter::pumpkin(int face) {
    const Rgba rib = Rgba::hex(0xb8600a);
    const Rgba body = Rgba::hex(0xe08a1a);
    const Rgba light = Rgba::hex(0xf0a030);
    Image img(T, T);
    if (face == 0) {
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const double a = std::atan2(y - 7.5, x - 7.5);
                // Sixteen sectors in a cycle of four give four ribs around the stem. The stem is
                // stamped afterwards and hides the cramped middle where the sectors meet.
                const int band = static_cast<int>((a + 3.14159265) / (2 * 3.14159265) * 16) % 4;
                img.set(x, y, band == 0 ? rib : (band == 2 ? light : body));
            }
        Sprite::stamp(img, 6, 6, {".ss.", "sSSs", "sSSs", ".ss."}, {{'s', Rgba::hex(0x6a5a22)}, {'S', Rgba::hex(0x8a7a32)}});
        return img;
    }
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int b = x % 4;
            Rgba c = b == 0 ? rib : (b == 2 ? light : body);
            if (y == 0 || y == 15) c = c.scaled(0.85);
            img.set(x, y, c);
        }
    // Face 1 stays a plain ribbed side. Faces 2 and 3 share one carved outline and differ only in
    // colour, dark for the hollow one and yellow for the glowing one.
    if (face >= 2) {
        const Rgba hole = face == 3 ? Rgba::hex(0xffd84a) : Rgba::hex(0x3a1e04);
        const Rgba holeEdge = face == 3 ? Rgba::hex(0xffa41e) : Rgba::hex(0x5a3008);
        Sprite::stamp(img, 2, 3,
                      {"..e.......e.", ".eh......he.", "ehhh....hhhe", "............", "............",
                       "e.hhhhhhhh.e", "ehhhhhhhhhhe", ".hh.hhhh.hh.", "..e......e.."},
                      {{'h', hole}, {'e', holeEdge}});
    }
    return img;
}

Image BlockPainter::cake(int face) {
    const Rgba icing = Rgba::hex(0xf4f0ea);
    const Rgba icingShade = Rgba::hex(0xdcd6cc);
    const Rgba sponge = Rgba::hex(0xd8a860);
    const Rgba spongeDark = Rgba::hex(0xb88a48);
    const Rgba jam = Rgba::hex(0xc82a2a);
    const Rgba base = Rgba::hex(0x9a6a3a);
    Image img(T, T);
    switch (face) {
        case 0:
            img.fillRect(0, 0, T, T, icing);
            PixelArt::rim(img, 0, 0, T, T, 1.0, 0.9);
            // For samples below 1 the spots land between 1 and 13 on both axes, clear of the
            // border. Two may fall on the same pixel, so nine is the most that can show.
            for (int i = 0; i < 9; ++i) {
                const int x = 1 + static_cast<int>(PixelArt::grain(830, i, 0) * 13);
                const int y = 1 + static_cast<int>(PixelArt::grain(831, i, 0) * 13);
                img.set(x, y, jam);
            }
            break;
        case 1:
            img = PixelArt::noise(832, {base.scaled(0.9), base, base.scaled(1.1)}, 4, 0.5);
            break;
        case 2:
        case 3:
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) {
                    Rgba c = (PixelArt::grain(833, x, y) > 0.8) ? spongeDark : sponge;
                    // The later tests override the earlier ones. From the top, the layers are
                    // icing on rows 0 to 8, its shaded edge on 9, sponge on 10, jam on 11, sponge
                    // on 12 and 13, and the base on 14 and 15.
                    if (y == 11) c = jam;
                    if (y >= 14) c = base;
                    if (y <= 9) c = y == 9 ? icingShade : icing;
                    img.set(x, y, c);
                }
            if (face == 3) {
                // Drips of icing over the side.
                for (int x = 1; x < 15; ++x)
                    if (PixelArt::grain(834, x, 0) > 0.55) img.set(x, 10, icingShade);
            }
            break;
        // An unknown face returns the tile as it was created, with nothing painted on it.
        default: break;
    }
    return img;
}

Image BlockPainter::cactus(int face) {
    const Rgba dark = Rgba::hex(0x0e5a12);
    const Rgba mid = Rgba::hex(0x1a7a1e);
    const Rgba light = Rgba::hex(0x2c9a2a);
    const Rgba spine = Rgba::hex(0xd8e8a8);
    Image img(T, T);
    // The side leaves columns 0 and 15 unpainted apart from the spines below, which makes the body
    // narrower than the tile.
    if (face == 1) {
        for (int y = 0; y < T; ++y)
            for (int x = 1; x < 15; ++x) {
                const int b = (x - 1) % 4;
                img.set(x, y, b == 0 ? dark : (b == 2 ? light : mid));
            }
        for (int y = 1; y < T; y += 4)
            for (int x = 2; x < 15; x += 4) img.set(x + (y / 4) % 2, y, spine);
        return img;
    }
    img.fillRect(1, 1, 14, 14, face == 0 ? mid : dark);
    img.frameRect(1, 1, 14, 14, dark);
    if (face == 0) {
        img.frameRect(3, 3, 10, 10, light);
        img.frameRect(6, 6, 4, 4, dark);
        img.set(7, 7, spine);
        img.set(8, 8, spine);
    }
    return img;
}

Image BlockPainter::quartz(int face) {
    const Ramp ramp = {Rgba::hex(0xe2dcd2), Rgba::hex(0xe9e4db), Rgba::hex(0xefebe4), Rgba::hex(0xf5f2ec)};
    // The face number is part of the seed, so even faces 0 to 2, which get the same rim, differ
    // slightly in their noise.
    Image img = PixelArt::noise(840 + face, ramp, 2, 0.4);
    const Rgba line = Rgba::hex(0xc8c0b2);
    switch (face) {
        case 0:
        case 1:
        case 2:
            PixelArt::rim(img, 0, 0, T, T, 1.02, 0.92);
            break;
        case 3:
            for (int y = 0; y < T; ++y) {
                img.set(0, y, line);
                img.set(15, y, line);
                img.set(5, y, line);
                img.set(10, y, line);
            }
            break;
        case 4:
            img.frameRect(0, 0, T, T, line);
            img.frameRect(3, 3, 10, 10, line);
            img.frameRect(6, 6, 4, 4, line);
            break;
        case 5:
            img.frameRect(0, 0, T, T, line);
            for (int x = 0; x < T; ++x) {
                img.set(x, 3, line);
                img.set(x, 12, line);
            }
            Sprite::stamp(img, 3, 5, {"##..##..##", "#.##..##.#", "#.##..##.#", "##..##..##"}, {{'#', line}});
            break;
        default:
            img.frameRect(0, 0, T, T, line);
            img.frameRect(2, 2, 12, 12, line);
            Sprite::stamp(img, 5, 5, {"##..##", "#.##.#", ".####.", ".####.", "#.##.#", "##..##"}, {{'#', line}});
            break;
    }
    return img;
}

Image BlockPainter::hay(bool side) {
    const Ramp ramp = {Rgba::hex(0xa08414), Rgba::hex(0xbc9c1e), Rgba::hex(0xd4b22a), Rgba::hex(0xe4c43a)};
    const Rgba band = Rgba::hex(0x7a3a1a);
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // On the side, three rows share one sample, which gives short upright straws. On the
            // end, some diagonal neighbours share a sample: (2, 4) and (3, 5) both read position
            // (3, -2), so the ends show slanting flecks.
            const double g = side ? PixelArt::grain(850, x, y / 3) : PixelArt::grain(851, x / 2 + y / 2, x - y);
            img.set(x, y, PixelArt::pick(ramp, g));
        }
    if (side) {
        for (int x = 0; x < T; ++x) {
            img.set(x, 3, band);
            img.set(x, 4, band.scaled(0.8));
            img.set(x, 11, band);
            img.set(x, 12, band.scaled(0.8));
        }
    } else {
        img.frameRect(0, 0, T, T, ramp.front().scaled(0.8));
        for (int i = 0; i < T; ++i) {
            img.set(i, 3, band);
            img.set(i, 12, band);
        }
    }
    return img;
}

Image BlockPainter::stonecutter(int face) {
    Image img = cobbleStoneBase();
    const Rgba steel = Rgba::hex(0xc8c8c8);
    const Rgba steelDark = Rgba::hex(0x7a7a7a);
    if (face == 2) {
        // The top drops the cobblestone base for smooth stone, then sets a blade line down the
        // middle between two dark end pieces.
        img = smoothStone(860);
        PixelArt::rim(img, 0, 0, T, T, 1.1, 0.7);
        for (int y = 2; y < 14; ++y) {
            img.set(7, y, steel);
            img.set(8, y, steelDark);
        }
        for (int x = 4; x < 12; ++x) img.set(x, 1, steelDark);
        for (int x = 4; x < 12; ++x) img.set(x, 14, steelDark);
        return img;
    }
    // Face 3 keeps the bare cobblestone. This has to come before the steel trim, which belongs to
    // the sides only.
    if (face == 3) return img;
    for (int x = 0; x < T; ++x) {
        img.set(x, 0, steel);
        img.set(x, 1, steelDark);
    }
    if (face == 0) {
        // A round blade showing through a slot.
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x) {
                const double d = std::hypot(x - 7.5, y - 7.5);
                // The distance from the middle picks the part: below 1.5 is the hub, above 4.2 the
                // bright cutting edge, and between them the plain disc. Pixels at 5 or more keep
                // the stone.
                if (d < 5.0) img.set(x, y, d < 1.5 ? steelDark : (d > 4.2 ? Rgba::hex(0xe8e8e8) : steel));
            }
    } else {
        img.fillRect(3, 6, 10, 4, Rgba::hex(0x2a2a2a));
        img.frameRect(2, 5, 12, 6, steelDark);
    }
    return img;
}

Image BlockPainter::reactorCore(int stage) {
    // The stage indexes this table directly, so it must be 0, 1 or 2. Stage 2 also switches the
    // frame to a darker grey.
    static const Rgba glow[3] = {Rgba::hex(0x4a90b8), Rgba::hex(0xb8f4ff), Rgba::hex(0x2a2a2e)};
    const Rgba frame = stage == 2 ? Rgba::hex(0x3a3a3a) : Rgba::hex(0x8a8a8a);
    Image img(T, T, frame);
    PixelArt::rim(img, 0, 0, T, T, 1.3, 0.6);
    // Cells are 4 pixels apart, but each outline is 6 wide, so neighbours overlap and the drawing
    // order matters. A later cell paints over part of the previous outline and then adds its own,
    // leaving single dark lines at 1, 5, 9 and 14 on both axes.
    for (int cy = 0; cy < 3; ++cy)
        for (int cx = 0; cx < 3; ++cx) {
            const int x = 2 + cx * 4 + (cx > 0 ? 0 : 0);
            const int y = 2 + cy * 4;
            img.fillRect(x, y, 4, 4, glow[stage]);
            img.set(x, y, glow[stage].scaled(stage == 1 ? 1.0 : 1.3));
            img.frameRect(x - 1, y - 1, 6, 6, frame.scaled(0.7));
        }
    return img;
}

Image BlockPainter::missing() {
    Image img(T, T);
    // Squares of 8 pixels make a 2 by 2 checkerboard in two sharply contrasting colours, so the
    // tile is easy to spot.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) img.set(x, y, ((x / 8 + y / 8) % 2 == 0) ? Rgba::hex(0xf800f8) : Rgba::hex(0x101010));
    Sprite::stamp(img, 5, 3, {".####.", "##..##", "....##", "...##.", "..##..", "......", "..##..", "..##.."},
                  {{'#', Rgba::hex(0xffffff)}});
    return img;
}

Image BlockPainter::fire() {
    Image img(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double f = PixelArt::field(870, x, y * 2, 4, 2);
            // Height runs from 0 on the bottom row to about 0.94 on the top row.
            const double h = (15 - y) / 16.0;
            // Height lowers the value, so the flames thin out upwards. On the bottom row v is f +
            // 0.35, which passes the cut-off for any f from 0 up. On the top row it is about f -
            // 0.49, so only noise above roughly 0.64 still shows.
            const double v = f - h * 0.9 + 0.35;
            if (v < 0.15) continue;
            // The value also picks the heat colour: yellow in the strongest parts, then orange,
            // then red at the fringe next to the gaps.
            img.set(x, y, v > 0.55 ? Rgba::hex(0xffe070) : (v > 0.35 ? Rgba::hex(0xff9a20) : Rgba::hex(0xd8401a)));
        }
    return img;
}

Image BlockPainter::chest(int face) {
    const Image wood = boards(880, plankRamp(0), 16);
    const Rgba dark = Rgba::hex(0x3e2a12);
    Image img = wood;
    img.frameRect(0, 0, T, T, dark);
    if (face == 0) {
        img.frameRect(1, 1, 14, 14, Rgba::hex(0x8a6a3e));
        return img;
    }
    // The line under the lid is drawn before the latch, so the latch on rows 4 to 7 lies across
    // it.
    for (int x = 0; x < T; ++x) img.set(x, 5, dark);
    if (face == 2) Sprite::stamp(img, 7, 4, {"gg", "gg", "gG", "gg"}, {{'g', Rgba::hex(0xc8c8c8)}, {'G', Rgba::hex(0x2a2a2a)}});
    return img;
}

Image BlockPainter::crack(int stage) {
    Image img(T, T, Rgba::hex(0xffffff));
    const Rgba ink = Rgba::hex(0x3c3c3c);
    const Rgba inkLight = Rgba::hex(0x8c8c8c);
    // Crack paths grow outwards from the centre one segment per stage.
    struct Seg {
        int x0, y0, x1, y1;
    };
    // The order of the entries sets when each piece of the crack appears, because a stage draws a
    // prefix of this table. Moving an entry changes the stage at which it shows up.
    static const Seg segs[] = {
        {7, 7, 9, 8},   {9, 8, 11, 6},  {7, 7, 5, 9},   {11, 6, 13, 5}, {5, 9, 3, 10},  {9, 8, 10, 11},
        {7, 7, 6, 4},   {6, 4, 4, 2},   {10, 11, 9, 14}, {13, 5, 15, 3}, {3, 10, 1, 13}, {6, 4, 8, 1},
        {11, 6, 13, 9}, {13, 9, 15, 10}, {4, 2, 1, 1},  {9, 14, 11, 15}, {1, 13, 0, 15}, {8, 1, 10, 0},
        {13, 9, 12, 12}, {12, 12, 14, 14}, {5, 9, 6, 12}, {6, 12, 4, 14}, {2, 5, 4, 2},  {2, 5, 0, 6},
        {14, 14, 15, 15}, {12, 3, 11, 6}, {3, 7, 5, 9},  {10, 2, 12, 3}, {8, 11, 7, 13}, {1, 8, 3, 7},
    };
    // Each stage adds three segments and keeps the earlier ones, so the damage only grows. Stage 0
    // draws 3, and stage 9 draws 3 + 27 = 30, the whole table. The size check in the loop stops
    // higher stages from reading past the end.
    const int count = 3 + stage * 3;
    for (int i = 0; i < count && i < static_cast<int>(sizeof segs / sizeof segs[0]); ++i) {
        img.line(segs[i].x0, segs[i].y0, segs[i].x1, segs[i].y1, ink);
    }
    // Small chips at later stages.
    for (int i = 0; i < stage * 2; ++i) {
        const int x = static_cast<int>(PixelArt::grain(890, i, 0) * 16);
        const int y = static_cast<int>(PixelArt::grain(891, i, 0) * 16);
        img.set(x, y, inkLight);
    }
    return img;
}

/*
 * Keeps the single-picture items as text drawings: a name, rows of letters, and a palette that
 * gives the letters their colours. build fills the list through its add helper, and all keeps that
 * list for the life of the program, so find can hand out pointers into it. Several items share one
 * rows list and differ only in palette. The 60 names are the ones ItemAtlas passes to
 * ItemPainter::named, so a renamed mask needs the same change there.
 */
#include "ItemMask.h"

namespace {
Rgba c(uint32_t rgb) { return Rgba::hex(rgb); }

// Only the stick uses this palette; the bowls repeat both colours as literals, so a new wood tone
// has to be set in each place. It is filled during static initialisation, and calling all before
// that would leave the stick without colours.
const Sprite::Palette kWood = {{'h', c(0x8a6a3a)}, {'H', c(0x5e4522)}};

// Runs once, on the first call of all. The order of entries does not matter to find, which goes by
// name: beetroot_soup stands beside the bowl here although the atlas adds it last. Drawings are
// laid out 16 by 16, and the comments below count rows and columns from 0 at the top left.
std::vector<ItemMask> build() {
    std::vector<ItemMask> m;
    // The arguments are taken by value and then moved into the entry, so a rows list held in a
    // local, such as ingot, is copied per call and stays whole for the next item. Letters have no
    // meaning outside their own palette: s is grey in flint_and_steel but dark brown in the bowl.
    // Nor is a capital always the lighter shade: R is lighter than r in apple, while P is darker
    // than p in arrow.
    auto add = [&m](std::string name, std::vector<std::string> rows, Sprite::Palette palette) {
        m.push_back(ItemMask{std::move(name), std::move(rows), std::move(palette)});
    };
    // Two objects share the grid, one in rows 2 to 7 and one in rows 8 to 13. They use separate
    // letters, so either can be recoloured alone.
    add("flint_and_steel",
        {"................", "................", "...ssss.........", "..sS..Ss........", "..s....s........",
         "..s....s........", "...s..s.........", "....ss..........", "........ff......", ".......fFff.....",
         "......fFFfff....", "......ffFfff....", ".......ffff.....", "........ff......", "................",
         "................"},
        {{'s', c(0x9a9a9a)}, {'S', c(0xdadada)}, {'f', c(0x4a4a4a)}, {'F', c(0x6e6e6e)}});
    add("apple",
        {"................", "........l.......", ".......tll......", ".......t........", "...rrrrtrrrr....",
         "..rRRrrrrrrrr...", ".rRWRrrrrrrrrd..", ".rRRrrrrrrrrrd..", ".rrrrrrrrrrrrd..", ".rrrrrrrrrrrrd..",
         ".drrrrrrrrrrdd..", "..drrrrrrrrdd...", "..ddrrrrrrddd...", "...ddd..dddd....", "................",
         "................"},
        {{'r', c(0xd41e1e)}, {'R', c(0xf05a4a)}, {'W', c(0xfad0c8)}, {'d', c(0x9a1010)}, {'t', c(0x5a3a1a)},
         {'l', c(0x4a9a2a)}});
    // The shaft s keeps row plus column at 13: column 10 in row 3, column 9 in row 4, down to
    // column 2 in row 11. Shifting one row alone breaks the diagonal.
    add("arrow",
        {"................", "...........ppp..", "...........Ppp..", "..........sPp...", ".........s......",
         "........s.......", ".......s........", "......s.........", ".....s..........", "....s...........",
         ".fFs............", ".fsF............", "..fF............", "................", "................",
         "................"},
        {{'p', c(0xb4b4b4)}, {'P', c(0x6e6e6e)}, {'s', c(0x8a6a3a)}, {'f', c(0xf0f0f0)}, {'F', c(0xc8c8c8)}});
    add("coal",
        {"................", "................", "................", ".....kkk........", "....kKkkkk......",
         "...kKkkkkkk.....", "...kkkkgkkkk....", "..kkkgkkkkkkk...", "..kkkkkkkgkkk...", "..kkkkkkkkkk....",
         "...kkkgkkkkk....", "....kkkkkkk.....", ".....kkkkk......", "................", "................",
         "................"},
        {{'k', c(0x242424)}, {'K', c(0x4a4a4a)}, {'g', c(0x363636)}});
    // The rows match coal cell for cell but are a separate copy, so a change to one outline does
    // not reach the other. Only the palette tells the two items apart.
    add("charcoal",
        {"................", "................", "................", ".....kkk........", "....kKkkkk......",
         "...kKkkkkkk.....", "...kkkkgkkkk....", "..kkkgkkkkkkk...", "..kkkkkkkgkkk...", "..kkkkkkkkkk....",
         "...kkkgkkkkk....", "....kkkkkkk.....", ".....kkkkk......", "................", "................",
         "................"},
        {{'k', c(0x3a2a1e)}, {'K', c(0x6a5040)}, {'g', c(0x4e3a2a)}});
    // Rows 6 to 11 are 12, 10, 8, 6, 4 and 2 cells wide, which makes the point at the bottom. The
    // shades run from W, the lightest, through w, L and d to D.
    add("diamond",
        {"................", "................", "................", ".....WWWWWW.....", "....WLLwLLLw....",
         "...WLLwLLLLLw...", "..WwwwwwwwwwwD..", "...dLLLLLLLLD...", "....dLLLLLLD....", ".....dLLLLD.....",
         "......dLLD......", ".......dD.......", "................", "................", "................",
         "................"},
        {{'W', c(0xd4fffa)}, {'w', c(0x9af4ec)}, {'L', c(0x4ce0d6)}, {'d', c(0x2aa8a0)}, {'D', c(0x1a7a74)}});
    // Both metals use this shape. W is the lit edge, L the face, and d and D the shaded side, so a
    // palette has to go from light to dark in that order for the bar to look solid; iron runs
    // 0xffffff, 0xd8d8d8, 0xa8a8a8, 0x7a7a7a.
    const std::vector<std::string> ingot = {
        "................", "................", "................", "................", "................",
        "......WWWWWW....", ".....WLLLLLLd...", "....WLLLLLLLdd..", "...WLLLLLLLLdD..", "..WLLLLLLLLdDD..",
        "..dddddddddDD...", "..DDDDDDDDDD....", "................", "................", "................",
        "................"};
    add("iron_ingot", ingot, {{'W', c(0xffffff)}, {'L', c(0xd8d8d8)}, {'d', c(0xa8a8a8)}, {'D', c(0x7a7a7a)}});
    add("gold_ingot", ingot, {{'W', c(0xfffac0)}, {'L', c(0xf8d840)}, {'d', c(0xd0a020)}, {'D', c(0x9a7010)}});
    // h starts at column 11 in row 2 and moves one column left per row, reaching column 2 in row
    // 11; the darker H on its right is the shaded side.
    add("stick",
        {"................", "................", "...........hH...", "..........hH....", ".........hH.....",
         "........hH......", ".......hH.......", "......hH........", ".....hH.........", "....hH..........",
         "...hH...........", "..hH............", "................", "................", "................",
         "................"},
        kWood);
    // Serves the empty bowl and both soups. b and B are the wood, and s, found only in rows 7 and
    // 8, is what shows inside, so a new filling needs one changed colour. For the empty bowl s is
    // darker than B and reads as a hollow.
    const std::vector<std::string> bowl = {
        "................", "................", "................", "................", "................",
        "................", "................", ".bsssssssssssb..", ".bssssssssssssb.", ".Bbbbbbbbbbbbbb.",
        "..Bbbbbbbbbbbb..", "...BBbbbbbbbB...", ".....BBBBBB.....", "................", "................",
        "................"};
    add("bowl", bowl, {{'b', c(0x8a6a3a)}, {'B', c(0x5e4522)}, {'s', c(0x3e2a12)}});
    add("mushroom_stew", bowl, {{'b', c(0x8a6a3a)}, {'B', c(0x5e4522)}, {'s', c(0xb08256)}});
    add("beetroot_soup", bowl, {{'b', c(0x8a6a3a)}, {'B', c(0x5e4522)}, {'s', c(0xa8202e)}});
    add("string",
        {"................", "................", "................", "......wwww......", ".....w....w.....",
         "....w......w....", "....w.......w...", ".....w......w...", "......ww...w....", "........www.....",
         ".......w........", "......w.........", ".....w..........", "....w...........", "................",
         "................"},
        {{'w', c(0xf0f0f0)}});
    // W is the bright middle and g the shaded lower right. Rows 12 and 13 hold one g each, at
    // columns 2 and 1, and form the bare quill.
    add("feather",
        {"................", "...........ww...", "..........wWw...", ".........wWWw...", "........wWWw....",
         ".......wWWwg....", "......wWWwg.....", ".....wWWwg......", "....wWWwg.......", "....wWwg........",
         "...wwgg.........", "...gg...........", "..g.............", ".g..............", "................",
         "................"},
        {{'w', c(0xe8e8e8)}, {'W', c(0xffffff)}, {'g', c(0xa8a8a8)}});
    // Four powders share this pile, so each palette has to supply all four letters: L for the lit
    // grains near the top, l for the body, s for scattered specks and D for the shaded foot.
    const std::vector<std::string> heap = {
        "................", "................", "................", "................", "................",
        "................", "......LL........", ".....LlLl..L....", "....lLlllL......", "...lLllsllll....",
        "..llllllllsll...", ".llslllllllllD..", ".DllllllslllDD..", "..DDDDDDDDDDD...", "................",
        "................"};
    // This is the one powder whose specks are darker than its foot: s is 0x3a3a3a and D is
    // 0x444444.
    add("gunpowder", heap, {{'L', c(0x8a8a8a)}, {'l', c(0x5e5e5e)}, {'s', c(0x3a3a3a)}, {'D', c(0x444444)}});
    add("sugar", heap, {{'L', c(0xffffff)}, {'l', c(0xe8e8e8)}, {'s', c(0xc8c8c8)}, {'D', c(0xb0b0b0)}});
    add("redstone_dust", heap, {{'L', c(0xff4a3a)}, {'l', c(0xc81e1e)}, {'s', c(0x8a0e0e)}, {'D', c(0x6a0a0a)}});
    add("glowstone_dust", heap, {{'L', c(0xfff4a0)}, {'l', c(0xf0c840)}, {'s', c(0xc89a2a)}, {'D', c(0x9a7420)}});
    // The first seed is sS in row 3 over Ss in row 4, at columns 6 and 7, which puts its light
    // cells on a diagonal. S is the lighter colour in all four seed palettes.
    const std::vector<std::string> seeds = {
        "................", "................", "................", "......sS........", "......Ss...sS...",
        "...sS......Ss...", "...Ss...........", "........sS......", "........Ss..sS..", "..sS.........Ss.",
        "..Ss....sS......", "........Ss......", "....sS.......sS.", "....Ss.......Ss.", "................",
        "................"};
    add("seeds_wheat", seeds, {{'s', c(0x3e7a1e)}, {'S', c(0x7ab23e)}});
    add("seeds_pumpkin", seeds, {{'s', c(0xc8b48a)}, {'S', c(0xf0e4c0)}});
    add("seeds_melon", seeds, {{'s', c(0x1e1a14)}, {'S', c(0x4a3a2a)}});
    add("seeds_beetroot", seeds, {{'s', c(0x5a3a22)}, {'S', c(0x9a6a3a)}});
    // The three b cells in row 8 are the tie, and the stems spread out above and below it.
    add("wheat",
        {"................", "....e..e..e.....", "...eE.eE.eE.e...", "...Ee.Ee.Ee.eE..", "....e.eE.e..Ee..",
         "....s..e.e..e...", ".....s.s.s.s....", "......sssss.....", ".......bbb......", "......sssss.....",
         ".....s.s.s.s....", "....s..s.s..s...", "...s...s.s...s..", "...s...s..s..s..", "................",
         "................"},
        {{'e', c(0xd8b030)}, {'E', c(0xf4d860)}, {'s', c(0xb89a3a)}, {'b', c(0x7a5a22)}});
    // The L cuts lie three columns apart and move one column right per row: 6 and 9 in row 6, then
    // 4, 7 and 10 in row 7, then 5, 8 and 11 in row 8. A wider loaf has to keep that step, or the
    // slashes break up.
    add("bread",
        {"................", "................", "................", "................", "................",
         "......bbbbbb....", "....bbLbbLbbb...", "...bLbbLbbLbbb..", "..bbbLbbLbbLbbd.", "..bbbbbbbbbbbbd.",
         "..dbbbbbbbbbbdd.", "...dddbbbbbddd..", ".....ddddddd....", "................", "................",
         "................"},
        {{'b', c(0xb8823a)}, {'L', c(0xe8c07a)}, {'d', c(0x7a5222)}});
    add("flint",
        {"................", "................", "................", ".......gg.......", "......gGgg......",
         ".....gGgggg.....", ".....Gggdggg....", "....gGggggdg....", "....ggggggggg...", "....gggdgggg....",
         ".....gggggg.....", "......gggg......", ".......gg.......", "................", "................",
         "................"},
        {{'g', c(0x4a4a4e)}, {'G', c(0x8a8a90)}, {'d', c(0x2a2a2e)}});
    // Raw and cooked share this cut. w and W draw the bone at the upper right; W is white in both
    // palettes, while the other letters change with cooking.
    const std::vector<std::string> chop = {
        "................", "................", "................", "...........ww...", ".....mmmmmwWw...",
        "....mMMmmmmww...", "...mMmmmmmmmm...", "..mMmmmmfmmmm...", "..mmmmmmmmmmm...", "..mmmfmmmmmmd...",
        "..dmmmmmmmmdd...", "...ddmmmmmdd....", ".....ddddd......", "................", "................",
        "................"};
    add("porkchop_raw", chop,
        {{'m', c(0xf08a8a)}, {'M', c(0xffb8b0)}, {'f', c(0xffe0d8)}, {'d', c(0xc85a5a)}, {'w', c(0xf0e8e0)},
         {'W', c(0xffffff)}});
    add("porkchop_cooked", chop,
        {{'m', c(0xa8683a)}, {'M', c(0xd09050)}, {'f', c(0xe8c090)}, {'d', c(0x6e3e1a)}, {'w', c(0xe8dcc8)},
         {'W', c(0xffffff)}});
    // The frame uses f and F and the scene s, Y, g and G, so either can be recoloured alone. Y
    // makes a small sun: column 7 in row 4, columns 6 to 8 in row 5.
    add("painting",
        {"................", "................", ".ffffffffffffff.", ".fsssssssssssFf.", ".fsssssYsssssFf.",
         ".fssssYYYssssFf.", ".fssssssssssgFf.", ".fsssssssssgggf.", ".fgsssssgggggGf.", ".fggggggggGGgGf.",
         ".fgGgggGggggggf.", ".fggggggggggggf.", ".fFFFFFFFFFFFFf.", ".ffffffffffffff.", "................",
         "................"},
        {{'f', c(0x6e4a22)}, {'F', c(0x9a7040)}, {'s', c(0x8ac4f0)}, {'Y', c(0xfff080)}, {'g', c(0x4a9a2a)},
         {'G', c(0x2e6e1a)}});
    // The k dashes in rows 4 and 6 stand for writing, with a clear row between them. The post
    // below the board takes columns 7 and 8, the middle of the 16.
    add("sign",
        {"................", "................", "..pppppppppppp..", "..pPPPPPPPPPPd..", "..pPkkkPkkkPPd..",
         "..pPPPPPPPPPPd..", "..pPkkPkkkkPPd..", "..pPPPPPPPPPPd..", "..dddddddddddd..", ".......hH.......",
         ".......hH.......", ".......hH.......", ".......hH.......", ".......hH.......", "................",
         "................"},
        {{'p', c(0xb8925a)}, {'P', c(0xa8844c)}, {'d', c(0x7a5a30)}, {'k', c(0x5a4020)}, {'h', c(0x7a5a32)},
         {'H', c(0x5a3e20)}});
    // The dots at columns 7 and 9 in rows 3 and 5 are openings in the window. k in row 9 is the
    // handle, right beside the frame.
    add("door_wood",
        {"................", ".....ffffff.....", ".....fwwwwf.....", ".....fw.w.f.....", ".....fwwwwf.....",
         ".....fw.w.f.....", ".....fwwwwf.....", ".....fppppf.....", ".....fpPPpf.....", ".....fpPPkf.....",
         ".....fpPPpf.....", ".....fpPPpf.....", ".....fppppf.....", ".....ffffff.....", "................",
         "................"},
        {{'f', c(0x6a4a26)}, {'w', c(0x8a6a3e)}, {'p', c(0xa07a46)}, {'P', c(0xb08a52)}, {'k', c(0xd0d0d0)}});
    // The rows repeat those of door_wood without sharing them, so a new door shape has to be
    // entered in both. The handle k is dark here, as the light grey used on wood would hardly show
    // on pale metal.
    add("door_iron",
        {"................", ".....ffffff.....", ".....fwwwwf.....", ".....fw.w.f.....", ".....fwwwwf.....",
         ".....fw.w.f.....", ".....fwwwwf.....", ".....fppppf.....", ".....fpPPpf.....", ".....fpPPkf.....",
         ".....fpPPpf.....", ".....fpPPpf.....", ".....fppppf.....", ".....ffffff.....", "................",
         "................"},
        {{'f', c(0x7a7a7a)}, {'w', c(0xb8b8b8)}, {'p', c(0xc8c8c8)}, {'P', c(0xdadada)}, {'k', c(0x4a4a4a)}});
    // The atlas entry is called minecart_normal, and addSingles in ItemAtlas maps it to this
    // shorter name, so the two have to be changed together. The dark i area inside the m walls
    // shows the cart as open.
    add("minecart",
        {"................", "................", "................", "................", "..MMMMMMMMMMMM..",
         "..MmmmmmmmmmmD..", "..MmiiiiiiiimD..", "..MmiiiiiiiimD..", "..MmiiiiiiiimD..", "..MmmmmmmmmmmD..",
         "..DDDDDDDDDDDD..", "...wW......wW...", "...WW......WW...", "................", "................",
         "................"},
        {{'M', c(0xc8c8c8)}, {'m', c(0x9a9a9a)}, {'i', c(0x5a5a5a)}, {'D', c(0x6a6a6a)}, {'w', c(0x3a3a3a)},
         {'W', c(0x2a2a2a)}});
    add("saddle",
        {"................", "................", "................", "................", ".....bbbbbbb....",
         "...bbBBBBBBbb...", "..bBBllllBBBbb..", "..bBllllllBBBb..", "..bbbbbbbbbbbb..", "...s.......s....",
         "...s.......s....", "...S.......S....", "................", "................", "................",
         "................"},
        {{'b', c(0x6a3a1a)}, {'B', c(0x8a5022)}, {'l', c(0xa8683a)}, {'s', c(0x4a2a12)}, {'S', c(0xa8a8a8)}});
    // Snow, slime and clay share this ball. It looks round because the shades fall from W at the
    // upper left through B and b to d at the lower right, and each palette keeps that order.
    const std::vector<std::string> ball = {
        "................", "................", "................", "................", "......bbbb......",
        ".....bWBbbb.....", "....bWBbbbbb....", "....bBbbbbbd....", "....bbbbbbbd....", "....bbbbbbdd....",
        ".....bbbbdd.....", "......dddd......", "................", "................", "................",
        "................"};
    add("snowball", ball, {{'b', c(0xe8f0f4)}, {'W', c(0xffffff)}, {'B', c(0xf6fafc)}, {'d', c(0xbcc8d0)}});
    add("slimeball", ball, {{'b', c(0x6ac84a)}, {'W', c(0xd0ffc0)}, {'B', c(0x9ae47a)}, {'d', c(0x3e8a2a)}});
    add("clay_ball", ball, {{'b', c(0xa6abb9)}, {'W', c(0xe0e4ec)}, {'B', c(0xc0c4d0)}, {'d', c(0x7e8390)}});
    add("leather",
        {"................", "................", "................", "...ll......ll...", "...lLllllllLl...",
         "....lLLLLLLl....", "....lLLLLLLl....", "...llLLLLLLll...", "...lLLLLLLLLl...", "....lLLLLLLl....",
         "....lLLLLLLd....", "...ll.lLLd.dd...", "...l...dd...d...", "................", "................",
         "................"},
        {{'l', c(0x8a4a22)}, {'L', c(0xa8602e)}, {'d', c(0x6a3414)}});
    const std::vector<std::string> brickShape = {
        "................", "................", "................", "................", "................",
        "................", ".......LLLLLL...", ".....LLbbbbbbL..", "...LLbbbbbbbbd..", "..Lbbbbbbbbbdd..",
        "..bbbbbbbbbddD..", "..dbbbbbbbddD...", "..Dddddddd.D....", "...DDDDDDDD.....", "................",
        "................"};
    add("brick", brickShape, {{'L', c(0xd07a5a)}, {'b', c(0xb4533a)}, {'d', c(0x8a3a2a)}, {'D', c(0x6a2a1e)}});
    add("netherbrick", brickShape, {{'L', c(0x6a3036)}, {'b', c(0x4a2026)}, {'d', c(0x36161a)}, {'D', c(0x240e12)}});
    // The joints j come every four rows, at rows 3, 7 and 11 on the left cane and rows 5 and 9 on
    // the right one, so the canes are not in step. l and L are the leaves.
    add("reeds",
        {"................", ".........l......", "....gG...lL.....", "....jj....gG....", "....gG...lgG....",
         "...lgG.....jj...", "..l.gG.....gG...", "....jj.....gG...", "....gG..l..gG...", "....gG.l...jj.l.",
         "....gG.....gGl..", "....jj.....gG...", "....gG.....gG...", "....gG.....gG...", "................",
         "................"},
        {{'g', c(0x7ab23e)}, {'G', c(0x5a8a2a)}, {'j', c(0xc8e89a)}, {'l', c(0x9ad25a)}, {'L', c(0x6a9a2e)}});
    add("paper",
        {"................", "................", "....pppppppp....", "...pPPPPPPPPp...", "...pPPPPPPPPp...",
         "...pPPPPPPPPp...", "...pPPPPPPPPp...", "...pPPPPPPPPp...", "...pPPPPPPPPp...", "...pPPPPPPPPp...",
         "...pPPPPPPPPp...", "...pPPPPPPPPp...", "....pppppppp....", "................", "................",
         "................"},
        {{'p', c(0xd8d8cc)}, {'P', c(0xf4f4ec)}});
    // The w cells at column 12 are the page edges, which leaves the cover columns 3 to 11.
    add("book_normal",
        {"................", "................", "....cccccccc....", "...cCCCCCCCcw...", "...cCCgCCCCcw...",
         "...cCggggCCcw...", "...cCCgCCCCcw...", "...cCCCCCCCcw...", "...cCCCCCCCcw...", "...cCCCCCCCcw...",
         "...cCCCCCCCcw...", "...cCCCCCCCcw...", "...ccccccccWw...", "................", "................",
         "................"},
        {{'c', c(0x5a2a12)}, {'C', c(0x7a3e1e)}, {'g', c(0xd8b030)}, {'w', c(0xe8e4d8)}, {'W', c(0xc8c4b8)}});
    // The body is widest in rows 7 to 9, just below the middle of the drawing, and this gives the
    // egg its shape.
    add("egg",
        {"................", "................", "................", "......eeee......", ".....eWEeee.....",
         "....eWEeeeee....", "....eEeeeeee....", "...eeeeeeeeed...", "...eeeeseeeed...", "...eeeeeeesdd...",
         "....eeeeeedd....", ".....eedddd.....", "......dddd......", "................", "................",
         "................"},
        {{'e', c(0xe8d6b0)}, {'W', c(0xffffff)}, {'E', c(0xf6ecd4)}, {'d', c(0xc0a880)}, {'s', c(0xb89a70)}});
    // The needle is R above and W below: R goes from column 6 in row 4 to columns 7 and 8 in row
    // 6, and W carries on at column 8 in row 7.
    add("compass_item",
        {"................", "................", ".....gggggg.....", "....gddddddg....", "...gddRdddddg...",
         "...gdddRddddg...", "...gdddRRdddg...", "...gddddWddddg..", "...gddddWWdddg..", "...gddddWddddg..",
         "...gdddddddddg..", "....gddddddgg...", ".....gggggg.....", "................", "................",
         "................"},
        {{'g', c(0x8a8a8a)}, {'d', c(0x4a4a4e)}, {'R', c(0xe02a22)}, {'W', c(0xe8e8e8)}});
    // The hands meet at column 7 of row 7; one goes up to row 4, the other right to column 9.
    add("clock_item",
        {"................", "................", ".....gggggg.....", "....gYYYYYYg....", "...gYYYkYYYYg...",
         "...gYYYkYYYYg...", "...gYYYkYYYYg...", "...gYYYkkkYYg...", "...gYYYYYYYYg...", "...gYYYYYYYYg...",
         "...gYYYYYYYYg...", "....gYYYYYYg....", ".....gggggg.....", "................", "................",
         "................"},
        {{'g', c(0xc89a20)}, {'Y', c(0xf8e8a0)}, {'k', c(0x2a2a2a)}});
    // The bright core W moves one column left per row, from column 12 in row 3 to column 4 in row
    // 11. The extra b cells at both ends make the knobs.
    add("bone",
        {"................", "................", "............bb..", "...........bWbb.", "..........bWbb..",
         ".........bWb....", "........bWb.....", ".......bWb......", "......bWb.......", ".....bWb........",
         "....bWb.........", "..bbWb..........", ".bWbb...........", "..bb............", "................",
         "................"},
        {{'b', c(0xd8d2c0)}, {'W', c(0xf8f6ee)}});
    // Read downwards, the rows are the layers: icing to row 8, sponge s, jam j in row 10, sponge
    // again, and the base d in row 12.
    add("cake",
        {"................", "................", "................", "................", ".....wwwwwww....",
         "...wwwrwwwrwww..", "..wwrwwwwwwwrww.", "..Wwwwwwrwwwwww.", "..WWWWWWWWWWWWW.", "..sssssssssssss.",
         "..jjjjjjjjjjjjj.", "..sssssssssssss.", "..ddddddddddddd.", "................", "................",
         "................"},
        {{'w', c(0xf4f0ea)}, {'W', c(0xd8d2c8)}, {'r', c(0xd82a2a)}, {'s', c(0xd8a860)}, {'j', c(0xb81e1e)},
         {'d', c(0x9a6a3a)}});
    add("bed",
        {"................", "................", "................", "................", "................",
         "..wwww..........", "..wWWwrrrrrrrrr.", "..wwwwrRRRRRRRr.", "..rrrrrrrrrrrrr.", "..ppppppppppppp.",
         "..PPPPPPPPPPPPP.", "..P...........P.", "................", "................", "................",
         "................"},
        {{'w', c(0xe8e4dc)}, {'W', c(0xffffff)}, {'r', c(0xa8252a)}, {'R', c(0xc8393c)}, {'p', c(0xa8854f)},
         {'P', c(0x6e5030)}});
    add("shears",
        {"................", "................", "................", ".....s....s.....", ".....sS..sS.....",
         "......sSsS......", ".......sS.......", "......s.Ss......", ".....hh..hh.....", "....h..h.h.h....",
         "....h..h.h.h....", ".....hh...hh....", "................", "................", "................",
         "................"},
        {{'s', c(0xd8d8d8)}, {'S', c(0x9a9a9a)}, {'h', c(0x6a4a26)}});
    // From row 8 the flesh loses one cell on each side per row, 10, 8, 6, 4 and 2 wide, so the
    // slice ends in a point at row 12.
    add("melon",
        {"................", "................", "................", "................", "................",
         "..gggggggggggg..", "..gllllllllllg..", "...lrrrrrrrrl...", "...rrkrrrkrrr...", "....rrrrrrrr....",
         ".....rrkrrr.....", "......rrrr......", ".......rr.......", "................", "................",
         "................"},
        {{'g', c(0x4a7a14)}, {'l', c(0xc8e89a)}, {'r', c(0xe03a3a)}, {'k', c(0x2a1a12)}});
    const std::vector<std::string> meat = {
        "................", "................", "................", "................", ".....mmmmmm.....",
        "...mmMMmmmmmm...", "..mMmfmmmmfmmm..", "..mmmmmmmmmmmd..", "..mmfmmmmmfmmd..", "..dmmmmmmmmmdd..",
        "...ddmmmmmddd...", ".....ddddd......", "................", "................", "................",
        "................"};
    add("beef_raw", meat, {{'m', c(0xc8302a)}, {'M', c(0xe85a4a)}, {'f', c(0xf0c0b0)}, {'d', c(0x8a1a14)}});
    add("beef_cooked", meat, {{'m', c(0x7a4a26)}, {'M', c(0xa06a3a)}, {'f', c(0xc89a6a)}, {'d', c(0x4a2a12)}});
    // Only the meat letters m, M and d differ between raw and cooked; b and W are the bone and
    // have the same colours in both palettes.
    const std::vector<std::string> drumstick = {
        "................", "................", "................", "......mmmm......", "....mmMMmmm.....",
        "...mMMmmmmmm....", "...mMmmmmmmmd...", "...mmmmmmmmmd...", "....mmmmmmmdd...", ".....ddmmmdd....",
        ".......ddbb.....", ".........bWb....", "........bWbb....", "........bbb.....", "................",
        "................"};
    add("chicken_raw", drumstick,
        {{'m', c(0xf0c8b0)}, {'M', c(0xfce4d4)}, {'d', c(0xc8987a)}, {'b', c(0xe8e2d4)}, {'W', c(0xffffff)}});
    add("chicken_cooked", drumstick,
        {{'m', c(0xc88a3a)}, {'M', c(0xe8b060)}, {'d', c(0x8a5a22)}, {'b', c(0xe8e2d4)}, {'W', c(0xffffff)}});
    // The highlight O moves from column 9 in row 5 to column 5 in row 9, and the root narrows to
    // two cells in row 12.
    add("carrot",
        {"................", "...........gg...", "..........gGg...", "........ggGg....", ".........oo.....",
         "........oOoo....", ".......oOood....", "......oOood.....", ".....oOood......", "....oOood.......",
         "....ooodd.......", "...oodd.........", "...od...........", "................", "................",
         "................"},
        {{'g', c(0x3e8a1e)}, {'G', c(0x6ac43a)}, {'o', c(0xf07a14)}, {'O', c(0xffa84a)}, {'d', c(0xb8560a)}});
    // The s cells are the eyes of the potato and are darker than d, the shaded side, in both
    // palettes.
    const std::vector<std::string> tuber = {
        "................", "................", "................", "................", "......pppp......",
        "....ppPPpppp....", "...pPPpppsppp...", "...pPpppppppd...", "...ppspppppppd..", "....pppppspdd...",
        ".....ppppddd....", "......dddd......", "................", "................", "................",
        "................"};
    add("potato", tuber, {{'p', c(0xc8a050)}, {'P', c(0xe4c47a)}, {'s', c(0x8a6a2a)}, {'d', c(0x9a7a32)}});
    add("potato_baked", tuber, {{'p', c(0xc8822a)}, {'P', c(0xf0c060)}, {'s', c(0x7a4a12)}, {'d', c(0x8a5a1a)}});
    add("pumpkin_pie",
        {"................", "................", "................", "................", "................",
         "....cccccccc....", "..ccffffffffcc..", ".cffoffffofffc..", ".cfffffofffffc..", ".CCCCCCCCCCCCCC.",
         ".Ccccccccccccc..", "..DDDDDDDDDDDD..", "................", "................", "................",
         "................"},
        {{'c', c(0xd8a860)}, {'C', c(0xb8884a)}, {'f', c(0xe8862a)}, {'o', c(0xc8641a)}, {'D', c(0x8a5a2a)}});
    // Three crystals stand on the q row at the foot. Their tips are at different heights, in rows
    // 2, 4 and 6 at columns 8, 12 and 3, so they stay apart although their sides touch.
    add("quartz",
        {"................", "................", "........W.......", ".......WQd......", "......WQQd..W...",
         "......WQQd.WQd..", "...W..WQQdWQQd..", "..WQd.WQQdWQQd..", "..WQQdWQQdWQd...", "..WQQdWQQdWQd...",
         "...WQdWQQdWd....", "...qqqqqqqqq....", "................", "................", "................",
         "................"},
        {{'W', c(0xffffff)}, {'Q', c(0xe8e2d8)}, {'d', c(0xb8b0a4)}, {'q', c(0x9a9286)}});
    // G is a red here, not a second green: it colours the stem between the leaves. The root tapers
    // to a single d at column 7 in row 12.
    add("beetroot",
        {"................", "........gg......", ".......gGGg.....", "......gGg.gg....", ".......gg.......",
         "......rrrr......", ".....rRRrrr.....", "....rRrrrrrr....", "....rrrrrrrd....", "....rrrrrrdd....",
         ".....rrrrdd.....", "......rdd.......", ".......d........", "................", "................",
         "................"},
        {{'g', c(0x3e8a1e)}, {'G', c(0x9a2a3a)}, {'r', c(0xa81e3a)}, {'R', c(0xd8506a)}, {'d', c(0x6e0e22)}});
    return m;
}
}  // namespace

// The static local is built on the first call, and just once even if several threads arrive
// together. Nothing here changes the list afterwards, so references and pointers into it stay
// valid.
const std::vector<ItemMask>& ItemMask::all() {
    static const std::vector<ItemMask> masks = build();
    return masks;
}

// Compares names exactly, case included, and returns the first match, so a second mask under a
// name already in use would never be found. An unknown name gives nullptr, which the caller has to
// test for. The pointer leads into the shared list and must not be deleted.
const ItemMask* ItemMask::find(const std::string& name) {
    for (const ItemMask& m : all())
        if (m.name == name) return &m;
    return nullptr;
}

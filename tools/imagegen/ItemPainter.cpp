/*
 * Turns character-grid masks and colour palettes into finished 16 x 16 item icons. A painter picks
 * its palette by tier, content, colour or egg kind, lets Sprite::fromMask translate the grid into
 * pixels, and hands the result to finish for the rim and alpha step. The bow is plotted point by
 * point instead, and the empty armour slot derives its outline from a mask's alpha and skips
 * finish. The masks in this code are function-local statics, built on first use and shared by
 * later calls. Slot, content, dye and egg numbers index arrays directly, so callers must keep them
 * in range.
 */
#include "ItemPainter.h"

#include <map>
#include <vector>

#include "ItemMask.h"
#include "Sprite.h"

namespace {
Rgba c(uint32_t rgb) { return Rgba::hex(rgb); }

// Light, mid, dark and darkest shade of each tool or armour material.
struct Material {
    // The four tones become the mask letters M, m, d and D in materialPalette, so their order here
    // matters to every brace list below.
    Rgba light, mid, dark, darkest;
};
// Tier 0 has no case of its own: it takes the wooden default, and so does a tier outside 1 to 4.
Material toolMaterial(int tier) {
    switch (tier) {
        case 1: return {c(0xa8a8a8), c(0x828282), c(0x5e5e5e), c(0x444444)};
        case 2: return {c(0xffffff), c(0xd8d8d8), c(0xa0a0a0), c(0x6e6e6e)};
        case 3: return {c(0xfffa9a), c(0xf8d840), c(0xc89a1e), c(0x8a6a10)};
        case 4: return {c(0xd4fffa), c(0x4ce0d6), c(0x2aa8a0), c(0x1a7a74)};
        default: return {c(0xc49a5e), c(0xa07a46), c(0x7a5a30), c(0x5a4020)};
    }
}
// Tier 0 differs from tools because armour starts with cloth rather than wood. Other tiers share
// the tool colours, so a change there recolours armour too.
Material armourMaterial(int tier) {
    if (tier == 0) return {c(0xb07a4a), c(0x8a5a32), c(0x6a4222), c(0x4a2e16)};
    return toolMaterial(tier);
}

// The handle letters h and H are fixed, which keeps tool handles the same in each tier while the
// head changes colour. The armour masks do not use them.
Sprite::Palette materialPalette(const Material& m) {
    return {{'M', m.light}, {'m', m.mid}, {'d', m.dark}, {'D', m.darkest}, {'h', c(0x8a6a3a)}, {'H', c(0x5e4522)}};
}

// One shape serves all tiers of a tool. Each mask is 16 strings of 16 characters, with '.' for
// transparent, and a new letter also needs an entry in materialPalette.
const std::map<std::string, std::vector<std::string>>& toolMasks() {
    static const std::map<std::string, std::vector<std::string>> masks = {
        {"sword",
         {"................", "............MMM.", "...........MmmD.", "..........MmmD..", ".........MmmD...",
          "........MmmD....", ".......MmmD.....", "..H...MmmD......", "...H.MmmD.......", "....HmmD........",
          ".....HH.........", "....h.HH........", "...h............", "..h.............", ".H..............",
          "................"}},
        {"shovel",
         {"................", "...........MM...", "..........MmmM..", ".........MmmmmD.", ".........MmmmmD.",
          "..........mmmD..", ".........hdDD...", "........hH......", ".......hH.......", "......hH........",
          ".....hH.........", "....hH..........", "...hH...........", "..hH............", "................",
          "................"}},
        {"pickaxe",
         {"................", "................", "....MMMMMM......", "...MmmmmmmmD....", "..Mmd....hHmD...",
          "..MD....hH..mD..", "..M....hH....D..", ".......hH.....D.", "......hH........", ".....hH.........",
          "....hH..........", "...hH...........", "..hH............", ".hH.............", "................",
          "................"}},
        {"axe",
         {"................", "................", "......MMM.......", ".....MmmmdD.....", "....MmmmmdhH....",
          "....MmmmdhH.....", "....MmmdhH......", ".....DDhH.......", "......hH........", ".....hH.........",
          "....hH..........", "...hH...........", "..hH............", ".hH.............", "................",
          "................"}},
        {"hoe",
         {"................", "................", ".......MMMM.....", "......MmmmmhH...", "......dD..hH....",
          ".........hH.....", "........hH......", ".......hH.......", "......hH........", ".....hH.........",
          "....hH..........", "...hH...........", "..hH............", ".hH.............", "................",
          "................"}},
    };
    return masks;
}

// These shapes feed both the worn-tier icons and the empty-slot hints, so an edit here changes
// both.
const std::map<std::string, std::vector<std::string>>& armourMasks() {
    static const std::map<std::string, std::vector<std::string>> masks = {
        {"helmet",
         {"................", "................", "................", "................", "....MMMMMMMM....",
          "...MmmmmmmmmD...", "...MmmmmmmmmD...", "...MmdddddmmD...", "...Mm.....dmD...", "...Mm......mD...",
          "...DD......DD...", "................", "................", "................", "................",
          "................"}},
        {"chestplate",
         {"................", "................", "..MMM......MMM..", ".MmmmM....MmmmD.", ".MmmmmMMMMmmmmD.",
          ".DmmmmmmmmmmmdD.", "..DdmmmmmmmmdD..", "....Mmmmmmmmd...", "....Mmmmmmmmd...", "....Mmmmmmmmd...",
          "....Mmmmmmmmd...", "....MmmmmmmmD...", "....DddddddDD...", "................", "................",
          "................"}},
        {"leggings",
         {"................", "................", "...MMMMMMMMMM...", "...MmmmmmmmmD...", "...MmmmddmmmD...",
          "...Mmmm..mmmD...", "...Mmmm..mmmD...", "...Mmmd..Mmmd...", "...Mmmd..Mmmd...", "...Mmmd..Mmmd...",
          "...Mmmd..Mmmd...", "...Mmmd..Mmmd...", "...DDDD..DDDD...", "................", "................",
          "................"}},
        {"boots",
         {"................", "................", "................", "................", "................",
          "................", "...MmD....MmD...", "...MmD....MmD...", "...MmD....MmD...", "...MmD....MmD...",
          "..MmmD...MmmmD..", ".MmmmD...MmmmmD.", ".DDDDD...DDDDDD.", "................", "................",
          "................"}},
    };
    return masks;
}

// Takes the image by value, so the caller's copy stays as it was. The rim goes on first so that
// its pixels pass through the binary alpha step as well.
Image finish(Image img) {
    Sprite::outline(img, 0.3);
    Sprite::binaryAlpha(img);
    return img;
}
}  // namespace

// An unknown kind makes at() throw std::out_of_range rather than give a blank icon.
Image ItemPainter::tool(const std::string& kind, int tier) {
    Sprite::Palette p = materialPalette(toolMaterial(tier));
    return finish(Sprite::fromMask(toolMasks().at(kind), p));
}

Image ItemPainter::armour(const std::string& kind, int tier) {
    Image img = Sprite::fromMask(armourMasks().at(kind), materialPalette(armourMaterial(tier)));
    if (tier == 1) {
        // Chain: a ring mesh of darker dots over the mid tone.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (img.at(x, y) == toolMaterial(1).mid && (x + y) % 2 == 0) img.set(x, y, c(0x4a4a4a));
    }
    return finish(img);
}

Image ItemPainter::armourSlot(int slot) {
    // The order is the slot numbering, and each name must be a key in armourMasks.
    static const char* kinds[4] = {"helmet", "chestplate", "leggings", "boots"};
    // The iron tier is an arbitrary choice here, since the code below reads nothing but the alpha
    // of this image.
    const Image shape = Sprite::fromMask(armourMasks().at(kinds[slot]), materialPalette(toolMaterial(2)));
    // A light grey outline of the armour on transparent, as an empty-slot hint.
    Image out(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (shape.at(x, y).a == 0) continue;
            // A filled pixel with a transparent neighbour on one of its four sides is edge. The
            // masks fill no cell in the outermost rows or columns, so these lookups stay inside 0
            // to 15; a shape drawn up to the border would break that.
            const bool edge = shape.at(x - 1, y).a == 0 || shape.at(x + 1, y).a == 0 || shape.at(x, y - 1).a == 0 ||
                              shape.at(x, y + 1).a == 0;
            out.set(x, y, edge ? c(0x9a9a9a) : c(0x5a5a5a).withAlpha(255));
        }
    return out;
}

Image ItemPainter::bow(int stage) {
    // The limb is an arc on the upper left; the string runs on the lower right
    // and is pulled further back with each stage.
    Image img(16, 16);
    const Rgba wood = c(0x8a6a3a);
    const Rgba woodDark = c(0x5e4522);
    const Rgba string = c(0xe8e8e8);
    // Runs from the upper right tip to the lower left one. The two halves mirror each other across
    // the main diagonal: (12, 1) pairs with (1, 12).
    static const int arc[][2] = {{12, 1}, {11, 1}, {10, 1}, {9, 1}, {8, 2}, {7, 2}, {6, 3}, {5, 3}, {4, 4}, {3, 5},
                                 {3, 6}, {2, 7}, {2, 8}, {2, 9}, {1, 10}, {1, 11}, {1, 12}};
    for (const auto& p : arc) {
        img.set(p[0], p[1], wood);
        // The dark copy one step down and right makes the limb two pixels thick. It also puts the
        // limb ends at (13, 2) and (2, 13), where the string is tied.
        img.set(p[0] + 1, p[1] + 1, woodDark);
    }
    // Each end of the string, and the pull point on the diagonal.
    const int pull = stage * 2;
    // Half of stage * 2 is the stage itself, so the pull point moves one pixel along the diagonal
    // per stage: (8, 8) at rest, (11, 11) at stage 3.
    const int px = 8 + pull / 2;
    const int py = 8 + pull / 2;
    img.line(13, 2, px, py, string);
    img.line(2, 13, px, py, string);
    if (stage > 0) {
        // Arrow nocked along the diagonal.
        const int tipX = px - 8;
        const int tipY = py - 8;
        img.line(px, py, tipX + 3, tipY + 3, c(0x8a6a3a));
        img.set(tipX + 2, tipY + 2, c(0xb4b4b4));
        img.set(tipX + 3, tipY + 2, c(0x6e6e6e));
        img.set(tipX + 2, tipY + 3, c(0x6e6e6e));
        // Two pale fletching pixels beside the nock, drawn after the string so that they stay on
        // top.
        img.set(px + 1, py, c(0xf0f0f0));
        img.set(px, py + 1, c(0xf0f0f0));
    }
    return finish(img);
}

Image ItemPainter::bucket(int content) {
    static const std::vector<std::string> mask = {
        "................", "................", "................", "....gggggggg....", "...gLLLLLLLLd...",
        "...gCCCCCCCCd...", "...gMmmmmmmmd...", "....gMmmmmmd....", "....gMmmmmmd....", "....gMmmmmmd....",
        ".....gMmmmd.....", ".....gMmmmd.....", "......gddd......", "................", "................",
        "................"};
    // Indexed by content. The colour fills the single 'C' row below the rim, and the empty bucket
    // shows a dark opening there.
    static const Rgba contents[4] = {c(0x3a3a3a), c(0xf8f8f8), c(0x3a64d8), c(0xff8a1e)};
    Sprite::Palette p = {{'g', c(0x7a7a7a)}, {'L', c(0xe8e8e8)}, {'M', c(0xe0e0e0)}, {'m', c(0xbcbcbc)},
                         {'d', c(0x8a8a8a)}, {'C', contents[content]}};
    return finish(Sprite::fromMask(mask, p));
}

Image ItemPainter::dye(int colour) {
    // The sixteen dye colours in item order: black, red, green ... white.
    static const uint32_t colours[16] = {0x1e1b1b, 0xb3312c, 0x3b511a, 0x51301a, 0x253192, 0x7b2fbe,
                                         0x287697, 0xababab, 0x434343, 0xd88198, 0x41cd34, 0xdecf2a,
                                         0x6689d3, 0xc354cd, 0xeb8844, 0xf0f0f0};
    const Rgba base = c(colours[colour]);
    static const std::vector<std::string> mask = {
        "................", "................", "................", "................", "......ll........",
        ".....lLLl.......", ".....lLml..l....", "....lLmmml.lL...", "...lLmmmmmlmm...", "...lmmmmmmmmmd..",
        "..lmmmmmdmmmmd..", "..mmmmmmmmmmdd..", "..ddmmmmmmmddd..", "....dddddddd....", "................",
        "................"};
    // The four tones derive from one base, so a new dye needs no more than its table entry, unless
    // it lies near black or white as in the two cases below.
    Sprite::Palette p = {{'l', base.scaled(1.15)}, {'L', base.scaled(1.35)}, {'m', base}, {'d', base.scaled(0.7)}};
    // Scaling barely lifts a near-black base: red 0x1e is 30, and 30 * 1.35 is about 40. A fixed
    // grey gives the heap a visible highlight.
    if (colour == 0) p['L'] = c(0x4a4646);
    // Near white there is no headroom, as 240 * 1.15 is already 276. The whole palette is
    // replaced, with a body darker than the table colour so that the white highlights show.
    if (colour == 15) p = {{'l', c(0xffffff)}, {'L', c(0xffffff)}, {'m', c(0xe8e4dc)}, {'d', c(0xc0baae)}};
    return finish(Sprite::fromMask(mask, p));
}

Image ItemPainter::spawnEgg(int kind) {
    // Each pair is the shell colour and the spot colour. Highlight and shadow are scaled from the
    // shell, while the spots stay flat.
    static const Rgba shells[4][2] = {{c(0xf0f0f0), c(0xe02a22)},
                                      {c(0x4a3424), c(0xa8a8a8)},
                                      {c(0xf0a8a0), c(0xc86a64)},
                                      {c(0xe8e8e8), c(0xf0b8a8)}};
    static const std::vector<std::string> mask = {
        "................", "................", "................", "......eeee......", ".....eEeeee.....",
        "....eEeesee.....", "....eeeeeeee....", "...eeseeeeeed...", "...eeeeeesedd...", "...eeeeeeeeed...",
        "....eseeeeedd...", ".....eeeeddd....", "......dddd......", "................", "................",
        "................"};
    const Sprite::Palette p = {{'e', shells[kind][0]}, {'E', shells[kind][0].scaled(1.2)},
                               {'d', shells[kind][0].scaled(0.78)}, {'s', shells[kind][1]}};
    return finish(Sprite::fromMask(mask, p));
}

Image ItemPainter::named(const std::string& name) {
    const ItemMask* m = ItemMask::find(name);
    // An unknown name yields a fully transparent icon with no rim, not an error, so a misspelt
    // entry shows up as an empty picture.
    if (m == nullptr) return Image(16, 16);
    return finish(Sprite::fromMask(m->rows, m->palette));
}

/*
 * Builds the terrain atlas from an ordered table that pairs tile names with painter functions. The
 * table holds only callables, so drawing happens when build walks it, runs an entry's painters and
 * adds the pictures under the entry's name. Two blocks are reserved before the first tile is
 * added, and the flowing water and lava frames go there right after their still counterparts.
 * Reordering the table changes the order in which tiles reach the atlas builder.
 */
#include "TerrainAtlas.h"

#include <functional>
#include <string>
#include <vector>

#include "BlockPainter.h"
#include "NaturePainter.h"
#include "PixelArt.h"
#include "PlantPainter.h"

namespace {
using Painter = std::function<Image()>;

// One named tile and its variants. A painter's position in sets is the variant's index, so
// inserting one in the middle renumbers those after it. The numbers passed to painters are local
// to each function: 2 means coal for N::ore but diamond for B::metalBlock.
struct Entry {
    std::string name;
    std::vector<Painter> sets;
};

const Rgba kGrassTint = Rgba::hex(0x87CD49);
// Indexed by leaf set order, not by the painters' wood kind, so entry 1 is the spruce colour and
// entry 2 the birch one.
const Rgba kLeafTints[4] = {Rgba::hex(0x48B518), Rgba::hex(0x619961), Rgba::hex(0x80A755), Rgba::hex(0x48B518)};

// Makes count painters that call f with 0 to count - 1. Both f and i are captured by value because
// the painters run long after this loop and its variables are gone; a reference to i would dangle.
template <typename F>
std::vector<Painter> range(int count, F f) {
    std::vector<Painter> out;
    for (int i = 0; i < count; ++i) out.push_back([f, i] { return f(i); });
    return out;
}

// Entry table in atlas order. Leaves and saplings are listed by the set order
// the tiles ask for (oak, spruce, birch, jungle for leaves; oak, birch,
// spruce, jungle for saplings); the painters take the wood kind.
std::vector<Entry> entries() {
    using N = NaturePainter;
    using B = BlockPainter;
    using P = PlantPainter;
    // Swaps the middle two: set 1 (spruce) maps to painter kind 2 and set 2 (birch) to kind 1. It
    // is static because the captureless lambdas below read it after entries() has returned.
    static const int leafWood[4] = {0, 2, 1, 3};  // set order -> painter wood kind
    return {
        {"stone", {N::stone}},
        {"grass",
         {N::grassTopGrey, [] { return N::grassSide(false); }, [] { return N::grassSide(true); },
          [] { return PixelArt::tinted(N::grassTopGrey(), kGrassTint); }}},
        {"dirt", {N::dirt}},
        {"cobblestone", {[] { return N::cobblestone(false); }}},
        {"planks", range(4, [](int i) { return B::planks(i); })},
        {"sapling", range(4, [](int i) { return P::sapling(i); })},
        {"bedrock", {N::bedrock}},
        {"still_water", {[] { return N::water(false); }}},
        {"still_lava", {[] { return N::lava(false); }}},
        {"sand", {N::sand}},
        {"gravel", {N::gravel}},
        {"gold_ore", {[] { return N::ore(0); }}},
        {"iron_ore", {[] { return N::ore(1); }}},
        {"coal_ore", {[] { return N::ore(2); }}},
        {"log",
         range(8,
               [](int i) {
                   static const int kinds[4] = {0, 1, 2, 3};  // oak, birch, spruce, jungle
                   // Side and end alternate for each wood, so set 5 is the end (odd) of kind 5 / 2
                   // = 2, spruce.
                   return i % 2 == 0 ? N::logSide(kinds[i / 2]) : N::logEnd(kinds[i / 2]);
               })},
        {"leaves",
         range(8,
               [](int i) {
                   // Sets 0 to 3 are the grey pictures and 4 to 7 the same woods with the colour
                   // baked in. Set 5 takes i % 4 = 1, which gives wood kind 2 and the second tint,
                   // both spruce. The wood goes through leafWood but the tint does not, since
                   // kLeafTints is already in set order.
                   const Image grey = N::leaves(leafWood[i % 4], true);
                   return i < 4 ? grey : PixelArt::tinted(grey, kLeafTints[i % 4]);
               })},
        {"leaves_opaque", range(4, [](int i) { return N::leaves(leafWood[i], false); })},
        {"sponge", {N::sponge}},
        {"glass", {B::glass}},
        {"lapis_ore", {[] { return N::ore(3); }}},
        {"lapis_block", {[] { return B::metalBlock(3); }}},
        {"sandstone", range(5, [](int i) { return B::sandstone(i); })},
        {"bed", range(6, [](int i) { return B::bed(i); })},
        {"rail_golden", {[] { return B::rail(2); }}},
        {"rail_golden_powered", {[] { return B::rail(2); }}},
        {"web", {B::web}},
        {"tallgrass",
         {P::tallGrassGrey, P::deadShrub, P::fernGrey, [] { return P::carried(P::tallGrassGrey()); },
          [] { return P::carried(P::fernGrey()); }}},
        {"wool", range(16, [](int i) { return B::wool(i); })},
        {"flower_dandelion", {P::dandelion}},
        {"flower_rose_blue", {P::rose}},
        {"mushroom_brown", {[] { return P::mushroom(false); }}},
        {"mushroom_red", {[] { return P::mushroom(true); }}},
        {"gold_block", {[] { return B::metalBlock(0); }}},
        {"iron_block", {[] { return B::metalBlock(1); }}},
        {"stone_slab", {[] { return B::stoneSlab(false); }, [] { return B::stoneSlab(true); }}},
        {"brick", {B::brick}},
        {"tnt", range(3, [](int i) { return B::tnt(i); })},
        {"tnt_side", {[] { return B::tnt(0); }}},
        {"bookshelf", {B::bookshelf}},
        {"cobblestone_mossy", {[] { return N::cobblestone(true); }}},
        {"obsidian", {[] { return N::obsidian(false); }}},
        {"torch_on", {P::torch}},
        {"diamond_ore", {[] { return N::ore(4); }}},
        {"diamond_block", {[] { return B::metalBlock(2); }}},
        {"crafting_table", range(3, [](int i) { return B::craftingTable(i); })},
        {"wheat_stage_x", range(8, [](int i) { return P::wheat(i); })},
        {"farmland", {[] { return N::farmland(true); }, [] { return N::farmland(false); }}},
        {"furnace", range(4, [](int i) { return B::furnace(i); })},
        {"door",
         {[] { return B::door(false, false); }, [] { return B::door(false, true); }, [] { return B::door(true, false); },
          [] { return B::door(true, true); }}},
        {"ladder", {B::ladder}},
        {"rail_normal", {[] { return B::rail(0); }}},
        {"rail_normal_turned", {[] { return B::rail(1); }}},
        {"redstone_ore", {[] { return N::ore(5); }}},
        {"snow", {N::snow}},
        {"ice", {N::ice}},
        {"cactus", range(3, [](int i) { return B::cactus(i); })},
        {"clay", {N::clay}},
        {"reeds", {P::reeds}},
        {"pumpkin", range(4, [](int i) { return B::pumpkin(i); })},
        {"netherrack", {N::netherrack}},
        {"glowstone", {N::glowstone}},
        {"cake_top", {[] { return B::cake(0); }}},
        {"cake_bottom", {[] { return B::cake(1); }}},
        {"cake_inner", {[] { return B::cake(2); }}},
        {"cake_side", {[] { return B::cake(3); }}},
        {"trapdoor", {B::trapdoor}},
        {"stonebrick", range(4, [](int i) { return B::stoneBricks(i); })},
        {"iron_bars", {B::ironBars}},
        {"glass_pane_top", {B::glassPaneEdge}},
        {"melon", {[] { return B::melon(false); }, [] { return B::melon(true); }}},
        {"pumpkin_stem", {[] { return P::stemGrey(false); }, [] { return P::stemGrey(true); }}},
        {"melon_stem", {[] { return P::stemGrey(false); }, [] { return P::stemGrey(true); }}},
        {"nether_brick", {B::netherBrick}},
        {"carrots_stage_x", range(4, [](int i) { return P::rootCrop(0, i); })},
        {"potatoes_stage_x", range(4, [](int i) { return P::rootCrop(1, i); })},
        {"quartz_block", range(7, [](int i) { return B::quartz(i); })},
        {"hayblock", {[] { return B::hay(false); }, [] { return B::hay(true); }}},
        {"coal_block", {[] { return B::metalBlock(4); }}},
        {"beetroot_stage_x", range(4, [](int i) { return P::rootCrop(2, i); })},
        {"stonecutter", range(4, [](int i) { return B::stonecutter(i); })},
        {"glowing_obsidian", {[] { return N::obsidian(true); }}},
        {"reactor_core_stage_x", range(3, [](int i) { return B::reactorCore(i); })},
        {"missing_tile", {B::missing}},
        {"fire", {B::fire}},
        {"chest_inventory", range(3, [](int i) { return B::chest(i); })},
        {"destroy_stage_x", range(10, [](int i) { return B::crack(i); })},
    };
}

// Tiles a 16 x 16 frame 2 x 2 into the 32 x 32 block of a side animation.
void fillBlock(AtlasBuilder& atlas, int x, int y, const Image& frame) {
    // The offsets 0 and 16 fill the block exactly only for a 16 x 16 frame; for lava the copies
    // start at x = 32 and 48, y = 224 and 240.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) atlas.image().paste(frame, x + i * 16, y + j * 16);
}
}  // namespace

AtlasBuilder TerrainAtlas::build() {
    AtlasBuilder atlas(kSize, kSize);
    // The side animations upload a 32 x 32 area; keep both blocks exclusive.
    atlas.reserve(0, 224, 32, 32);
    // Lies directly right of the water block, covering x 32 to 63 and y 224 to 255. Both
    // reservations must precede the loop, which starts adding tiles at once. The same coordinates
    // are repeated in the flowing branches below and have to change together.
    atlas.reserve(32, 224, 32, 32);
    for (const Entry& e : entries()) {
        std::vector<Image> pictures;
        // Painters run in table order, so picture k becomes variant k of the tile.
        for (const Painter& p : e.sets) pictures.push_back(p());
        atlas.add(e.name, pictures);
        // The flowing tile hangs on the entry's name: renaming still_water in the table without
        // changing this test would leave flowing_water out of the atlas and its reserved block
        // unpainted. The same holds for still_lava.
        if (e.name == "still_water") {
            const Image flowing = NaturePainter::water(true);
            fillBlock(atlas, 0, 224, flowing);
            // Registered at the block's top-left corner with the single 16 x 16 frame, so the name
            // refers to the first of the four copies.
            atlas.addAt("flowing_water", 0, 224, flowing);
        } else if (e.name == "still_lava") {
            const Image flowing = NaturePainter::lava(true);
            fillBlock(atlas, 32, 224, flowing);
            atlas.addAt("flowing_lava", 32, 224, flowing);
        }
    }
    return atlas;
}

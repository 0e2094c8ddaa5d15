/*
 * Times the recipe list of the crafting screen against a stocked inventory, once with the list
 * rebuilt on every pass and once with the recheck alone. Both benchmarks start by calling world(),
 * which fills the static tile and item tables a single time per process. They then give a bare
 * player's inventory its ingredients and hand the recipes from Recipes::getInstance() to a
 * CraftingList. That order matters: the ingredients and the recipes are made from the static Tile
 * and Item pointers, which the tile table and the item setup have to fill first.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/AuxDataTileItem.h"
#include "world/item/ClothTileItem.h"
#include "world/item/Item.h"
#include "world/item/StoneSlabTileItem.h"
#include "world/item/TileItem.h"
#include "world/item/crafting/CraftingList.h"
#include "world/item/crafting/Recipe.h"
#include "world/item/crafting/Recipes.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// Plain tiles under every named id, their items and the item table: what
// the recipes need to exist.
struct World {
    // Works in dependency order: materials, then the tiles that take Material::stone, then the
    // items that take a tile's id, then the item table.
    World() {
        Material::initMaterials();
        // Each entry pairs the address of a static pointer with a tile id, so the loop after the
        // table can write the new tile back through it. A tile used by a recipe or by the stock
        // below needs a row here.
        const std::vector<std::pair<Tile**, int>> named = {
        {&Tile::rock, 1},
        {&Tile::grass, 2},
        {&Tile::dirt, 3},
        {&Tile::stoneBrick, 4},
        {&Tile::wood, 5},
        {&Tile::sapling, 6},
        {&Tile::unbreakable, 7},
        {&Tile::water, 8},
        {&Tile::calmWater, 9},
        {&Tile::lava, 10},
        {&Tile::calmLava, 11},
        {&Tile::sand, 12},
        {&Tile::gravel, 13},
        {&Tile::goldOre, 14},
        {&Tile::ironOre, 15},
        {&Tile::coalOre, 16},
        {&Tile::treeTrunk, 17},
        {&Tile::leaves, 18},
        {&Tile::sponge, 19},
        {&Tile::glass, 20},
        {&Tile::lapisOre, 21},
        {&Tile::lapisBlock, 22},
        {&Tile::sandStone, 24},
        {&Tile::bed, 26},
        {&Tile::goldenRail, 27},
        {&Tile::web, 30},
        {&Tile::tallgrass, 31},
        {&Tile::deadBush, 32},
        {&Tile::cloth, 35},
        {&Tile::flower, 37},
        {&Tile::rose, 38},
        {&Tile::mushroom1, 39},
        {&Tile::mushroom2, 40},
        {&Tile::goldBlock, 41},
        {&Tile::ironBlock, 42},
        {&Tile::stoneSlab, 43},
        {&Tile::stoneSlabHalf, 44},
        {&Tile::redBrick, 45},
        {&Tile::tnt, 46},
        {&Tile::bookshelf, 47},
        {&Tile::mossStone, 48},
        {&Tile::obsidian, 49},
        {&Tile::torch, 50},
        {&Tile::fire, 51},
        {&Tile::stairs_wood, 53},
        {&Tile::chest, 54},
        {&Tile::emeraldOre, 56},
        {&Tile::emeraldBlock, 57},
        {&Tile::workBench, 58},
        {&Tile::crops, 59},
        {&Tile::farmland, 60},
        {&Tile::furnace, 61},
        {&Tile::furnace_lit, 62},
        {&Tile::sign, 63},
        {&Tile::door_wood, 64},
        {&Tile::ladder, 65},
        {&Tile::rail, 66},
        {&Tile::stairs_stone, 67},
        {&Tile::wallSign, 68},
        {&Tile::door_iron, 71},
        {&Tile::redStoneOre, 73},
        {&Tile::redStoneOre_lit, 74},
        {&Tile::topSnow, 78},
        {&Tile::ice, 79},
        {&Tile::snow, 80},
        {&Tile::cactus, 81},
        {&Tile::clay, 82},
        {&Tile::reeds, 83},
        {&Tile::fence, 85},
        {&Tile::pumpkin, 86},
        {&Tile::netherrack, 87},
        {&Tile::lightGem, 89},
        {&Tile::litPumpkin, 91},
        {&Tile::cake, 92},
        {&Tile::invisible_bedrock, 95},
        {&Tile::trapdoor, 96},
        {&Tile::stoneBrickSmooth, 98},
        {&Tile::ironFence, 101},
        {&Tile::thinGlass, 102},
        {&Tile::melon, 103},
        {&Tile::pumpkinStem, 104},
        {&Tile::melonStem, 105},
        {&Tile::fenceGate, 107},
        {&Tile::stairs_brick, 108},
        {&Tile::stairs_stoneBrickSmooth, 109},
        {&Tile::netherBrick, 112},
        {&Tile::stairs_netherBricks, 114},
        {&Tile::activatorRail, 126},
        {&Tile::stairs_sandStone, 128},
        {&Tile::woodStairsDark, 134},
        {&Tile::woodStairsBirch, 135},
        {&Tile::woodStairsJungle, 136},
        {&Tile::cobbleWall, 139},
        {&Tile::carrots, 141},
        {&Tile::potatoes, 142},
        {&Tile::quartzBlock, 155},
        {&Tile::stairs_quartz, 156},
        {&Tile::woodSlab, 157},
        {&Tile::woodSlabHalf, 158},
        {&Tile::hayBlock, 170},
        {&Tile::woolCarpet, 171},
        {&Tile::coalBlock, 173},
        {&Tile::beetroot, 244},
        {&Tile::stonecutterBench, 245},
        {&Tile::glowingObsidian, 246},
        {&Tile::netherReactor, 247},
        {&Tile::info_updateGame1, 248},
        {&Tile::info_updateGame2, 249},
        {&Tile::info_reserved6, 255},
        };
        // Each tile becomes reachable in two ways, by id through Tile::tiles and by name through
        // its static pointer. For {&Tile::cloth, 35}, Tile::tiles[35] and Tile::cloth end up as
        // the same object.
        for (auto [target, id] : named) {
            tiles.push_back(std::make_unique<Tile>(id, Material::stone));
            Tile::tiles[id] = tiles.back().get();
            *target = tiles.back().get();
        }
        // Item constructors are given the tile id less 256, so cloth with id 35 passes -221. The
        // items with a class of their own come first, ahead of the general loop.
        items.push_back(std::make_unique<ClothTileItem>(Tile::cloth->id - 256));
        // These three take the tile itself as well as the shifted id: wood passes -251, treeTrunk
        // -239 and sandStone -232.
        for (Tile* t : {Tile::wood, Tile::treeTrunk, Tile::sandStone}) {
            items.push_back(std::make_unique<AuxDataTileItem>(t->id - 256, t));
        }
        // The half slab gets the slab item, 44 - 256 = -212; the full slab, id 43, is left to the
        // general loop.
        items.push_back(std::make_unique<StoneSlabTileItem>(Tile::stoneSlabHalf->id - 256));
        // Gives a plain TileItem to the tiles that have no item yet. The test on Item::items keeps
        // the special items made above, which is why this loop follows them. Ids with no tile are
        // passed over, and id 0 is never looked at.
        for (int id = 1; id < Tile::NUM_TILES; id++) {
            if (Tile::tiles[id] != nullptr && Item::items[id] == nullptr) {
                items.push_back(std::make_unique<TileItem>(id - 256));
            }
        }
        // Passes null where the download benchmark passes a texture atlas: nothing is drawn here.
        Item::initItems(nullptr);
    }

    // Owns the tiles that the static pointers refer to, so it must live as long as they are used.
    // Growing the vector moves just the unique_ptrs; the tiles stay where they are and the raw
    // pointers remain valid.
    std::vector<std::unique_ptr<Tile>> tiles;
    // Owns the tile items made in the constructor. Declared after the tiles, so it is destroyed
    // before them.
    std::vector<std::unique_ptr<Item>> items;
};

// Built on the first call and kept until the program exits, so whichever benchmark runs first pays
// for it, outside its timed loop. Callers want the side effect on the static tables and ignore the
// result.
World& world() {
    static World w;
    return w;
}

// All 36 storage slots hold ingredients of many recipes.
void fill(Inventory& inv) {
    // No two entries share both id and aux value, so none can join another's stack: wood with aux
    // 0, 1 and 2 takes three slots. The pointers are read at each call, so world() must have run
    // before.
    const std::vector<ItemInstance> stock = {
        ItemInstance(Tile::wood, 64, 0),       ItemInstance(Tile::wood, 64, 1),
        ItemInstance(Tile::wood, 64, 2),       ItemInstance(Tile::stoneBrick, 64, 0),
        ItemInstance(Item::stick, 64, 0),      ItemInstance(Item::ironIngot, 64, 0),
        ItemInstance(Item::goldIngot, 64, 0),  ItemInstance(Item::emerald, 64, 0),
        ItemInstance(Item::string, 64, 0),     ItemInstance(Item::leather, 64, 0),
        ItemInstance(Tile::cloth, 64, 0),      ItemInstance(Tile::cloth, 64, 14),
        ItemInstance(Item::dye_powder, 64, 0), ItemInstance(Item::dye_powder, 64, 1),
        ItemInstance(Item::dye_powder, 64, 4), ItemInstance(Item::dye_powder, 64, 15),
        ItemInstance(Item::coal, 64, 0),       ItemInstance(Item::coal, 64, 1),
        ItemInstance(Tile::sand, 64, 0),       ItemInstance(Tile::sandStone, 64, 0),
        ItemInstance(Tile::rock, 64, 0),       ItemInstance(Item::wheat, 64, 0),
        ItemInstance(Item::sugar, 64, 0),      ItemInstance(Item::egg, 16, 0),
        ItemInstance(Item::reeds, 64, 0),      ItemInstance(Item::paper, 64, 0),
        ItemInstance(Item::redStone, 64, 0),   ItemInstance(Item::flint, 64, 0),
        ItemInstance(Item::feather, 64, 0),    ItemInstance(Item::bowl, 64, 0),
        ItemInstance(Tile::treeTrunk, 64, 0),  ItemInstance(Tile::glass, 64, 0),
        ItemInstance(Item::brick, 64, 0),      ItemInstance(Item::clay, 64, 0),
        ItemInstance(Item::sulphur, 64, 0),    ItemInstance(Item::beetroot, 64, 0),
    };
    for (const ItemInstance& s : stock) inv.addItem(&s);
}

// Opening the workbench screen: list every recipe and match it by counts
// against a full inventory.
void BM_MatchEveryRecipe(benchmark::State& state) {
    // Has to come before fill() and the recipes, which read the static tile and item pointers.
    world();
    Player player;
    Inventory inv(&player, false);
    fill(inv);
    // Fetched outside the loop, so whatever the first getInstance() call sets up is not timed.
    std::vector<Recipe*>& recipes = Recipes::getInstance()->getRecipes();
    for (auto _ : state) {
        // A new list on every pass, so its construction, build and destruction all count along
        // with the recheck.
        CraftingList list(Recipe::SIZE_3X3, false);
        list.build(recipes);
        list.recheck(inv);
        benchmark::DoNotOptimize(list.getEntries().data());
    }
    // Reports recipes per second rather than passes: 1000 passes over 200 recipes would count as
    // 200000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recipes.size()));
}
BENCHMARK(BM_MatchEveryRecipe);

// Rechecking alone, as after every craft.
void BM_RecheckEveryRecipe(benchmark::State& state) {
    world();
    Player player;
    Inventory inv(&player, false);
    fill(inv);
    // Built once before timing and reused by every pass, so the loop measures matching alone. Set
    // against the benchmark above, the difference is roughly the price of making the list.
    CraftingList list(Recipe::SIZE_3X3, false);
    list.build(Recipes::getInstance()->getRecipes());
    for (auto _ : state) {
        list.recheck(inv);
        benchmark::DoNotOptimize(list.getEntries().data());
    }
}
BENCHMARK(BM_RecheckEveryRecipe);

} // namespace

BENCHMARK_MAIN();

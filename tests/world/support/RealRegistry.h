/*
 * Fills the static tile, item and tile entity tables before a suite's tests and empties them after
 * it. The build step first clears what an earlier suite may have left, then sets up materials,
 * tiles and items in that order; the teardown step undoes recipes, items and tiles, then nulls the
 * static pointers. Both steps share two atlas holders, which are filled only between them.
 * Fixtures call the pair from their suite set-up and tear-down, so all tests of a suite see the
 * same tables.
 */
#pragma once

#include <memory>
#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/item/Item.h"
#include "world/item/crafting/FurnaceRecipes.h"
#include "world/item/crafting/Recipes.h"
#include "world/material/Material.h"
#include "world/support/TestAtlas.h"
#include "world/support/TestTiles.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace testworld {

// The game's own registries (every tile, every item, the tile entity names)
// built over small test atlases for one suite, and undone afterwards so that
// the suites after it find the statics as they were: empty.
class RealRegistry {
public:
    static void build() {
        Mth::init();
        Material::initMaterials();
        TestTiles::clearTables();
        // Another suite may have built the item table over its own tiles.
        if (Item::itemsInitialized) Item::teardownItems();
        // Runs even when the flag above was false, so entries written without initItems are
        // cleared too. It only nulls the slots and frees nothing.
        for (Item*& item : Item::items) item = nullptr;
        // TestAtlas numbers the names from 1 in list order, and that number becomes the height of
        // the UV sets: "stone" gets 1 and "furnace" 6. Reordering the list changes those heights.
        terrain() = std::make_unique<TestAtlas>(std::vector<std::string>{
            "stone", "planks", "door", "bed", "chest_inventory", "furnace"});
        items() = std::make_unique<TestAtlas>(std::vector<std::string>{
            "bow_pulling", "bucket", "charcoal", "dye_powder", "spawn_egg"});
        ::testing::internal::CaptureStdout();
        // Standard output is captured around both init calls and the text is thrown away, which
        // keeps their printing out of the test log.
        Tile::initTiles(terrain()->atlas);
        Item::initItems(items()->atlas);
        ::testing::internal::GetCapturedStdout();
        TileEntity::initTileEntities();
        // The recipe tables are torn down here as well as in tearDown, so none made over an
        // earlier item table carries over into this suite.
        FurnaceRecipes::teardownFurnaceRecipes();
        Recipes::teardownRecipes();
    }

    static void tearDown() {
        FurnaceRecipes::teardownFurnaceRecipes();
        Recipes::teardownRecipes();
        Item::teardownItems();
        Tile::teardownTiles();
        TestTiles::clearTables();
        // Holds the addresses of the static pointers, not their values, so that the loop below can
        // write to the statics themselves. A tile static missing from this list keeps its old
        // pointer.
        Tile** const statics[] = {
        &Tile::rock, &Tile::grass, &Tile::dirt, &Tile::stoneBrick, &Tile::wood, &Tile::sapling,
        &Tile::unbreakable, &Tile::water, &Tile::calmWater, &Tile::lava, &Tile::calmLava,
        &Tile::sand, &Tile::gravel, &Tile::goldOre, &Tile::ironOre, &Tile::coalOre,
        &Tile::treeTrunk, &Tile::leaves, &Tile::sponge, &Tile::glass, &Tile::lapisOre,
        &Tile::lapisBlock, &Tile::sandStone, &Tile::bed, &Tile::goldenRail, &Tile::web,
        &Tile::tallgrass, &Tile::deadBush, &Tile::cloth, &Tile::flower, &Tile::rose,
        &Tile::mushroom1, &Tile::mushroom2, &Tile::goldBlock, &Tile::ironBlock, &Tile::stoneSlab,
        &Tile::stoneSlabHalf, &Tile::redBrick, &Tile::tnt, &Tile::bookshelf, &Tile::mossStone,
        &Tile::obsidian, &Tile::torch, &Tile::fire, &Tile::stairs_wood, &Tile::chest,
        &Tile::emeraldOre, &Tile::emeraldBlock, &Tile::workBench, &Tile::crops, &Tile::farmland,
        &Tile::furnace, &Tile::furnace_lit, &Tile::sign, &Tile::door_wood, &Tile::ladder,
        &Tile::rail, &Tile::stairs_stone, &Tile::wallSign, &Tile::door_iron, &Tile::redStoneOre,
        &Tile::redStoneOre_lit, &Tile::topSnow, &Tile::ice, &Tile::snow, &Tile::cactus,
        &Tile::clay, &Tile::reeds, &Tile::fence, &Tile::pumpkin, &Tile::netherrack,
        &Tile::lightGem, &Tile::litPumpkin, &Tile::cake, &Tile::invisible_bedrock, &Tile::trapdoor,
        &Tile::stoneBrickSmooth, &Tile::ironFence, &Tile::thinGlass, &Tile::melon,
        &Tile::pumpkinStem, &Tile::melonStem, &Tile::fenceGate, &Tile::stairs_brick,
        &Tile::stairs_stoneBrickSmooth, &Tile::netherBrick, &Tile::stairs_netherBricks,
        &Tile::activatorRail, &Tile::stairs_sandStone, &Tile::woodStairsDark,
        &Tile::woodStairsBirch, &Tile::woodStairsJungle, &Tile::cobbleWall, &Tile::carrots,
        &Tile::potatoes, &Tile::quartzBlock, &Tile::stairs_quartz, &Tile::woodSlab,
        &Tile::woodSlabHalf, &Tile::hayBlock, &Tile::woolCarpet, &Tile::coalBlock, &Tile::beetroot,
        &Tile::stonecutterBench, &Tile::glowingObsidian, &Tile::netherReactor,
        &Tile::info_updateGame1, &Tile::info_updateGame2, &Tile::info_reserved6};
                for (Tile** s : statics) *s = nullptr;
        // Tile and Item let go of their atlas pointers first, then the holders drop the TestAtlas
        // objects, which have a shared pointer of their own.
        Tile::_terrainTextureAtlas.reset();
        Item::_itemTextureAtlas.reset();
        terrain().reset();
        items().reset();
    }

    // A function-local static returned by reference: build assigns through it and tearDown resets
    // it. It is null outside that span, so it can be dereferenced only while the registry is
    // built.
    static std::unique_ptr<TestAtlas>& terrain() {
        static std::unique_ptr<TestAtlas> atlas;
        return atlas;
    }
    static std::unique_ptr<TestAtlas>& items() {
        static std::unique_ptr<TestAtlas> atlas;
        return atlas;
    }
};

} // namespace testworld

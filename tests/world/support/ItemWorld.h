/*
 * Puts bare Tile objects behind the tile statics so that item and recipe code can run without the
 * full tile registry. Construction has a fixed order: materials come first because the tiles take
 * them, then tiles, then tile items, which read the ids of those tiles, and last the item table.
 * One table, named(), drives both the build and the undo, while the earlier statics and
 * Tile::tiles entries are held aside until destruction. Recipes are dropped at both ends, so none
 * made over other tiles carries over.
 */
#pragma once

#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "world/item/AuxDataTileItem.h"
#include "world/item/ClothTileItem.h"
#include "world/item/Item.h"
#include "world/item/LeafTileItem.h"
#include "world/item/SaplingTileItem.h"
#include "world/item/StoneSlabTileItem.h"
#include "world/item/TileItem.h"
#include "world/item/crafting/Recipes.h"
#include "world/material/Material.h"
#include "world/support/TestAtlas.h"
#include "world/tile/Tile.h"

namespace testworld {

// A stand-in for the tile registry: one plain tile object per named tile
// static (real ids), the special tile items and a plain tile item for every
// other tile, and the item table built once per process over them. Every
// static and table entry it touches is put back afterwards; the recipes are
// rebuilt per test because they point at these tiles.
class ItemWorld {
public:
    // One row of the table: where the tile static lives, its id and where its material static
    // lives. The material is held by address, not by value, because the rows are built once per
    // process while every constructor calls initMaterials() again; reading through the address
    // gets the material that is current at that moment.
    struct Named {
        Tile** target;
        int id;
        const Material* const* material;
    };

    ItemWorld() {
        Material::initMaterials();
        // Copies the whole table, not just the named ids, and must run before the loop below
        // starts to overwrite entries.
        for (int i = 0; i < Tile::NUM_TILES; i++) savedTiles[i] = Tile::tiles[i];
        for (const Named& n : named()) {
            // Pushed in row order, so saved[i] belongs to named()[i]; the destructor relies on
            // that match.
            saved.push_back(*n.target);
            auto tile = std::make_unique<Tile>(n.id, *n.material);
            Tile::tiles[n.id] = tile.get();
            *n.target = tile.get();
            tiles.push_back(std::move(tile));
        }
        // The tile registry's special items first, then plain ones.
        items.push_back(std::make_unique<ClothTileItem>(Tile::cloth->id - 256));
        // These read ids through the statics, so they have to follow the loop that fills them.
        // Item constructors are given the id less 256: wood has id 5 and passes -251, which stands
        // for table slot 5.
        for (Tile* t : {Tile::wood, Tile::treeTrunk, Tile::sandStone, Tile::stoneBrickSmooth,
                        Tile::quartzBlock, Tile::woodSlabHalf, Tile::tallgrass, Tile::cobbleWall,
                        Tile::woolCarpet}) {
            items.push_back(std::make_unique<AuxDataTileItem>(t->id - 256, t));
        }
        items.push_back(std::make_unique<StoneSlabTileItem>(Tile::stoneSlabHalf->id - 256));
        items.push_back(std::make_unique<SaplingTileItem>(Tile::sapling->id - 256));
        items.push_back(std::make_unique<LeafTileItem>(Tile::leaves->id - 256));
        // Fills the gaps only: wood, 5, already has its item and is skipped, while rock, 1, has
        // none yet and gets a plain one built with -255. Id 0 is the empty cell and is left out. A
        // tile that was in the table before and has no row in named() is covered as well.
        for (int id = 1; id < Tile::NUM_TILES; id++) {
            if (Tile::tiles[id] != nullptr && Item::items[id] == nullptr) {
                items.push_back(std::make_unique<TileItem>(id - 256));
            }
        }
        // Comes after the tile items, so the table is built with them in place. The atlas passed
        // in is the shared one, since the result outlives this object.
        Item::initItems(itemAtlas().atlas);
        Recipes::teardownRecipes();
    }

    // Takes things down in reverse: recipes, then items, then tiles. The named statics are put
    // back before the tiles are freed, so they never point at dead objects. Tile::tiles does hold
    // freed pointers for a moment, until the last loop rewrites every entry; running last, that
    // loop also overrides whatever a tile's destructor may have done to the table.
    ~ItemWorld() {
        Recipes::teardownRecipes();
        items.clear();
        for (size_t i = 0; i < named().size(); i++) *named()[i].target = saved[i];
        tiles.clear();
        for (int i = 0; i < Tile::NUM_TILES; i++) Tile::tiles[i] = savedTiles[i];
    }

    // The item atlas every test process builds the item table over.
    static TestAtlas& itemAtlas() {
        // Built on the first call and kept until the process ends, so an item table made over it
        // in one test still has a live atlas in the next.
        static TestAtlas atlas({"shovel", "sword", "diamond", "egg", "stick", "bucket",
                                 "apple"});
        return atlas;
    }

    static const std::vector<Named>& named() {
        // Row order carries no meaning of its own but must stay the same for the life of the
        // process, which a const static ensures. Each id has to be below Tile::NUM_TILES, as it
        // indexes Tile::tiles directly. An id without a row, such as 23, keeps the entry it had
        // before.
        static const std::vector<Named> table = {
        {&Tile::rock, 1, &Material::stone},
        {&Tile::grass, 2, &Material::dirt},
        {&Tile::dirt, 3, &Material::dirt},
        {&Tile::stoneBrick, 4, &Material::stone},
        {&Tile::wood, 5, &Material::wood},
        {&Tile::sapling, 6, &Material::plant},
        {&Tile::unbreakable, 7, &Material::stone},
        {&Tile::water, 8, &Material::water},
        {&Tile::calmWater, 9, &Material::water},
        {&Tile::lava, 10, &Material::lava},
        {&Tile::calmLava, 11, &Material::lava},
        {&Tile::sand, 12, &Material::sand},
        {&Tile::gravel, 13, &Material::sand},
        {&Tile::goldOre, 14, &Material::stone},
        {&Tile::ironOre, 15, &Material::stone},
        {&Tile::coalOre, 16, &Material::stone},
        {&Tile::treeTrunk, 17, &Material::wood},
        {&Tile::leaves, 18, &Material::leaves},
        {&Tile::sponge, 19, &Material::sponge},
        {&Tile::glass, 20, &Material::glass},
        {&Tile::lapisOre, 21, &Material::stone},
        {&Tile::lapisBlock, 22, &Material::stone},
        {&Tile::sandStone, 24, &Material::stone},
        {&Tile::bed, 26, &Material::cloth},
        {&Tile::goldenRail, 27, &Material::decoration},
        {&Tile::web, 30, &Material::web},
        {&Tile::tallgrass, 31, &Material::replaceable_plant},
        {&Tile::deadBush, 32, &Material::replaceable_plant},
        {&Tile::cloth, 35, &Material::cloth},
        {&Tile::flower, 37, &Material::plant},
        {&Tile::rose, 38, &Material::plant},
        {&Tile::mushroom1, 39, &Material::plant},
        {&Tile::mushroom2, 40, &Material::plant},
        {&Tile::goldBlock, 41, &Material::metal},
        {&Tile::ironBlock, 42, &Material::metal},
        {&Tile::stoneSlab, 43, &Material::stone},
        {&Tile::stoneSlabHalf, 44, &Material::stone},
        {&Tile::redBrick, 45, &Material::stone},
        {&Tile::tnt, 46, &Material::explosive},
        {&Tile::bookshelf, 47, &Material::wood},
        {&Tile::mossStone, 48, &Material::stone},
        {&Tile::obsidian, 49, &Material::stone},
        {&Tile::torch, 50, &Material::decoration},
        {&Tile::fire, 51, &Material::fire},
        {&Tile::stairs_wood, 53, &Material::wood},
        {&Tile::chest, 54, &Material::wood},
        {&Tile::emeraldOre, 56, &Material::stone},
        {&Tile::emeraldBlock, 57, &Material::metal},
        {&Tile::workBench, 58, &Material::wood},
        {&Tile::crops, 59, &Material::plant},
        {&Tile::farmland, 60, &Material::dirt},
        {&Tile::furnace, 61, &Material::stone},
        {&Tile::furnace_lit, 62, &Material::stone},
        {&Tile::sign, 63, &Material::wood},
        {&Tile::door_wood, 64, &Material::wood},
        {&Tile::ladder, 65, &Material::decoration},
        {&Tile::rail, 66, &Material::decoration},
        {&Tile::stairs_stone, 67, &Material::stone},
        {&Tile::wallSign, 68, &Material::wood},
        {&Tile::door_iron, 71, &Material::metal},
        {&Tile::redStoneOre, 73, &Material::stone},
        {&Tile::redStoneOre_lit, 74, &Material::stone},
        {&Tile::topSnow, 78, &Material::topSnow},
        {&Tile::ice, 79, &Material::ice},
        {&Tile::snow, 80, &Material::snow},
        {&Tile::cactus, 81, &Material::cactus},
        {&Tile::clay, 82, &Material::clay},
        {&Tile::reeds, 83, &Material::plant},
        {&Tile::fence, 85, &Material::wood},
        {&Tile::pumpkin, 86, &Material::vegetable},
        {&Tile::netherrack, 87, &Material::stone},
        {&Tile::lightGem, 89, &Material::stone},
        {&Tile::litPumpkin, 91, &Material::vegetable},
        {&Tile::cake, 92, &Material::cake},
        {&Tile::invisible_bedrock, 95, &Material::stone},
        {&Tile::trapdoor, 96, &Material::wood},
        {&Tile::stoneBrickSmooth, 98, &Material::stone},
        {&Tile::ironFence, 101, &Material::metal},
        {&Tile::thinGlass, 102, &Material::glass},
        {&Tile::melon, 103, &Material::vegetable},
        {&Tile::pumpkinStem, 104, &Material::plant},
        {&Tile::melonStem, 105, &Material::plant},
        {&Tile::fenceGate, 107, &Material::wood},
        {&Tile::stairs_brick, 108, &Material::stone},
        {&Tile::stairs_stoneBrickSmooth, 109, &Material::stone},
        {&Tile::netherBrick, 112, &Material::stone},
        {&Tile::stairs_netherBricks, 114, &Material::stone},
        {&Tile::activatorRail, 126, &Material::decoration},
        {&Tile::stairs_sandStone, 128, &Material::stone},
        {&Tile::woodStairsDark, 134, &Material::wood},
        {&Tile::woodStairsBirch, 135, &Material::wood},
        {&Tile::woodStairsJungle, 136, &Material::wood},
        {&Tile::cobbleWall, 139, &Material::stone},
        {&Tile::carrots, 141, &Material::plant},
        {&Tile::potatoes, 142, &Material::plant},
        {&Tile::quartzBlock, 155, &Material::stone},
        {&Tile::stairs_quartz, 156, &Material::stone},
        {&Tile::woodSlab, 157, &Material::wood},
        {&Tile::woodSlabHalf, 158, &Material::wood},
        {&Tile::hayBlock, 170, &Material::dirt},
        {&Tile::woolCarpet, 171, &Material::cloth},
        {&Tile::coalBlock, 173, &Material::stone},
        {&Tile::beetroot, 244, &Material::plant},
        {&Tile::stonecutterBench, 245, &Material::stone},
        {&Tile::glowingObsidian, 246, &Material::stone},
        {&Tile::netherReactor, 247, &Material::stone},
        {&Tile::info_updateGame1, 248, &Material::stone},
        {&Tile::info_updateGame2, 249, &Material::stone},
        {&Tile::info_reserved6, 255, &Material::stone},
        };
        return table;
    }

private:
    // Borrowed pointers, kept only to be written back; nothing here deletes them.
    Tile* savedTiles[Tile::NUM_TILES];
    std::vector<Tile*> saved;
    // Owns the tiles by pointer, so the raw addresses given to the statics and to Tile::tiles stay
    // good while the vector grows.
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<std::unique_ptr<Item>> items;
};

} // namespace testworld

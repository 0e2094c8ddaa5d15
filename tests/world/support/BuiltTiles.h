/*
 * Sets up a small, self-contained tile registry for tests and takes it down again through
 * construction and destruction. The constructor prepares materials, tables and atlas, then
 * registers the tiles, then gives them items; tiles that others are built from come first. This
 * object owns the tiles and items, while the statics of Tile and Item merely point at them. Since
 * those statics are process-wide, two of these objects must not be alive at once.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/item/Item.h"
#include "world/material/Material.h"
#include "world/support/SignalTile.h"
#include "world/support/TestAtlas.h"
#include "world/support/TestTiles.h"
#include "world/tile/BedTile.h"
#include "world/tile/CakeTile.h"
#include "world/tile/ChestTile.h"
#include "world/tile/DoorTile.h"
#include "world/tile/FenceGateTile.h"
#include "world/tile/FenceTile.h"
#include "world/tile/FurnaceTile.h"
#include "world/tile/LadderTile.h"
#include "world/tile/NetherReactor.h"
#include "world/tile/PoweredRailTile.h"
#include "world/tile/RailTile.h"
#include "world/tile/SignTile.h"
#include "world/tile/StairTile.h"
#include "world/tile/StoneSlabTile.h"
#include "world/tile/StonecutterTile.h"
#include "world/tile/ThinFenceTile.h"
#include "world/tile/TransparentTile.h"
#include "world/tile/TrapDoorTile.h"
#include "world/tile/WallTile.h"
#include "world/tile/WebTile.h"
#include "world/tile/WoodTile.h"
#include "world/tile/WoolCarpetTile.h"
#include "world/tile/WorkbenchTile.h"

namespace testworld {

// The built tile kinds at their usual ids, with the plain blocks they meet,
// over a test atlas. Everything is undone afterwards.
class BuiltTiles {
public:
    static constexpr int SIGNAL = 200; // a test signal source

    BuiltTiles()
        : textures({"stone", "cobblestone", "planks", "glass", "gold_block", "brick",
                    "cobblestone_mossy", "melon", "glowstone", "rail_normal", "rail_normal_turned",
                    "rail_golden", "rail_golden_powered", "door", "iron_bars", "glass_pane_top",
                    "stone_slab", "sandstone", "stonebrick", "quartz_block", "ladder", "bed",
                    "chest_inventory", "furnace", "stonecutter", "cake_top", "cake_bottom",
                    "cake_inner", "cake_side", "reactor_core_stage_x", "trapdoor", "web",
                    "crafting_table", "wool"}) {
        // Comes first because the tile constructors below are handed the Material pointers, which
        // must already be set.
        Material::initMaterials();
        TestTiles::clearTables();
        // Kept so the destructor can put the earlier atlas back; the test atlas is in place before
        // any tile is built.
        previousAtlas = Tile::_terrainTextureAtlas;
        Tile::_terrainTextureAtlas = textures.atlas;

        Tile::rock = add(std::make_unique<Tile>(1, std::string("stone"), Material::stone));
        // Registered before the stone stairs and the wall, which take this tile as a constructor
        // argument. Moving it below them would pass them a null or stale pointer.
        Tile::stoneBrick =
            add(std::make_unique<Tile>(4, std::string("cobblestone"), Material::stone));
        Tile::stoneBrick->setDestroyTime(2)->setExplodeable(10);
        // Likewise needed by both wooden stairs further down.
        Tile::wood = add(std::make_unique<WoodTile>(5));
        Tile::wood->setDestroyTime(2)->setExplodeable(5);
        Tile::glass = add(std::make_unique<TransparentTile>(20, "glass", Material::glass));
        Tile::goldBlock =
            add(std::make_unique<Tile>(41, std::string("gold_block"), Material::metal));
        Tile::redBrick = add(std::make_unique<Tile>(45, std::string("brick"), Material::stone));
        Tile::mossStone =
            add(std::make_unique<Tile>(48, std::string("cobblestone_mossy"), Material::stone));
        Tile::melon = add(std::make_unique<Tile>(103, std::string("melon"), Material::vegetable));
        Tile::lightGem =
            add(std::make_unique<Tile>(89, std::string("glowstone"), Material::glass));
        Tile::cloth = add(std::make_unique<Tile>(35, std::string("wool"), Material::cloth));
        // Has no static pointer of its own; tests reach it by the id SIGNAL.
        add(std::make_unique<SignalTile>(SIGNAL));

        Tile::bed = add(std::make_unique<BedTile>(26));
        Tile::goldenRail = add(std::make_unique<PoweredRailTile>(27));
        Tile::web = add(std::make_unique<WebTile>(30, "web", Material::web));
        // One class serves both slabs: true makes the full slab at 43, false the half slab at 44.
        Tile::stoneSlab = add(std::make_unique<StoneSlabTile>(43, true));
        Tile::stoneSlabHalf = add(std::make_unique<StoneSlabTile>(44, false));
        Tile::stairs_wood = add(std::make_unique<StairTile>(53, Tile::wood, 0));
        Tile::chest = add(std::make_unique<ChestTile>(54));
        Tile::workBench = add(std::make_unique<WorkbenchTile>(58));
        Tile::furnace = add(std::make_unique<FurnaceTile>(61, false));
        Tile::furnace_lit = add(std::make_unique<FurnaceTile>(62, true));
        Tile::sign = add(std::make_unique<SignTile>(63, true));
        Tile::door_wood = add(std::make_unique<DoorTile>(64, Material::wood));
        Tile::ladder = add(std::make_unique<LadderTile>(65, "ladder", Material::decoration));
        Tile::rail = add(std::make_unique<RailTile>(66));
        Tile::stairs_stone = add(std::make_unique<StairTile>(67, Tile::stoneBrick, 0));
        Tile::woodStairsBirch = add(std::make_unique<StairTile>(135, Tile::wood, 2));
        Tile::wallSign = add(std::make_unique<SignTile>(68, false));
        Tile::door_iron = add(std::make_unique<DoorTile>(71, Material::metal));
        Tile::fence = add(std::make_unique<FenceTile>(85, "planks", Material::wood));
        Tile::cake = add(std::make_unique<CakeTile>(92));
        Tile::trapdoor = add(std::make_unique<TrapDoorTile>(96, Material::wood));
        Tile::ironFence = add(std::make_unique<ThinFenceTile>(101, "iron_bars", "iron_bars",
                                                              Material::metal, true));
        Tile::thinGlass = add(std::make_unique<ThinFenceTile>(102, "glass", "glass_pane_top",
                                                              Material::glass, false));
        Tile::fenceGate = add(std::make_unique<FenceGateTile>(107, "planks", Material::wood));
        Tile::cobbleWall = add(std::make_unique<WallTile>(139, Tile::stoneBrick));
        Tile::woolCarpet = add(std::make_unique<WoolCarpetTile>(171));
        Tile::stonecutterBench = add(std::make_unique<StonecutterTile>(245));
        Tile::netherReactor = add(
            std::make_unique<NetherReactor>(247, "reactor_core_stage_x", Material::metal));
        // Kept in a member, so tests reach it through this object; the static trapdoor is the
        // wooden one.
        ironTrapdoor = add(std::make_unique<TrapDoorTile>(97, Material::metal));

        // Every tile gets a plain item at its id, so drops make valid stacks.
        for (int id = 1; id < Tile::NUM_TILES; id++) {
            // Item numbers lie 256 below their ids: tile 5 gets number -251, and the door item
            // with id 324 gets 68. This loop must follow the tile registration, as it skips ids
            // without a tile.
            if (Tile::tiles[id] != nullptr) item(id - 256);
        }
        // Saves the current pointers before the lines below overwrite them, in the order of
        // namedItems().
        for (Item** slot : namedItems()) previousItems.push_back(*slot);
        Item::door_wood = item(324 - 256);
        Item::door_iron = item(330 - 256);
        Item::sign = item(323 - 256);
        Item::bed = item(355 - 256);
        Item::string = item(287 - 256);
    }

    ~BuiltTiles() {
        // Frees the items, after which the named slots dangle until the loop below restores them.
        items.clear();
        // A process-wide item table built by other suites gets its items back.
        for (size_t i = 0; i < previousItems.size(); i++) *namedItems()[i] = previousItems[i];
        // Frees the tiles; the slots in statics() still hold their addresses until they are set to
        // null below.
        owned.clear();
        TestTiles::clearTables();
        // Unlike the items, the tile statics are cleared rather than restored, so tiles registered
        // by an earlier suite don't come back.
        for (Tile** s : statics()) *s = nullptr;
        Tile::_terrainTextureAtlas = previousAtlas;
    }

    // Takes ownership, runs init() and returns a plain pointer. That pointer stays valid until
    // destruction, because growth of the vector moves the owners and not the tiles.
    Tile* add(std::unique_ptr<Tile> t) {
        Tile* raw = t.get();
        raw->init();
        owned.push_back(std::move(t));
        return raw;
    }

    // Creates an item owned by this object; the number is the id minus 256.
    Item* item(int number) {
        items.push_back(std::make_unique<Item>(number));
        return items.back().get();
    }

    // The order matters: previousItems is matched to these slots by index when the old pointers
    // are put back.
    static std::vector<Item**> namedItems() {
        return {&Item::door_wood, &Item::door_iron, &Item::sign, &Item::bed, &Item::string};
    }

    // Must list each static the constructor assigns. One left out would keep pointing at a freed
    // tile after destruction.
    static std::vector<Tile**> statics() {
        return {&Tile::rock,       &Tile::stoneBrick,   &Tile::wood,          &Tile::glass,
                &Tile::goldBlock,  &Tile::redBrick,     &Tile::mossStone,     &Tile::melon,
                &Tile::lightGem,   &Tile::cloth,        &Tile::bed,           &Tile::goldenRail,
                &Tile::web,        &Tile::stoneSlab,    &Tile::stoneSlabHalf, &Tile::stairs_wood,
                &Tile::chest,      &Tile::workBench,    &Tile::furnace,       &Tile::furnace_lit,
                &Tile::sign,       &Tile::door_wood,    &Tile::ladder,        &Tile::rail,
                &Tile::stairs_stone, &Tile::wallSign,   &Tile::door_iron,     &Tile::fence,
                &Tile::cake,       &Tile::trapdoor,     &Tile::ironFence,     &Tile::thinGlass,
                &Tile::fenceGate,  &Tile::cobbleWall,   &Tile::woolCarpet,
                &Tile::stonecutterBench, &Tile::netherReactor, &Tile::woodStairsBirch};
    }

    TestAtlas textures;
    // Shares ownership, so the earlier atlas stays alive while the test atlas replaces it.
    std::shared_ptr<TextureAtlas> previousAtlas;
    Tile* ironTrapdoor = nullptr;
    // Tiles in order of registration; the raw pointers handed out by add() depend on it.
    std::vector<std::unique_ptr<Tile>> owned;
    std::vector<std::unique_ptr<Item>> items;
    std::vector<Item*> previousItems;
};

} // namespace testworld

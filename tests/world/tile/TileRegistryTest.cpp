/*
 * Checks the tile registry against tables written out by hand: which ids get a tile and an item,
 * and what these carry in light, hardness, sound, category and name. The registry is filled once
 * for the whole suite, and the tests read the shared static arrays of tiles, items and per-id
 * properties. Set differences taken in both directions turn a mismatch into a list of ids. The
 * text printed during filling is kept, so that id conflicts can be looked for later. One test
 * builds the item table on top, and those items stay until the suite is torn down.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/item/AuxDataTileItem.h"
#include "world/item/ClothTileItem.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/item/LeafTileItem.h"
#include "world/item/SaplingTileItem.h"
#include "world/item/StoneSlabTileItem.h"
#include "world/item/TileItem.h"
#include "world/material/Material.h"
#include "world/support/TestAtlas.h"
#include "world/support/TestTiles.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

// Every id the registry fills.
const std::set<int> IDS = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
    17,  18,  19,  20,  21,  22,  24,  26,  27,  30,  31,  32,  35,  37,  38,  39,
    40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  53,  54,  56,  57,
    58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  71,  73,  74,  78,  79,
    80,  81,  82,  83,  85,  86,  87,  89,  91,  92,  95,  96,  98,  101, 102, 103,
    104, 105, 107, 108, 109, 112, 114, 126, 128, 134, 135, 136, 139, 141, 142, 155,
    156, 157, 158, 170, 171, 173, 244, 245, 246, 247, 248, 249, 255};

// Runs the registry once per test and undoes it afterwards: the game never
// tears it down, the tests must.
class TileRegistryTest : public ::testing::Test {
protected:
    // Order matters here. Materials come before tiles because a tile refers to its material, and
    // the tables are emptied before initTiles so that an entry left by another suite cannot pass
    // for a registered one.
    static void SetUpTestSuite() {
        Mth::init();
        Material::initMaterials();
        TestTiles::clearTables();
        // Earlier suites may have left items behind; start from an empty registry.
        Item::teardownItems();
        // The atlas is held in a static because one test needs it again for initItems; it is
        // deleted only after items and tiles are gone.
        atlas = new TestAtlas({"stone", "planks", "door", "bed", "chest_inventory", "furnace"});
        ::testing::internal::CaptureStdout();
        Tile::initTiles(atlas->atlas);
        // Fetching the text also ends the capture, so it has to follow initTiles directly. The
        // string lives on the heap because the first test reads it after this function has
        // returned.
        output = new std::string(::testing::internal::GetCapturedStdout());
    }
    // Items go before tiles, since an aux item holds a pointer to its tile. The statics are set
    // back to null so that no stale address remains after the suite.
    static void TearDownTestSuite() {
        Item::teardownItems();
        Tile::teardownTiles();
        TestTiles::clearTables();
        delete atlas;
        delete output;
        atlas = nullptr;
        output = nullptr;
    }

    // The ids of `a` missing from `b`, as text for a failure message.
    static std::string missing(const std::set<int>& a, const std::set<int>& b) {
        // The ids come out in ascending order with a space after each: {1, 2, 3} against {2} gives
        // "1 3 ". An empty string means that a is a subset of b, so two calls with the arguments
        // swapped prove the sets equal.
        std::string out;
        for (int id : a) {
            if (b.count(id) == 0) out += std::to_string(id) + " ";
        }
        return out;
    }

    // The parameter is a plain function pointer, so a lambda passed here must capture nothing; the
    // predicates get by with the static tables. Ids run from 0 to NUM_TILES - 1, so items above
    // the tile range are not seen.
    static std::set<int> idsWhere(bool (*pred)(int)) {
        std::set<int> out;
        for (int id = 0; id < Tile::NUM_TILES; id++) {
            if (pred(id)) out.insert(id);
        }
        return out;
    }

    static TestAtlas* atlas;
    static std::string* output;
};

// Static members need a definition outside the class. They are null until SetUpTestSuite runs.
TestAtlas* TileRegistryTest::atlas = nullptr;
std::string* TileRegistryTest::output = nullptr;

} // namespace

TEST_F(TileRegistryTest, ExactlyTheRegisteredIds) {
    // A set drops duplicates, so this count guards the hand-written list itself: an id typed twice
    // or lost in an edit shows up here before the comparisons below mislead anyone.
    EXPECT_EQ(IDS.size(), 109u);
    const std::set<int> withTile = idsWhere([](int id) { return Tile::tiles[id] != nullptr; });
    EXPECT_EQ(missing(IDS, withTile), "") << "ids without a tile";
    EXPECT_EQ(missing(withTile, IDS), "") << "tiles at unexpected ids";
    const std::set<int> withItem = idsWhere([](int id) { return Item::items[id] != nullptr; });
    EXPECT_EQ(missing(IDS, withItem), "") << "every tile has an item at its own id";
    EXPECT_EQ(missing(withItem, IDS), "") << "and nothing else below 256 has one";
    // ASSERT leaves the test at a null slot, so the next line can read the id. That line catches a
    // tile stored under an index other than its own id.
    for (int id : IDS) {
        ASSERT_NE(Tile::tiles[id], nullptr) << id;
        EXPECT_EQ(Tile::tiles[id]->id, id);
    }
    EXPECT_EQ(Tile::tiles[0], nullptr);
    // npos means the phrase was not found. The whole captured output is added to the failure
    // message, because it names the slot in conflict.
    EXPECT_EQ(output->find("already occupied"), std::string::npos) << *output;
    EXPECT_EQ(output->find("Item conflict"), std::string::npos) << *output;
}

TEST_F(TileRegistryTest, NamedStatics) {
    // Each row keeps the address of the static, so both the pointer and the id of the tile behind
    // it can be checked: a static left unset fails as null, one bound to another tile fails on the
    // id.
    struct Row {
        Tile* const* tile;
        int id;
    } rows[] = {
        {&Tile::rock, 1},         {&Tile::stoneBrick, 4},     {&Tile::emeraldOre, 56},
        {&Tile::emeraldBlock, 57}, {&Tile::activatorRail, 126}, {&Tile::woodStairsDark, 134},
        {&Tile::fire, 51},        {&Tile::info_reserved6, 255}, {&Tile::woodSlabHalf, 158},
        {&Tile::netherReactor, 247}, {&Tile::stairs_quartz, 156}, {&Tile::cobbleWall, 139},
    };
    for (const Row& r : rows) {
        ASSERT_NE(*r.tile, nullptr) << r.id;
        EXPECT_EQ((*r.tile)->id, r.id);
    }
}

TEST_F(TileRegistryTest, SolidAndLightTables) {
    // Only ids listed here may be solid. The same set also supplies the starting value for the
    // light table below, so a change to it shifts both expectations.
    const std::set<int> solid = {1,  2,  3,  4,  5,  7,  12, 13, 14, 15, 16, 17, 19, 21,
                                 22, 24, 35, 41, 42, 43, 45, 46, 47, 48, 49, 56, 57, 58,
                                 61, 62, 73, 74, 79, 80, 82, 86, 87, 89, 91, 95, 98, 103,
                                 112, 155, 157, 170, 173, 245, 246, 247, 248, 249, 255};
    const std::set<int> isSolid = idsWhere([](int id) { return Tile::solid[id]; });
    EXPECT_EQ(missing(solid, isSolid), "") << "should be solid";
    EXPECT_EQ(missing(isSolid, solid), "") << "should not be solid";
    for (int id = 0; id < Tile::NUM_TILES; id++) {
        // Solid ids start at 255 and the others at 0, then the switch overrides the exceptions. Id
        // 79 is solid and yet drops from 255 to 3; ids 10 and 11 are not solid and still block at
        // 255; ids 18 and 30 rise from 0 to 1.
        int block = solid.count(id) != 0 ? 255 : 0;
        switch (id) {
        case 8:
        case 9:
        case 79: block = 3; break;
        case 18:
        case 30: block = 1; break;
        case 10:
        case 11: block = 255; break;
        default: break;
        }
        EXPECT_EQ(Tile::lightBlock[id], block) << id;

        // Emission is a level from 0 to 15. An id missing from the switch must be exactly 0, and
        // that includes ids without a tile, so a stray write into the table is caught too.
        int emission = 0;
        switch (id) {
        case 10:
        case 11:
        case 51:
        case 89:
        case 91: emission = 15; break;
        case 50: emission = 14; break;
        case 62:
        case 246: emission = 13; break;
        case 74: emission = 9; break;
        case 39: emission = 1; break;
        default: break;
        }
        EXPECT_EQ(Tile::lightEmission[id], emission) << id;
    }
}

TEST_F(TileRegistryTest, TickingEntityAndTranslucentTables) {
    EXPECT_EQ(idsWhere([](int id) { return Tile::isEntityTile[id]; }),
              (std::set<int>{54, 61, 62, 63, 68, 247}));
    // Flowing liquids run on scheduled ticks only; still lava takes random ones.
    const std::set<int> ticking = {2,  6,  11, 18, 31, 32, 37, 38, 39,  40,  50,  51,  59, 60,
                                   74, 78, 79, 80, 81, 83, 104, 105, 141, 142, 171, 244};
    // Two one-sided checks rather than one EXPECT_EQ on the sets: the message then names just the
    // ids that differ and says in which direction.
    const std::set<int> ticks = idsWhere([](int id) { return Tile::shouldTick[id]; });
    EXPECT_EQ(missing(ticking, ticks), "") << "should tick";
    EXPECT_EQ(missing(ticks, ticking), "") << "should not tick";
    // Slots without a tile are covered as well: id 23 has none and must read false, while id 0,
    // which has none either, must read true. The null test comes before the material is read for
    // that reason.
    for (int id = 0; id < Tile::NUM_TILES; id++) {
        // One meaning for every entry: light passes the tile.
        const bool expected = id == 0 || (Tile::tiles[id] != nullptr && !Tile::tiles[id]->material->blocksLight());
        EXPECT_EQ(Tile::translucent[id], expected) << id;
    }
    EXPECT_FALSE(Tile::translucent[1]) << "stone keeps light out";
    EXPECT_FALSE(Tile::translucent[8]) << "liquids block light";
    EXPECT_TRUE(Tile::translucent[50]) << "decorations let it through";
    EXPECT_TRUE(Tile::translucent[0]) << "so does the empty cell";
}

TEST_F(TileRegistryTest, HardnessAndResistance) {
    struct Row {
        int id;
        float destroyTime, resistance;
    } rows[] = {
        {1, 1, 30},          {7, -1, 18000000}, {95, -1, 18000000}, {49, 10, 6000},
        {246, 10, 6000},     {10, 0, 0},        {11, 100, 500},     {4, 2, 30},
        {5, 2, 15},          {14, 3, 15},       {58, 2.5f, 12.5f},  {53, 2, 15},
        {67, 2, 30},         {139, 10, 50},     {85, 2, 15},        {92, 0.5f, 2.5f},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(Tile::tiles[r.id]->destroyTime, r.destroyTime) << r.id;
        EXPECT_FLOAT_EQ(Tile::tiles[r.id]->explosionResistance, r.resistance) << r.id;
    }
    // Sounds are compared by address. SOUND_NORMAL and SOUND_STONE hold equal values, so comparing
    // contents could not tell a tile that was given the stone sound from one left at the default.
    EXPECT_EQ(Tile::stairs_stone->soundType, &Tile::SOUND_STONE) << "copied from the base";
    EXPECT_EQ(Tile::cobbleWall->soundType, &Tile::SOUND_STONE);
    EXPECT_EQ(Tile::bed->soundType, &Tile::SOUND_NORMAL) << "no sound call";
    EXPECT_EQ(Tile::tiles[95]->soundType, &Tile::SOUND_NORMAL);
}

TEST_F(TileRegistryTest, CategoriesNamesAndFaces) {
    struct Row {
        int id;
        int tab, mask;
        const char* description;
    } rows[] = {
        {1, 1, 1, "tile.stone"},        {4, 1, 1, "tile.stonebrick"},   {14, 1, 8, "tile.oreGold"},
        {18, 2, 1, "tile.leaves"},      {92, 2, 4, "tile.cake"},        {126, 3, 4, "tile.cake"},
        {101, 2, 8, "tile.fenceiro"},   {105, 2, 4, "tile.pumpkinStem"}, {59, 4, 1, "tile.crops"},
        {66, 3, 2, "tile.rail"},        {51, 1, 1, "tile.fire"},        {249, 1, 1, "tile.info_update"},
        {134, 1, 1, "tile.stairsWoodSpruce"}, {247, 2, 1, "tile.netherreactor"},
    };
    for (const Row& r : rows) {
        const Tile* t = Tile::tiles[r.id];
        EXPECT_EQ(t->creativeCategory, r.tab) << r.id;
        EXPECT_EQ(t->craftingMask, r.mask) << r.id;
        EXPECT_EQ(t->descriptionId, r.description) << r.id;
    }
    // Neither id has a description, and -1 is the mask of a tile without a crafting category,
    // distinct from the positive masks in the rows above.
    for (int id : {95, 255}) {
        EXPECT_EQ(Tile::tiles[id]->craftingMask, -1) << id;
        EXPECT_EQ(Tile::tiles[id]->descriptionId, "") << id;
    }
    EXPECT_EQ(Tile::tiles[255]->creativeCategory, 0) << "a defined value";
    EXPECT_FLOAT_EQ(Tile::tiles[255]->destroyTime, 0.0f) << "a defined value";

    // Id 11 is in this list with 255 while Tile::lava must have 0, so the static refers to the
    // other lava tile and not to id 11.
    for (int id : {3, 11, 12, 19, 87, 173}) EXPECT_EQ(Tile::tiles[id]->randomizedFaces, 255) << id;
    EXPECT_EQ(Tile::lava->randomizedFaces, 0) << "only the still lava";
    EXPECT_EQ(Tile::rock->randomizedFaces, 0);
}

// The thirteen rows are the ids whose item differs from the plain tile item. The first loop checks
// their class and properties, the second takes every remaining id and demands a plain item there.
TEST_F(TileRegistryTest, SpecialAndPlainTileItems) {
    struct Row {
        int id;
        const char* kind;
        int tab, mask;
        const char* description;
    } rows[] = {
        {35, "cloth", 2, 1, "item.cloth"},          {17, "aux", 1, 1, "item.log"},
        {98, "aux", 1, 1, "item.stonebricksmooth"}, {44, "slab", 1, 1, "item.stoneSlab"},
        {6, "sapling", 2, 1, "item.sapling"},       {18, "leaf", 2, 8, "item.leaves"},
        {24, "aux", 1, 1, "item.sandStone"},        {158, "aux", 1, 1, "item.woodSlab"},
        {5, "aux", 1, 1, "item.wood"},              {155, "aux", 1, 1, "item.quartzBlock"},
        {139, "aux", 2, 1, "item.cobbleWall"},      {31, "aux", 2, 8, "item.tallgrass"},
        {171, "aux", 2, 8, "item.woolCarpet"},
    };
    // Filled from the rows as they are checked, so the second loop skips exactly these ids and a
    // new row needs no change there.
    std::set<int> special;
    for (const Row& r : rows) {
        Item* item = Item::items[r.id];
        ASSERT_NE(item, nullptr) << r.id;
        special.insert(r.id);
        // Copied into a std::string because == on two const char pointers would compare addresses
        // instead of text.
        const std::string kind = r.kind;
        if (kind == "cloth") {
            EXPECT_NE(dynamic_cast<ClothTileItem*>(item), nullptr) << r.id;
        }
        if (kind == "slab") {
            EXPECT_NE(dynamic_cast<StoneSlabTileItem*>(item), nullptr) << r.id;
        }
        if (kind == "sapling") {
            EXPECT_NE(dynamic_cast<SaplingTileItem*>(item), nullptr) << r.id;
        }
        if (kind == "leaf") {
            EXPECT_NE(dynamic_cast<LeafTileItem*>(item), nullptr) << r.id;
        }
        if (kind == "aux") {
            auto* aux = dynamic_cast<AuxDataTileItem*>(item);
            ASSERT_NE(aux, nullptr) << r.id;
            EXPECT_EQ(aux->tile, Tile::tiles[r.id]) << "its icons and names come from its tile";
            EXPECT_TRUE(aux->stackedByData);
        }
        EXPECT_EQ(item->creativeCategory, r.tab) << r.id;
        EXPECT_EQ(item->craftingCategories, r.mask) << r.id;
        EXPECT_EQ(item->descriptionId, r.description) << r.id;
        EXPECT_EQ(item->id, r.id);
    }
    // The item at id 18 has mask 8 in its row, but its tile has 1. Special items therefore carry
    // their own mask, whereas the plain ones below must match their tile.
    EXPECT_EQ(Tile::leaves->craftingMask, 1) << "the leaves tile keeps mask 1";

    // Counts the items that reach the end of the loop: 109 ids less 13 special ones leaves 96. A
    // new special row or a new id changes this number.
    int plain = 0;
    for (int id : IDS) {
        if (special.count(id) != 0) continue;
        Item* item = Item::items[id];
        auto* tileItem = dynamic_cast<TileItem*>(item);
        ASSERT_NE(tileItem, nullptr) << id;
        // dynamic_cast also accepts subclasses, so typeid is needed to prove that the item is
        // exactly a TileItem. The ASSERT above has already ruled out null, on which typeid would
        // throw.
        EXPECT_EQ(typeid(*item), typeid(TileItem)) << id << " is a plain tile item";
        EXPECT_EQ(tileItem->tileId, id);
        EXPECT_EQ(item->creativeCategory, Tile::tiles[id]->creativeCategory) << id;
        EXPECT_EQ(item->craftingCategories, Tile::tiles[id]->craftingMask) << id;
        EXPECT_EQ(item->descriptionId, "") << id;
        plain++;
    }
    EXPECT_EQ(plain, 96);
    EXPECT_NE(dynamic_cast<TileItem*>(Item::items[43]), nullptr) << "the double slabs get plain items";
    // The item's own descriptionId field is empty for plain items, as the loop shows; the name
    // asked for through the getter is that of the tile.
    EXPECT_EQ(Item::items[43]->getDescriptionId(), "tile.stoneSlab");
}

TEST_F(TileRegistryTest, VariantItemsPlaceAndNameByAux) {
    auto* leaves = dynamic_cast<LeafTileItem*>(Item::items[18]);
    auto* sapling = dynamic_cast<SaplingTileItem*>(Item::items[6]);
    auto* slab = dynamic_cast<StoneSlabTileItem*>(Item::items[44]);
    ASSERT_NE(leaves, nullptr);
    ASSERT_NE(sapling, nullptr);
    ASSERT_NE(slab, nullptr);
    // The leaf column fits setting bit 8 and not adding 8: 2 becomes 10 and 7 becomes 15 either
    // way, but -1 has every bit set already and stays -1, where a sum would give 7. The sapling
    // column returns aux unchanged. Slab names fall back to stone for 7 and -1, which name no slab
    // of their own.
    struct Row {
        int aux;
        int leafData, saplingData;
        const char* slabName;
    } rows[] = {
        {0, 8, 0, "tile.stoneSlab.stone"},
        {2, 10, 2, "tile.stoneSlab.wood"},
        {5, 13, 5, "tile.stoneSlab.smoothStoneBrick"},
        {6, 14, 6, "tile.stoneSlab.quartz"},
        {7, 15, 7, "tile.stoneSlab.stone"},
        {-1, -1, -1, "tile.stoneSlab.stone"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(leaves->getLevelDataForAuxValue(r.aux), r.leafData) << r.aux;
        EXPECT_EQ(sapling->getLevelDataForAuxValue(r.aux), r.saplingData) << r.aux;
        ItemInstance stack(slab, 1, r.aux);
        EXPECT_EQ(slab->getDescriptionId(&stack), r.slabName) << r.aux;
    }
    EXPECT_TRUE(leaves->stackedByData);
    EXPECT_FALSE(Item::items[1]->stackedByData) << "plain tile items stack whatever the aux";
}

TEST_F(TileRegistryTest, ItemTableBuildsOverTheTileItems) {
    // Both pointers are taken before initItems, so the rows below can tell an item that was kept
    // from one replaced by a new object at the same id.
    Item* stone = Item::items[1];
    Item* cloth = Item::items[35];
    ::testing::internal::CaptureStdout();
    Item::initItems(atlas->atlas);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(said.find("Item conflict"), std::string::npos) << said;
    // Built after initItems on purpose: the rows copy the values of the Item statics, which have
    // to be set by then.
    struct Row {
        const char* name;
        int id;
        Item* expected;
    } rows[] = {
        {"plain tile item kept", 1, stone},
        {"special tile item kept", 35, cloth},
        {"first table item", 256, Item::shovel_iron},
        {"apple", 260, Item::apple},
        {"wooden door", 324, Item::door_wood},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.expected, nullptr) << r.name;
        EXPECT_EQ(Item::items[r.id], r.expected) << r.name;
        EXPECT_EQ(r.expected->id, r.id) << r.name;
    }
    // The table leaves every tile id alone.
    for (int id = 0; id < Tile::NUM_TILES; id++) {
        // Comparing two booleans checks both directions at once: no tile id may lose its item, and
        // no free id below NUM_TILES may gain one.
        EXPECT_EQ(Item::items[id] != nullptr, IDS.count(id) != 0) << id;
    }
    // Later tests in this suite see the registry as before; the suite's
    // teardown frees the table with the tile items.
    Item::_itemTextureAtlas.reset();
}

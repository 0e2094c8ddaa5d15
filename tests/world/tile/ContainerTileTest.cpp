/*
 * Checks the tiles that hold or hand out things: chests, furnaces, the stonecutter bench and cake.
 * Tests place a tile in the fixture's level, fill its tile entity where it has one, then use,
 * switch or remove the tile. Results are read from the dropped items, the tile entity, the tile
 * data and the calls a TestPlayer recorded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/CakeTile.h"
#include "world/tile/ChestTile.h"
#include "world/tile/FurnaceTile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 2, Z = 10;

class ContainerTileTest : public BuiltWorldTest {
protected:
    ChestTileEntity* chestAt(int x, int y, int z) {
        TileEntity* te = level->getTileEntity(x, y, z);
        // The cast is unchecked, so the type number is compared first: 2 for a chest here, 1 for a
        // furnace below. Another kind of tile entity gives null.
        return TileEntity::isType(te, 2) ? static_cast<ChestTileEntity*>(te) : nullptr;
    }
    FurnaceTileEntity* furnaceAt(int x, int y, int z) {
        TileEntity* te = level->getTileEntity(x, y, z);
        return TileEntity::isType(te, 1) ? static_cast<FurnaceTileEntity*>(te) : nullptr;
    }
};

} // namespace

TEST_F(ContainerTileTest, FacingByYaw) {
    struct Row {
        float yaw;
        int expected;
    } rows[] = {{0, 2},   {44, 2},  {45, 5},  {90, 5},  {180, 3},
                {270, 4}, {-90, 4}, {359, 2}, {134, 5}, {136, 3}};
    TestPlayer placer;
    for (const Row& r : rows) {
        placer.yaw = r.yaw;
        EXPECT_EQ(Tile::chest->getPlacementDataValue(level.get(), X, Y, Z, 1, 0, 0, 0, &placer, 0),
                  r.expected)
            << r.yaw;
        EXPECT_EQ(Tile::furnace->getPlacementDataValue(level.get(), X, Y, Z, 1, 0, 0, 0, &placer,
                                                       0),
                  r.expected)
            << r.yaw;
    }
}

TEST_F(ContainerTileTest, ChestScattersEverything) {
    struct Row {
        const char* name;
        std::vector<int> counts; // per slot
    } rows[] = {
        {"64 cobblestone in one slot", {64}},
        {"several slots", {1, 30, 64, 10}},
        {"empty", {}},
    };
    for (const Row& r : rows) {
        SetUp();
        set(X, Y, Z, Tile::chest, 2);
        ChestTileEntity* chest = chestAt(X, Y, Z);
        ASSERT_NE(chest, nullptr);
        int total = 0;
        // Stacks go into every third slot: the row with four counts uses slots 0, 3, 6 and 9 and
        // must scatter 1 + 30 + 64 + 10 = 105 items.
        for (size_t i = 0; i < r.counts.size(); i++) {
            { ItemInstance stack(Tile::stoneBrick, r.counts[i], 0); chest->setItem((int)i * 3, &stack); }
            total += r.counts[i];
        }
        set(X, Y, Z, nullptr);
        // Counts items, not entities, so it holds however the stacks were split.
        EXPECT_EQ(drops(Tile::stoneBrick->id), total) << r.name;
        std::vector<std::pair<float, float>> points;
        for (Entity* e : level->entities) {
            auto* item = dynamic_cast<ItemEntity*>(e);
            // The level's list may hold other kinds of entity, which have no stack to check.
            if (item == nullptr) continue;
            EXPECT_GE(item->item.count, 1) << r.name;
            EXPECT_LE(item->item.count, 30) << r.name;
            EXPECT_GE(item->x, X + 0.1f);
            EXPECT_LE(item->x, X + 0.9f);
            EXPECT_GT(item->motionY, 0.0f) << "thrown upward";
            points.emplace_back(item->x, item->z);
        }
        if (r.counts.size() == 1) {
            // One drop point per slot; stacks of 10..30 except perhaps the last.
            for (auto& p : points) EXPECT_EQ(p, points.front()) << r.name;
            // A drop carries at most 30 items, so 64 need at least three: 30 + 30 + 4.
            EXPECT_GE((int)points.size(), 3);
        }
        EXPECT_EQ(level->getTileEntity(X, Y, Z), nullptr) << r.name;
    }
}

TEST_F(ContainerTileTest, ChestOpensUnlessCoveredAndTexturesFaceTheFront) {
    struct Row {
        const char* name;
        // The address of the static pointer, so the tile is looked up after this row's SetUp and
        // not when the table is built. Null leaves the cell above empty.
        Tile** above;
        int aboveData;
        bool opens;
    } rows[] = {
        {"open sky", nullptr, 0, true},
        {"stone above", &Tile::rock, 0, false},
        {"lower half slab above", &Tile::stoneSlabHalf, 0, false},
        {"upper half slab above", &Tile::stoneSlabHalf, 8, true},
        {"fence above", &Tile::fence, 0, true},
    };
    for (const Row& r : rows) {
        SetUp();
        set(X, Y, Z, Tile::chest, 3);
        // Data 8 on a slab means the upper half. Its underside leaves room for the lid, while the
        // lower half rests right on the chest.
        if (r.above != nullptr) setRaw(X, Y + 1, Z, *r.above, r.aboveData);
        TestPlayer player;
        level->players.push_back(&player);
        // The use counts as handled even when the lid is blocked; whether a screen opened shows in
        // the player's calls.
        EXPECT_TRUE(Tile::chest->use(level.get(), X, Y, Z, &player));
        // The menu follows the lid after a short delay.
        for (int t = 0; t < ChestTileEntity::OPEN_DELAY; t++) chestAt(X, Y, Z)->tick();
        // The player is a local of this iteration, so the level must let go of it.
        level->players.clear();
        EXPECT_EQ(player.calls.size(), r.opens ? 1u : 0u) << r.name;
    }
    auto* chest = static_cast<ChestTile*>(Tile::chest);
    for (int face = 0; face < 6; face++) {
        // Without a position the chest shows its front on face 3, as an item would.
        const char* expect = face < 2 ? "top" : face == 3 ? "front" : "side";
        const int frame = face < 2 ? 0 : face == 3 ? 2 : 1;
        EXPECT_TRUE(tiles.textures.is(chest->getTexture(face), "chest_inventory", frame)) << expect;
    }
    setRaw(X, Y, Z, chest, 5);
    // In the level the data names the front face: with 5 stored, face 5 has the front frame and
    // face 3 becomes a side.
    EXPECT_TRUE(tiles.textures.is(chest->getTexture(level.get(), X, Y, Z, 5), "chest_inventory", 2));
    EXPECT_TRUE(tiles.textures.is(chest->getTexture(level.get(), X, Y, Z, 3), "chest_inventory", 1));
}

TEST_F(ContainerTileTest, FurnaceKeepsItsContentsWhenLit) {
    // The switch replaces the tile under a living tile entity. It must work both while the level
    // is walking its tile entities and outside that walk, so both states of the flag are tried.
    for (bool ticking : {false, true}) {
        SetUp();
        set(X, Y, Z, Tile::furnace, 4);
        FurnaceTileEntity* furnace = furnaceAt(X, Y, Z);
        ASSERT_NE(furnace, nullptr);
        { ItemInstance stack(Tile::rock, 5, 0); furnace->setItem(0, &stack); }
        { ItemInstance stack(Tile::wood, 7, 0); furnace->setItem(1, &stack); }
        { ItemInstance stack(Tile::glass, 2, 0); furnace->setItem(2, &stack); }

        level->updatingTileEntities = ticking; // as from inside the tile-entity tick, or not
        FurnaceTile::setLit(true, level.get(), X, Y, Z);
        level->updatingTileEntities = false;

        EXPECT_EQ(level->getTile(X, Y, Z), Tile::furnace_lit->id) << ticking;
        EXPECT_EQ(level->getData(X, Y, Z), 4) << "facing kept";
        // Compares addresses: a new tile entity with copied contents would not pass, and the
        // pointer held since before the switch stays usable.
        EXPECT_EQ(furnaceAt(X, Y, Z), furnace) << "the same tile entity, ticking " << ticking;
        ASSERT_NE(furnace->getItem(0), nullptr);
        EXPECT_EQ(furnace->getItem(0)->count, 5);
        EXPECT_EQ(furnace->getItem(1)->count, 7);
        EXPECT_EQ(furnace->getItem(2)->count, 2);
        EXPECT_FALSE(furnace->isRemoved());
        EXPECT_EQ(dropEntities(), 0) << "the switch drops nothing";

        // Switching back has to keep the same entity too, again without scattering the contents.
        FurnaceTile::setLit(false, level.get(), X, Y, Z);
        EXPECT_EQ(level->getTile(X, Y, Z), Tile::furnace->id);
        EXPECT_EQ(furnaceAt(X, Y, Z), furnace);
        EXPECT_EQ(dropEntities(), 0);
    }
    // Breaking it now scatters the contents; a lit furnace drops an unlit one.
    set(X, Y, Z, nullptr);
    // Works on the world of the last loop pass, where the furnace is unlit again and still full.
    // Slots 0 and 1 hold 5 and 7 items.
    EXPECT_EQ(drops(Tile::rock->id), 5);
    EXPECT_EQ(drops(Tile::wood->id), 7);
    EXPECT_EQ(Tile::furnace_lit->getResource(0, nullptr), Tile::furnace->id);
    EXPECT_EQ(Tile::lightEmission[Tile::furnace_lit->id], 0) << "the registry sets the glow";
}

TEST_F(ContainerTileTest, OpeningScreens) {
    TestPlayer player;
    set(X, Y, Z, Tile::furnace, 2);
    EXPECT_TRUE(Tile::furnace->use(level.get(), X, Y, Z, &player));
    setRaw(X + 2, Y, Z, Tile::stonecutterBench);
    EXPECT_TRUE(Tile::stonecutterBench->use(level.get(), X + 2, Y, Z, &player));
    // The vector compares order as well as content, so the furnace must have been recorded before
    // the bench.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"furnace", "stonecut"}));

    auto client = makeLevel(true);
    TestPlayer remote;
    // The tile object is called directly with the client level. It still answers true, so the use
    // counts as handled.
    EXPECT_TRUE(Tile::furnace->use(client.get(), X, Y, Z, &remote));
    EXPECT_TRUE(remote.calls.empty()) << "a client opens nothing itself";
    // Detaches the fixture's listener before the client level is destroyed at the end of the test.
    client->removeListener(&events);
}

TEST_F(ContainerTileTest, CakeBites) {
    struct Row {
        const char* name;
        int health;
        bool invulnerable;
        // Data counts the bites already taken. A bite raises it by one and gives 2 food; at 5 the
        // next bite removes the cake.
        int startData;
        int dataAfter; // -1: the cake is gone
        int food;
    } rows[] = {
        {"hurt survivor", 10, false, 0, 1, 2},
        {"the sixth bite", 10, false, 5, -1, 2},
        {"full health", 20, false, 0, 0, 0},
        {"invulnerable", 10, true, 2, 2, 0},
    };
    for (const Row& r : rows) {
        SetUp();
        setRaw(X, Y, Z, Tile::cake, r.startData);
        TestPlayer player;
        // Hunger is judged by health here: 10 may eat, 20 may not.
        player.health = r.health;
        player.abilities.invulnerable = r.invulnerable;
        EXPECT_TRUE(Tile::cake->use(level.get(), X, Y, Z, &player));
        if (r.dataAfter < 0) {
            EXPECT_EQ(level->getTile(X, Y, Z), 0) << r.name;
        } else {
            EXPECT_EQ(level->getTile(X, Y, Z), Tile::cake->id) << r.name;
            EXPECT_EQ(level->getData(X, Y, Z), r.dataAfter) << r.name;
        }
        EXPECT_EQ(player.foodData.food, r.food) << r.name;
    }

    SetUp();
    setRaw(X, Y, Z, Tile::cake, 0);
    TestPlayer player;
    // Low enough that the player still counts as hurt at the last bite.
    player.health = 1;
    int bites = 0;
    // The limit of ten ends the loop should the cake never disappear.
    while (level->getTile(X, Y, Z) == Tile::cake->id && bites < 10) {
        Tile::cake->use(level.get(), X, Y, Z, &player);
        bites++;
    }
    EXPECT_EQ(bites, 6);

    for (int s = 0; s <= 5; s++) {
        setRaw(X, Y, Z, Tile::cake, s);
        // The bounds belong to the tile object shared by all cakes, so they must be refreshed for
        // this cell before they are read.
        Tile::cake->updateShape(level.get(), X, Y, Z);
        // Bites eat in from the low x side, two sixteenths at a time: 1/16 when whole, 11/16 after
        // five bites.
        EXPECT_FLOAT_EQ(Tile::cake->minX, (1.0f + 2.0f * s) / 16.0f) << s;
        EXPECT_FLOAT_EQ(Tile::cake->maxY, 0.5f);
    }
    // Face 1, the top of the tile below, is the one face accepted.
    EXPECT_TRUE(Tile::cake->mayPlace(level.get(), X, Y + 5, Z, 1));
    for (unsigned char face : {0, 2, 3, 4, 5}) {
        EXPECT_FALSE(Tile::cake->mayPlace(level.get(), X, Y + 5, Z, face)) << (int)face;
    }
    set(X, Y - 1, Z, nullptr);
    // The cake left by the last pass of the shape loop stood on the floor just removed.
    EXPECT_EQ(level->getTile(X, Y, Z), 0) << "no floor, no cake";
    EXPECT_EQ(dropEntities(), 0) << "and nothing drops";
}

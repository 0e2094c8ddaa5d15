/*
 * Checks where a trapdoor may be hinged, the shape it takes, what opens it and what happens when
 * its hinge block goes. The low two bits of the data name the hinge side and bit 4 means open, and
 * placement, shape and toggling all work on that one value. The tests build scenes with setRaw and
 * use set where the trapdoor has to react to the change. Sounds are checked by counting event 1003
 * in the shared listener.
 */
#include <string>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/TrapDoorTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 3, Z = 10;

class TrapDoorTileTest : public BuiltWorldTest {
protected:
    TrapDoorTile* wood() { return static_cast<TrapDoorTile*>(Tile::trapdoor); }
    TrapDoorTile* iron() { return static_cast<TrapDoorTile*>(tiles.ironTrapdoor); }
};

} // namespace

TEST_F(TrapDoorTileTest, PlacementAgainstHingeBlocks) {
    struct Row {
        const char* name;
        Tile** hinge; // placed at the clicked block for the face
        int hingeData;
        int face;
        bool allowed;
        int data;
    } rows[] = {
        {"-z face of stone", &Tile::rock, 0, 2, true, 0},
        {"+z face of stone", &Tile::rock, 0, 3, true, 1},
        {"-x face of stone", &Tile::rock, 0, 4, true, 2},
        {"+x face of stone", &Tile::rock, 0, 5, true, 3},
        {"top of stone", &Tile::rock, 0, 1, false, 0},
        {"bottom of stone", &Tile::rock, 0, 0, false, 0},
        {"glowstone", &Tile::lightGem, 0, 2, true, 0},
        {"half slab", &Tile::stoneSlabHalf, 0, 3, true, 1},
        {"stairs", &Tile::stairs_wood, 1, 4, true, 2},
        {"fence", &Tile::fence, 0, 2, false, 0},
        {"glass", &Tile::glass, 0, 5, false, 3},
        {"air", nullptr, 0, 2, false, 0},
    };
    // Where the clicked block lies from the trapdoor for each side face.
    const int hx[6] = {0, 0, 0, 0, 1, -1}, hz[6] = {0, 0, 1, -1, 0, 0};
    // The clicked block lies opposite to the face's direction: face 2 is the -z side of a block at
    // Z + 1, so hz[2] is 1.
    for (const Row& r : rows) {
        // Run again for each row so that no hinge block of an earlier row is left; the "air" row
        // depends on an empty cell.
        SetUp();
        // Top and bottom clicks have no hinge side, so their stone goes where face 2 would have
        // it. The refusal then comes from the face and not from a missing block.
        const int f = r.face >= 2 ? r.face : 2;
        if (r.hinge != nullptr) setRaw(X + hx[f], Y, Z + hz[f], *r.hinge, r.hingeData);
        EXPECT_EQ(wood()->mayPlace(level.get(), X, Y, Z, (unsigned char)r.face), r.allowed) << r.name;
        if (r.face >= 2) {
            // For a side click the data is face - 2, and the hinge block plays no part: glass on
            // face 5 is refused by mayPlace but still yields 3.
            EXPECT_EQ(wood()->getPlacementDataValue(level.get(), X, Y, Z, r.face, 0, 0, 0, nullptr, 0),
                      r.data)
                << r.name;
        }
    }
}

TEST_F(TrapDoorTileTest, Shapes) {
    // Three sixteenths of a block. Closed, the slab lies on the cell's floor; open, it stands
    // against the hinge, so data 4 (hinge at +z) spans z from 0.8125 to 1. Bit 8 leaves the box
    // alone: 8 matches 0 and 12 matches 4.
    const float T = 0.1875f;
    struct Row {
        int data;
        float x0, y0, z0, x1, y1, z1;
    } rows[] = {
        {0, 0, 0, 0, 1, T, 1},         {3, 0, 0, 0, 1, T, 1},     {8, 0, 0, 0, 1, T, 1},
        {4, 0, 0, 1 - T, 1, 1, 1},     {5, 0, 0, 0, 1, 1, T},     {6, 1 - T, 0, 0, 1, 1, 1},
        {7, 0, 0, 0, T, 1, 1},         {4 | 8, 0, 0, 1 - T, 1, 1, 1},
    };
    for (const Row& r : rows) {
        setRaw(X, Y, Z, wood(), r.data);
        AABB* box = wood()->getAABB(level.get(), X, Y, Z);
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->minX, X + r.x0) << r.data;
        EXPECT_FLOAT_EQ(box->minY, Y + r.y0) << r.data;
        EXPECT_FLOAT_EQ(box->minZ, Z + r.z0) << r.data;
        EXPECT_FLOAT_EQ(box->maxX, X + r.x1) << r.data;
        EXPECT_FLOAT_EQ(box->maxY, Y + r.y1) << r.data;
        EXPECT_FLOAT_EQ(box->maxZ, Z + r.z1) << r.data;
    }
    // The default shape depends on no cell: the same thickness centred on half height, 0.5 -
    // 0.09375 to 0.5 + 0.09375.
    wood()->updateDefaultShape();
    EXPECT_FLOAT_EQ(wood()->minY, 0.40625f);
    EXPECT_FLOAT_EQ(wood()->maxY, 0.59375f);
    EXPECT_TRUE(tiles.textures.is(wood()->tex, "trapdoor", 0));
    EXPECT_TRUE(tiles.textures.is(iron()->tex, "iron_bars", 0));
}

TEST_F(TrapDoorTileTest, UseAndSignals) {
    // Data 0 hinges on the block at +z, so that block has to stand there first or a later update
    // would break the trapdoor off.
    setRaw(X, Y, Z + 1, Tile::rock);
    setRaw(X, Y, Z, wood(), 0);
    TestPlayer player;
    EXPECT_TRUE(wood()->use(level.get(), X, Y, Z, &player));
    EXPECT_EQ(level->getData(X, Y, Z), 4);
    wood()->attack(level.get(), X, Y, Z, &player);
    EXPECT_EQ(level->getData(X, Y, Z), 0) << "hitting toggles as well";
    // One event for the opening by use and one for the closing by attack.
    EXPECT_EQ(events.count(1003), 2);

    setRaw(X + 2, Y, Z + 1, Tile::rock);
    setRaw(X + 2, Y, Z, iron(), 0);
    // The use is reported as handled even though the iron trapdoor does not move.
    EXPECT_TRUE(iron()->use(level.get(), X + 2, Y, Z, &player));
    EXPECT_EQ(level->getData(X + 2, Y, Z), 0) << "iron trapdoors ignore hands";
    Tile* signal = Tile::tiles[BuiltTiles::SIGNAL];
    set(X + 3, Y, Z, signal, 0);
    // The signal tile is placed with data 0 and switched on here, so the trapdoor opens because of
    // the signal and not because a neighbour appeared.
    level->setData(X + 3, Y, Z, 1, 3);
    EXPECT_EQ(level->getData(X + 2, Y, Z), 4) << "but follow a signal";

    set(X + 2, Y + 1, Z, Tile::rock);
    EXPECT_EQ(level->getData(X + 2, Y, Z), 4) << "an unrelated neighbour keeps it open";
    set(X + 3, Y, Z, nullptr);
    EXPECT_EQ(level->getData(X + 2, Y, Z), 0) << "the signal went";
}

TEST_F(TrapDoorTileTest, BreaksOffWithItsHinge) {
    // Game type 0 drops the trapdoor as an item, while type 1 removes it without a drop.
    for (int gameType : {0, 1}) {
        SetUp();
        level->getLevelData()->setGameType(gameType);
        setRaw(X, Y, Z + 1, Tile::rock);
        setRaw(X, Y, Z, wood(), 0);
        set(X, Y, Z + 1, nullptr);
        EXPECT_EQ(level->getTile(X, Y, Z), 0) << gameType;
        EXPECT_EQ(drops(Tile::trapdoor->id), gameType == 0 ? 1 : 0) << gameType;
        EXPECT_EQ(dropEntities(), gameType == 0 ? 1 : 0) << gameType;
        EXPECT_EQ(events.count(1003), 0) << "no door sound";
    }
    auto client = makeLevel(true);
    client->setTileAndDataNoUpdate(X, Y, Z, wood()->id, 0);
    // No hinge block was placed in this level, so the same call on a host would break the trapdoor
    // off.
    wood()->neighborChanged(client.get(), X, Y, Z, X, Y, Z + 1, 0);
    EXPECT_EQ(client->getTile(X, Y, Z), wood()->id) << "a client leaves it to the host";
    // The client level is local to this test while the listener belongs to the fixture, so the two
    // are parted before the level goes.
    client->removeListener(&events);
}

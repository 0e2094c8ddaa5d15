/*
 * Checks how a door stored in two stacked cells reads its state, swings, breaks and is drawn. A
 * test writes the data of both halves, then calls the tile or changes a nearby cell, and reads
 * back level data, events, drops or shape fields. Facing and the open bit live in the lower half
 * and the hinge bit in the upper, so either cell must answer for the pair. Loops that count events
 * or drops call SetUp again so that rows do not add up.
 */
#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/DoorTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 2, Z = 10; // the lower half; the floor is at y 1

class DoorTileTest : public BuiltWorldTest {
protected:
    // In the lower value, 0 to 3 is the facing and 4 means open; in the upper value, 8 marks the
    // upper half and 1 the hinge.
    void placeDoor(Tile* door, int lower, int upper) {
        setRaw(X, Y, Z, door, lower);
        setRaw(X, Y + 1, Z, door, upper);
    }
    int lowerData() { return level->getData(X, Y, Z); }
    DoorTile* wood() { return static_cast<DoorTile*>(Tile::door_wood); }
    DoorTile* iron() { return static_cast<DoorTile*>(Tile::door_iron); }
};

} // namespace

// The composite keeps the lower half's three bits, adds 8 when the upper cell is asked and 16 when
// the hinge bit is set. Lower 6 with upper 9 gives 6 + 16 = 22 below and 22 + 8 = 30 above.
TEST_F(DoorTileTest, CompositeDataFromBothHalves) {
    struct Row {
        int lower, upper;
        int atLower, atUpper;
    } rows[] = {
        {0, 8, 0, 8},          {3, 8, 3, 11},       {4, 8, 4, 12},
        {7, 9, 7 | 16, 15 | 16}, {2 | 4, 9, 22, 30}, {1, 10, 1, 9}, // bit 2 of the upper is no hinge
    };
    for (const Row& r : rows) {
        placeDoor(Tile::door_wood, r.lower, r.upper);
        EXPECT_EQ(DoorTile::getCompositeData(level.get(), X, Y, Z), r.atLower) << r.lower;
        EXPECT_EQ(DoorTile::getCompositeData(level.get(), X, Y + 1, Z), r.atUpper) << r.lower;
        EXPECT_EQ(DoorTile::getDir(level.get(), X, Y + 1, Z), r.lower & 3);
        EXPECT_EQ(DoorTile::isOpen(level.get(), X, Y + 1, Z), (r.lower & 4) != 0);
    }
}

// Closed, facings 0 to 3 put the panel at low x, low z, high x and high z. Opening moves it to the
// place of the next facing, or of the previous one with the hinge bit: facing 0 opens to where a
// closed 1 lies, or a closed 3 with the hinge. While closed, the hinge changes nothing.
TEST_F(DoorTileTest, PanelBoxes) {
    // Expected (minX, minZ, maxX, maxZ); the panels span y 0..1.
    const float T = 0.1875f;
    struct Row {
        int facing;
        bool open, hinge;
        float x0, z0, x1, z1;
    } rows[] = {
        {0, false, false, 0, 0, T, 1},     {0, true, false, 0, 0, 1, T},
        {0, true, true, 0, 1 - T, 1, 1},   {0, false, true, 0, 0, T, 1},
        {1, false, false, 0, 0, 1, T},     {1, true, false, 1 - T, 0, 1, 1},
        {1, true, true, 0, 0, T, 1},       {2, false, false, 1 - T, 0, 1, 1},
        {2, true, false, 0, 1 - T, 1, 1},  {2, true, true, 0, 0, 1, T},
        {3, false, false, 0, 1 - T, 1, 1}, {3, true, false, 0, 0, T, 1},
        {3, true, true, 1 - T, 0, 1, 1},   {3, false, true, 0, 1 - T, 1, 1},
    };
    for (const Row& r : rows) {
        placeDoor(Tile::door_wood, r.facing | (r.open ? 4 : 0), r.hinge ? 9 : 8);
        for (int y : {Y, Y + 1}) {
            // The shape is written into fields of the shared tile object, so it must be read
            // before another updateShape call replaces it.
            Tile::door_wood->updateShape(level.get(), X, y, Z);
            const Tile* d = Tile::door_wood;
            EXPECT_FLOAT_EQ(d->minX, r.x0) << r.facing << r.open << r.hinge;
            EXPECT_FLOAT_EQ(d->minZ, r.z0) << r.facing << r.open << r.hinge;
            EXPECT_FLOAT_EQ(d->maxX, r.x1) << r.facing << r.open << r.hinge;
            EXPECT_FLOAT_EQ(d->maxZ, r.z1) << r.facing << r.open << r.hinge;
            EXPECT_FLOAT_EQ(d->minY, 0.0f);
            EXPECT_FLOAT_EQ(d->maxY, 1.0f);
        }
    }
    placeDoor(Tile::door_wood, 0, 8);
    AABB* box = Tile::door_wood->getAABB(level.get(), X, Y, Z);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->minX, (float)X);
    EXPECT_FLOAT_EQ(box->maxX, (float)X + T);
}

// The open bit is flipped by XOR with 4, which keeps the facing: 2 becomes 6 and 7 becomes 3.
TEST_F(DoorTileTest, UseTogglesOnlyTheOpenBitOfTheLowerHalf) {
    struct Row {
        int clickedY;
        int lower, upper;
    } rows[] = {{Y, 2, 9}, {Y + 1, 2, 9}, {Y + 1, 6, 8}, {Y, 7, 8}};
    for (const Row& r : rows) {
        SetUp();
        placeDoor(Tile::door_wood, r.lower, r.upper);
        TestPlayer player;
        EXPECT_TRUE(Tile::door_wood->use(level.get(), X, r.clickedY, Z, &player));
        EXPECT_EQ(lowerData(), r.lower ^ 4);
        EXPECT_EQ(level->getData(X, Y + 1, Z), r.upper) << "the upper half is untouched";
        EXPECT_EQ(events.count(1003), 1);
        EXPECT_EQ(events.sources.back(), &player);
    }
}

TEST_F(DoorTileTest, IronDoorIgnoresHandsButFollowsSignals) {
    placeDoor(Tile::door_iron, 1, 8);
    TestPlayer player;
    EXPECT_TRUE(iron()->use(level.get(), X, Y, Z, &player)) << "handled all the same";
    EXPECT_EQ(lowerData(), 1);
    EXPECT_EQ(events.count(1003), 0);

    // A source beside the upper half powers up: the upper half passes it on.
    Tile* signal = Tile::tiles[BuiltTiles::SIGNAL];
    set(X + 1, Y + 1, Z, signal, 0);
    // The source touches only the upper cell, while the open bit is in the lower one. Lower data
    // goes from 1 to 5, and back to 1 once the source is gone.
    level->setData(X + 1, Y + 1, Z, 1, 3);
    EXPECT_EQ(lowerData(), 1 | 4);
    EXPECT_EQ(events.sources.back(), nullptr) << "a signal opens on behalf of no player";

    set(X + 1, Y + 1, Z, nullptr);
    EXPECT_EQ(lowerData(), 1) << "removing the source closes it";
}

// No signal holds this door open, so it would shut if every neighbour notice made it match the
// power around it.
TEST_F(DoorTileTest, HandOpenedDoorStaysOpenForUnrelatedChanges) {
    placeDoor(Tile::door_wood, 0, 8);
    setRaw(X + 1, Y, Z, Tile::rock);
    TestPlayer player;
    Tile::door_wood->use(level.get(), X, Y, Z, &player);
    ASSERT_EQ(lowerData(), 4);
    set(X + 1, Y, Z, nullptr);
    EXPECT_EQ(lowerData(), 4) << "an unrelated tile went away";
    level->updateNeighborsAt(X, Y + 1, Z, Tile::door_wood->id);
    EXPECT_EQ(lowerData(), 4) << "the door's own notices change nothing";
}

// An upper half yields no item of its own, so breaking it in survival must still bring out the
// lower half's single item. While building, playerDestroy is skipped, and removing the other half
// must not drop one either.
TEST_F(DoorTileTest, BreakingEitherHalf) {
    TestPlayer survivor;
    TestPlayer builder;
    builder.abilities.instabuild = true;
    struct Row {
        const char* name;
        int brokenY;
        TestPlayer* player;
        int drops;
    } rows[] = {
        {"upper half in survival", Y + 1, &survivor, 1},
        {"lower half in survival", Y, &survivor, 1},
        {"upper half while building", Y + 1, &builder, 0},
    };
    for (const Row& r : rows) {
        SetUp();
        placeDoor(Tile::door_wood, 0, 8);
        // What a game mode does when a player breaks a tile.
        const int data = level->getData(X, r.brokenY, Z);
        // The data was read before setTile clears the cell because playerDestroy needs it
        // afterwards. This call comes while both halves still stand.
        Tile::door_wood->playerWillDestroy(level.get(), X, r.brokenY, Z, data, r.player);
        level->setTile(X, r.brokenY, Z, 0, 3);
        if (!r.player->abilities.instabuild)
            Tile::door_wood->playerDestroy(level.get(), r.player, X, r.brokenY, Z, data);
        EXPECT_EQ(level->getTile(X, Y, Z), 0) << r.name;
        EXPECT_EQ(level->getTile(X, Y + 1, Z), 0) << r.name;
        EXPECT_EQ(drops(Item::door_wood->id), r.drops) << r.name;
        EXPECT_EQ(dropEntities(), r.drops) << r.name;
    }
}

TEST_F(DoorTileTest, DiggingOutTheFloorRemovesBothHalves) {
    placeDoor(Tile::door_iron, 0, 8);
    set(X, Y - 1, Z, nullptr);
    EXPECT_EQ(level->getTile(X, Y, Z), 0);
    EXPECT_EQ(level->getTile(X, Y + 1, Z), 0);
    EXPECT_EQ(drops(Item::door_iron->id), 1);
    EXPECT_EQ(dropEntities(), 1);
}

TEST_F(DoorTileTest, ResourcesAndPlacement) {
    EXPECT_EQ(wood()->getResource(3, nullptr), Item::door_wood->id);
    EXPECT_EQ(iron()->getResource(4, nullptr), Item::door_iron->id);
    EXPECT_EQ(wood()->getResource(8, nullptr), 0);
    EXPECT_EQ(iron()->getResource(9, nullptr), 0);

    EXPECT_TRUE(wood()->mayPlace(level.get(), X, Y, Z));
    EXPECT_FALSE(wood()->mayPlace(level.get(), X, Y + 4, Z)) << "no floor";
    setRaw(X, Y + 1, Z, Tile::rock);
    EXPECT_FALSE(wood()->mayPlace(level.get(), X, Y, Z)) << "no room for the upper half";
    // The rock gives y 127 a floor, so that height is the reason left to refuse: the upper half
    // would need y 128.
    setRaw(X, 126, Z, Tile::rock);
    EXPECT_FALSE(wood()->mayPlace(level.get(), X, 127, Z)) << "the top row is refused";
}

// When closed, the hinge decides: facing 0 mirrors face 5 without it but not with 16 added. When
// open, facings 0 to 3 mirror faces 2, 5, 3 and 4.
TEST_F(DoorTileTest, SideTexturesMirrorByStateAndHinge) {
    struct Row {
        int composite, face;
        bool mirrored;
    } rows[] = {
        {0 | 4, 2, true},  {1 | 4, 5, true},  {2 | 4, 3, true},  {3 | 4, 4, true},
        {0 | 4, 3, false}, {0 | 4 | 16, 2, true}, // the hinge plays no part when open
        {0, 5, true},      {0 | 16, 5, false}, {1, 3, true},     {3 | 16, 4, true},
        {2, 1, false},     {2, 0, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DoorTile::isMirrored(r.composite, r.face), r.mirrored)
            << r.composite << " face " << r.face;
    }
    placeDoor(Tile::door_wood, 4, 8);
    // The composite is 4 + 8 = 12, which mirrors face 2, so u0 and u1 come back swapped. Swapping
    // them in the tile's own fields would flip other doors too.
    const TextureUVCoordinateSet& upper = wood()->getTexture(level.get(), X, Y + 1, Z, 2);
    EXPECT_TRUE(tiles.textures.is(upper, "door", 1));
    EXPECT_FLOAT_EQ(upper.u0, wood()->woodUpperTexture.u1) << "returned mirrored";
    EXPECT_FLOAT_EQ(wood()->tex.u0, wood()->woodUpperTexture.u0) << "the shared field is kept";
    // The cells still hold the wooden door: the kind of texture follows the tile object asked, the
    // half follows the level data.
    EXPECT_TRUE(tiles.textures.is(iron()->getTexture(level.get(), X, Y, Z, 2), "door", 2))
        << "the iron kind shows the iron lower half";
}

/*
 * Checks stairs: their collision boxes alone and at corners, ray picking, the data chosen on
 * placement and what they take over from their base tile. The low two bits of the data give the
 * facing (0 east, 1 west, 2 south, 3 north) and 4 turns the stair upside down. A stair is a
 * half-height base plus a step, and neighbouring stairs may shorten the step or add a third box.
 * Box and picking tests put the stair into the level first, since the tile works from the cell and
 * its neighbours.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/Vec3.h"
#include "world/support/BuiltWorld.h"
#include "world/tile/StairTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 2, Z = 10;

class StairTileTest : public BuiltWorldTest {
protected:
    // Collects the stair's collision boxes in the order in which the tile adds them. The query box
    // reaches one block past the cell on every side, so none is left out.
    std::vector<AABB> boxes() {
        std::vector<AABB> out;
        AABB all(X - 1.0f, Y - 1.0f, Z - 1.0f, X + 2.0f, Y + 2.0f, Z + 2.0f);
        Tile::stairs_wood->addAABBs(level.get(), X, Y, Z, &all, out);
        return out;
    }
};

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

struct Neighbour {
    // Offset from the stair at the same height, and the neighbour's data; dz of -1 is the cell to
    // the north.
    int dx, dz, data;
    Tile** tile;
};

} // namespace

// For data 0 the step fills the east half, x from 0.5 to 1. An east neighbour with data 3 cuts it
// to z from 0 to 0.5, an outer corner; a west neighbour with data 3 leaves it whole and adds a
// quarter at x 0 to 0.5, an inner corner. A stair with the same data to the south or north, as in
// the two locked rows, prevents the bend.
TEST_F(StairTileTest, CollisionBoxesAndCorners) {
    struct Row {
        const char* name;
        int data;
        std::vector<Neighbour> around;
        std::vector<Box> expected;
    } rows[] = {
        {"lone upright", 0, {}, {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 1}}},
        {"lone upside down", 4, {}, {{0, 0.5f, 0, 1, 1, 1}, {0.5f, 0, 0, 1, 0.5f, 1}}},
        {"facing west", 1, {}, {{0, 0, 0, 1, 0.5f, 1}, {0, 0.5f, 0, 0.5f, 1, 1}}},
        {"facing south", 2, {}, {{0, 0, 0, 1, 0.5f, 1}, {0, 0.5f, 0.5f, 1, 1, 1}}},
        {"facing north", 3, {}, {{0, 0, 0, 1, 0.5f, 1}, {0, 0.5f, 0, 1, 1, 0.5f}}},
        {"outer corner: east neighbour faces north", 0, {{1, 0, 3, &Tile::stairs_wood}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 0.5f}}},
        {"outer corner locked by the south neighbour", 0,
         {{1, 0, 3, &Tile::stairs_wood}, {0, 1, 0, &Tile::stairs_wood}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 1}}},
        {"inner corner: west neighbour faces north", 0, {{-1, 0, 3, &Tile::stairs_wood}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 1}, {0, 0.5f, 0, 0.5f, 1, 0.5f}}},
        {"inner corner locked by the north neighbour", 0,
         {{-1, 0, 3, &Tile::stairs_wood}, {0, -1, 0, &Tile::stairs_wood}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 1}}},
        {"an upside-down neighbour never bends an upright stair", 0,
         {{1, 0, 3 | 4, &Tile::stairs_wood}, {-1, 0, 2 | 4, &Tile::stairs_wood}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 1}}},
        {"stone stairs bend wooden ones", 0, {{1, 0, 3, &Tile::stairs_stone}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 0.5f}}},
        {"a parallel neighbour changes nothing", 0, {{1, 0, 1, &Tile::stairs_wood}},
         {{0, 0, 0, 1, 0.5f, 1}, {0.5f, 0.5f, 0, 1, 1, 1}}},
        {"upside-down outer corner", 4 | 2, {{0, 1, 4 | 0, &Tile::stairs_wood}},
         {{0, 0.5f, 0, 1, 1, 1}, {0.5f, 0, 0.5f, 1, 0.5f, 1}}},
    };
    for (const Row& r : rows) {
        // Starts from a fresh fixture, since stairs left over from the previous row would bend
        // this one.
        SetUp();
        for (const Neighbour& n : r.around) setRaw(X + n.dx, Y, Z + n.dz, *n.tile, n.data);
        setRaw(X, Y, Z, Tile::stairs_wood, r.data);
        std::vector<AABB> out = boxes();
        // An ASSERT, because the loop below indexes r.expected by the boxes found.
        ASSERT_EQ(out.size(), r.expected.size()) << r.name;
        for (size_t i = 0; i < out.size(); i++) {
            // Boxes are compared by position, so the order base, step, corner piece is part of
            // what is checked.
            const Box& b = r.expected[i];
            EXPECT_FLOAT_EQ(out[i].minX, X + b.x0) << r.name << " box " << i;
            EXPECT_FLOAT_EQ(out[i].minY, Y + b.y0) << r.name << " box " << i;
            EXPECT_FLOAT_EQ(out[i].minZ, Z + b.z0) << r.name << " box " << i;
            EXPECT_FLOAT_EQ(out[i].maxX, X + b.x1) << r.name << " box " << i;
            EXPECT_FLOAT_EQ(out[i].maxY, Y + b.y1) << r.name << " box " << i;
            EXPECT_FLOAT_EQ(out[i].maxZ, Z + b.z1) << r.name << " box " << i;
        }
        // The boxes are made by changing the bounds of the shared tile object; if they were left
        // at the last box, other users of the tile would see a partial shape.
        EXPECT_FLOAT_EQ(Tile::stairs_wood->maxY, 1.0f) << "the shape is reset afterwards";
    }
}

// The ray at x 0.25 and y 0.75 passes above the base and west of the step, so it must miss
// although it crosses the cell. Coming from the west at the same height, a ray crosses that gap
// and meets the step's west side, face 4.
TEST_F(StairTileTest, PickingSkipsTheHollowQuarter) {
    setRaw(X, Y, Z, Tile::stairs_wood, 0);
    struct Row {
        const char* name;
        Vec3 from, to;
        bool hit;
        int face;
    } rows[] = {
        // Through the hollow upper-west quarter only, along z.
        {"hollow quarter", Vec3(X + 0.25f, Y + 0.75f, Z - 1.0f), Vec3(X + 0.25f, Y + 0.75f, Z + 2.0f),
         false, 0},
        {"down onto the slab", Vec3(X + 0.25f, Y + 2.0f, Z + 0.5f), Vec3(X + 0.25f, Y - 1.0f, Z + 0.5f),
         true, 1},
        {"into the step from the west", Vec3(X - 1.0f, Y + 0.75f, Z + 0.5f),
         Vec3(X + 2.0f, Y + 0.75f, Z + 0.5f), true, 4},
        {"into the step from above", Vec3(X + 0.75f, Y + 2.0f, Z + 0.25f),
         Vec3(X + 0.75f, Y - 1.0f, Z + 0.25f), true, 1},
        {"missing the cell", Vec3(X + 3.0f, Y + 2.0f, Z), Vec3(X + 3.0f, Y - 1.0f, Z), false, 0},
    };
    for (const Row& r : rows) {
        HitResult hit = Tile::stairs_wood->clip(level.get(), X, Y, Z, r.from, r.to);
        EXPECT_EQ(hit.type == HitResult::TILE, r.hit) << r.name;
        // A miss has no face to compare, so the face in those rows is unused.
        if (!r.hit) continue;
        EXPECT_EQ(hit.face, r.face) << r.name;
        EXPECT_EQ(hit.x, X);
    }
    HitResult top = Tile::stairs_wood->clip(level.get(), X, Y, Z, Vec3(X + 0.75f, Y + 2.0f, Z + 0.25f),
                                            Vec3(X + 0.75f, Y - 1.0f, Z + 0.25f));
    // This ray could meet both the top of the step at Y + 1 and the base at Y + 0.5; the higher
    // one comes first on the way down and must win.
    EXPECT_FLOAT_EQ(top.pos.y, Y + 1.0f) << "the nearest hit is the step's top";
    // clip() must leave this flag cleared once it is done.
    EXPECT_FALSE(static_cast<StairTile*>(Tile::stairs_wood)->isClipping);
}

TEST_F(StairTileTest, PlacementByYawAndHitHeight) {
    struct Row {
        int face;
        float hitY;
        // Rounded to the nearest quarter turn, with the halfway point going up: 44 still counts as
        // 0 and gives 2, 45 counts as 90 and gives 1. Negative angles wrap, so -90 gives 0 like
        // 270.
        float yaw;
        // A 4 already in the item value is kept. Otherwise face 0 adds it at any height and a side
        // face adds it above 0.5, so 0.75 on face 3 gives 2 | 4 but exactly 0.5 gives 2; face 1
        // does not add it even at 0.9.
        int itemValue;
        int expected;
    } rows[] = {
        {1, 0.0f, 0.0f, 0, 2},     {1, 0.0f, 90.0f, 0, 1},    {1, 0.0f, 180.0f, 0, 3},
        {1, 0.0f, 270.0f, 0, 0},   {1, 0.0f, 44.0f, 0, 2},    {1, 0.0f, 45.0f, 0, 1},
        {1, 0.0f, -90.0f, 0, 0},   {0, 0.0f, 0.0f, 0, 2 | 4}, {0, 0.9f, 90.0f, 0, 1 | 4},
        {1, 0.9f, 0.0f, 0, 2},     {1, 0.0f, 0.0f, 4, 2 | 4}, {3, 0.75f, 0.0f, 0, 2 | 4},
        {3, 0.5f, 0.0f, 0, 2},     {4, 0.25f, 180.0f, 4, 3 | 4},
    };
    TestPlayer placer;
    for (const Row& r : rows) {
        placer.yaw = r.yaw;
        EXPECT_EQ(Tile::stairs_wood->getPlacementDataValue(level.get(), X, Y, Z, r.face, 0.5f,
                                                           r.hitY, 0.5f, &placer, r.itemValue),
                  r.expected)
            << "face " << r.face << " hitY " << r.hitY << " yaw " << r.yaw;
    }
}

TEST_F(StairTileTest, BorrowsFromItsBase) {
    const Tile* s = Tile::stairs_stone;
    EXPECT_FLOAT_EQ(s->destroyTime, Tile::stoneBrick->destroyTime);
    EXPECT_FLOAT_EQ(s->explosionResistance, Tile::stoneBrick->explosionResistance);
    EXPECT_EQ(s->soundType, Tile::stoneBrick->soundType);
    EXPECT_EQ(s->material, Tile::stoneBrick->material);
    EXPECT_EQ(Tile::lightBlock[s->id], 0) << "init() replaces the constructor's light block";
    EXPECT_EQ(Tile::stairs_stone->getTileType(), 1);

    // All eight combinations of facing and upside-down bit are tried, because the stair's own data
    // must not leak into the choice of the wood's texture.
    for (int data = 0; data < 8; data++) {
        EXPECT_TRUE(tiles.textures.is(Tile::woodStairsBirch->getTexture(2, data), "planks", 2))
            << "birch stairs show the wood's data 2 whatever their data " << data;
    }
    // Hardness and sound come from the base, but the drop is the stair itself, whatever its
    // facing.
    EXPECT_EQ(Tile::stairs_stone->getResource(3, nullptr), Tile::stairs_stone->id);
    EXPECT_EQ(Tile::stairs_stone->getResourceCount(nullptr), 1);
    EXPECT_TRUE(StairTile::isStairs(Tile::stairs_stone->id));
    EXPECT_FALSE(StairTile::isStairs(Tile::rock->id));
    // Id 0 is the empty cell, which must simply give false.
    EXPECT_FALSE(StairTile::isStairs(0));
    // Taken before the stair is placed, so the change to true below is due to the stair.
    EXPECT_TRUE(level->isTopSolidBlocking(X, Y, Z) == false);
    setRaw(X, Y, Z, Tile::stairs_stone, 4);
    EXPECT_TRUE(level->isTopSolidBlocking(X, Y, Z)) << "an upside-down stair carries things";
}

/*
 * Checks how ladders and signs depend on the block that holds them: which side they choose, the
 * plate they occupy, and when they break and what they drop. Rows build their scene with setRaw
 * around one fixed cell, then query the tile or cause a neighbour change through set or
 * neighborChanged. Data 2 to 5 names the holder's side for ladders and wall signs alike: z + 1, z
 * - 1, x + 1 and x - 1 in that order. Tests that need a clean scene for each row call SetUp
 * themselves, since the framework runs it just once per test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/LadderTile.h"
#include "world/tile/SignTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 3, Z = 10;

class LadderSignTileTest : public BuiltWorldTest {};

// Horizontal offset from the tested cell to a solid block beside it.
struct Holder {
    int dx, dz;
};

} // namespace

TEST_F(LadderSignTileTest, LadderPlacementOrder) {
    struct Row {
        const char* name;
        std::vector<Holder> solid;
        int face;
        // Fallback used when the clicked face names no side: with face 1 and value 5 the result
        // stays 5, although the only holder is at z + 1.
        int itemValue;
        // In the second row face 2 needs a block at z + 1, which is missing; the search then finds
        // z - 1 before x + 1 and gives 3.
        int expected;
    } rows[] = {
        {"clicked south side of a block", {{0, -1}}, 3, 0, 3},
        {"clicked face whose holder is missing: first solid in order", {{1, 0}, {0, -1}}, 2, 0, 3},
        {"holders everywhere: z + 1 first", {{0, 1}, {0, -1}, {1, 0}, {-1, 0}}, 1, 0, 2},
        {"only x - 1", {{-1, 0}}, 0, 0, 5},
        {"clicked face wins over the order", {{0, 1}, {1, 0}}, 4, 0, 4},
        {"no holder", {}, 3, 0, 0},
        {"item value kept without a better face", {{0, 1}}, 1, 5, 5},
    };
    for (const Row& r : rows) {
        // Without a fresh level the holders of earlier rows would still stand and change the
        // choice.
        SetUp();
        for (const Holder& h : r.solid) setRaw(X + h.dx, Y, Z + h.dz, Tile::rock);
        EXPECT_EQ(Tile::ladder->getPlacementDataValue(level.get(), X, Y, Z, r.face, 0, 0, 0,
                                                      nullptr, r.itemValue),
                  r.expected)
            << r.name;
        // Placement needs a solid block on some side, not on the clicked one, so the row with the
        // missing face is still allowed.
        EXPECT_EQ(Tile::ladder->mayPlace(level.get(), X, Y, Z, (unsigned char)r.face), !r.solid.empty())
            << r.name;
    }
}

TEST_F(LadderSignTileTest, LadderPlates) {
    struct Row {
        int data;
        // Offsets within the cell. The plate is 0.125 thick and lies against its holder: data 2,
        // held from z + 1, fills z from 0.875 to 1.
        float x0, z0, x1, z1;
    } rows[] = {
        {2, 0, 0.875f, 1, 1},
        {3, 0, 0, 1, 0.125f},
        {4, 0.875f, 0, 1, 1},
        {5, 0, 0, 0.125f, 1},
    };
    for (const Row& r : rows) {
        setRaw(X, Y, Z, Tile::ladder, r.data);
        AABB* box = Tile::ladder->getAABB(level.get(), X, Y, Z);
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->minX, X + r.x0) << r.data;
        EXPECT_FLOAT_EQ(box->minZ, Z + r.z0) << r.data;
        EXPECT_FLOAT_EQ(box->maxX, X + r.x1) << r.data;
        EXPECT_FLOAT_EQ(box->maxZ, Z + r.z1) << r.data;
        EXPECT_FLOAT_EQ(box->maxY - box->minY, 1.0f);
        AABB outline = Tile::ladder->getTileAABB(level.get(), X, Y, Z);
        EXPECT_FLOAT_EQ(outline.minX, box->minX);
        EXPECT_FLOAT_EQ(outline.maxZ, box->maxZ);
    }
}

TEST_F(LadderSignTileTest, LadderFallsWithItsHolder) {
    for (int gameType : {0, 1}) {
        SetUp();
        level->getLevelData()->setGameType(gameType);
        setRaw(X, Y, Z + 1, Tile::rock);
        // The ladder is planted raw; the set call that removes the rock is what notifies it and
        // makes it look for its holder.
        setRaw(X, Y, Z, Tile::ladder, 2);
        set(X, Y, Z + 1, nullptr);
        EXPECT_EQ(level->getTile(X, Y, Z), 0) << gameType;
        EXPECT_EQ(drops(Tile::ladder->id), gameType == 0 ? 1 : 0) << "none in creative";
    }
    SetUp();
    setRaw(X, Y, Z + 1, Tile::rock);
    setRaw(X, Y, Z, Tile::ladder, 2);
    set(X + 1, Y, Z, Tile::rock);
    EXPECT_EQ(level->getTile(X, Y, Z), Tile::ladder->id) << "an unrelated change keeps it";
    // The rock at z + 1 is still there, but 7 names no side, so the ladder goes anyway. setRaw
    // triggers no check, hence the direct neighborChanged call.
    setRaw(X, Y, Z, Tile::ladder, 7);
    Tile::ladder->neighborChanged(level.get(), X, Y, Z, X, Y, Z, 0);
    EXPECT_EQ(level->getTile(X, Y, Z), 0) << "data naming no holder";
}

TEST_F(LadderSignTileTest, WallSignPlatesAndNoCollision) {
    struct Row {
        int data;
        float x0, z0, x1, z1;
    } rows[] = {
        {2, 0, 0.875f, 1, 1}, {3, 0, 0, 1, 0.125f}, {4, 0.875f, 0, 1, 1},
        {5, 0, 0, 0.125f, 1}, {0, 0, 0, 1, 1},
    };
    for (const Row& r : rows) {
        setRaw(X, Y, Z, Tile::wallSign, r.data);
        AABB outline = Tile::wallSign->getTileAABB(level.get(), X, Y, Z);
        // Data below 2 names no side, so the outline stays the full cell; a plate is half a cell
        // high, from 0.28125 to 0.78125.
        const bool plate = r.data >= 2;
        EXPECT_FLOAT_EQ(outline.minX, X + r.x0) << r.data;
        EXPECT_FLOAT_EQ(outline.minZ, Z + r.z0) << r.data;
        EXPECT_FLOAT_EQ(outline.maxX, X + r.x1) << r.data;
        EXPECT_FLOAT_EQ(outline.maxZ, Z + r.z1) << r.data;
        EXPECT_FLOAT_EQ(outline.minY, Y + (plate ? 0.28125f : 0.0f)) << r.data;
        EXPECT_FLOAT_EQ(outline.maxY, Y + (plate ? 0.78125f : 1.0f)) << r.data;
        // The outline exists for a sign but the collision box is null, so callers of getAABB have
        // to expect null.
        EXPECT_EQ(Tile::wallSign->getAABB(level.get(), X, Y, Z), nullptr);
    }
    setRaw(X, Y, Z, Tile::sign, 9);
    AABB standing = Tile::sign->getTileAABB(level.get(), X, Y, Z);
    EXPECT_FLOAT_EQ(standing.minX, X + 0.25f);
    EXPECT_FLOAT_EQ(standing.maxY, Y + 1.0f);
    EXPECT_EQ(Tile::sign->getAABB(level.get(), X, Y, Z), nullptr);
    EXPECT_EQ(Tile::sign->getRenderShape(), -1);
    EXPECT_EQ(Tile::sign->getTileEntityType(), 4);
    EXPECT_TRUE(Tile::isEntityTile[Tile::wallSign->id]);
}

TEST_F(LadderSignTileTest, SignsBreakWithoutSupport) {
    struct Row {
        const char* name;
        // Address of the static tile pointer, read only when the row runs, after SetUp.
        Tile** sign;
        int data;
        int hx, hy, hz; // the holder, removed by the test (or none)
        bool remove;
        bool breaks;
    } rows[] = {
        {"standing sign loses its floor", &Tile::sign, 4, 0, -1, 0, true, true},
        {"standing sign keeps its floor", &Tile::sign, 4, 0, -1, 0, false, false},
        {"wall sign loses its holder", &Tile::wallSign, 3, 0, 0, -1, true, true},
        {"wall sign keeps its holder", &Tile::wallSign, 3, 0, 0, -1, false, false},
        {"wall sign with data outside 2..5", &Tile::wallSign, 1, 0, 0, -1, false, true},
    };
    for (const Row& r : rows) {
        SetUp();
        setRaw(X + r.hx, Y + r.hy, Z + r.hz, Tile::rock);
        setRaw(X, Y, Z, *r.sign, r.data);
        // Rows that keep the holder report a change at x + 1 instead, so the sign rechecks its
        // support. Data 1 breaks there even though the rock stands, because it names no side.
        if (r.remove) set(X + r.hx, Y + r.hy, Z + r.hz, nullptr);
        else (*r.sign)->neighborChanged(level.get(), X, Y, Z, X + 1, Y, Z, 0);
        EXPECT_EQ(level->getTile(X, Y, Z) == 0, r.breaks) << r.name;
        EXPECT_EQ(drops(Item::sign->id), r.breaks ? 1 : 0) << r.name;
        // Counting all drop entities as well as sign items shows that a broken sign leaves one
        // item and nothing else.
        EXPECT_EQ(dropEntities(), r.breaks ? 1 : 0) << r.name;
    }
    EXPECT_EQ(Tile::sign->getResource(0, nullptr), Item::sign->id);
    EXPECT_EQ(Tile::wallSign->getResource(2, nullptr), Item::sign->id);
}

/*
 * Checks how a level gathers collision boxes, walks rays and samples visibility, using a tile that
 * notes the cells it is asked about. The fixture registers that tile as id 150 and lends it the
 * asked list; a test places the id, runs a level query and compares the record, order included.
 * Box queries and pick questions land in the same list, so it is cleared before a query whose
 * record is checked. Clipped cells go to a list of their own. Stone, glassless air and tall grass
 * serve where real boxes or their absence matter.
 */
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "math/AABB.h"
#include "math/Vec3.h"

using namespace testworld;

namespace {

using Cell = std::tuple<int, int, int>;

// Records which cells the box query asked for, and optionally lets rays pass.
class ProbeTile : public Tile {
public:
    ProbeTile(int id, std::vector<Cell>* asked) : Tile(id, Material::stone), asked(asked) {}
    void addAABBs(Level* level, int x, int y, int z, const AABB* box,
                  std::vector<AABB>& out) override {
        asked->emplace_back(x, y, z);
        Tile::addAABBs(level, x, y, z, box, out);
    }
    bool mayPick(int, bool liquid) override {
        // A pick question has no position, so it is stored as x = -1 with the liquid flag in y: a
        // true flag gives (-1, 1, 0), which no placed cell can equal.
        asked->emplace_back(-1, liquid ? 1 : 0, 0);
        return pickable;
    }
    float getThickness() override { return thickness; }
    HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) override {
        clipped.emplace_back(x, y, z);
        // With passClip set, the cell is recorded but answered with a default HitResult. The walk
        // takes that as a miss and goes on, so the whole path of the ray ends up in clipped.
        return passClip ? HitResult() : Tile::clip(level, x, y, z, from, to);
    }

    std::vector<Cell>* asked;
    std::vector<Cell> clipped;
    bool pickable = false;
    bool passClip = true;
    float thickness = 0;
};

class CollisionTest : public WorldTest {
protected:
    void SetUp() override {
        level = makeLevel();
        probe = static_cast<ProbeTile*>(tiles.add(std::make_unique<ProbeTile>(150, &asked)));
    }
    void fill(int x0, int y0, int z0, int x1, int y1, int z1, int id) {
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++)
                for (int z = z0; z <= z1; z++) level->setTileNoUpdate(x, y, z, id);
    }

    std::vector<Cell> asked;
    ProbeTile* probe = nullptr;
    // Declared after asked, so it is destroyed first, while the list the probe writes to and the
    // base fixture still exist.
    std::unique_ptr<Level> level;
};

} // namespace

// The examined cells run from floor(min) to floor(max) inclusive, with y starting one lower. A box
// from y 64.0 to 65.8 asks 63, 64 and 65; a maximum of exactly 4.0 still takes cell 4. The filled
// block reaches past all three boxes, so a surplus cell would be recorded too.
TEST_F(CollisionTest, CellRangesOfTheBoxQuery) {
    fill(0, 55, 0, 12, 75, 12, 150);
    struct Row {
        const char* name;
        AABB box;
        int x0, x1, y0, y1, z0, z1; // inclusive cells examined
    } rows[] = {
        {"one layer below the box", AABB(5.2f, 64.0f, 5.2f, 5.8f, 65.8f, 5.8f), 5, 5, 63, 65, 5, 5},
        {"a maximum on a boundary takes the next cell", AABB(3.0f, 60.0f, 3.0f, 4.0f, 61.0f, 4.0f), 3,
         4, 59, 61, 3, 4},
        {"player-sized box", AABB(7.7f, 70.0f, 7.7f, 8.3f, 71.8f, 8.3f), 7, 8, 69, 71, 7, 8},
    };
    for (const Row& r : rows) {
        asked.clear();
        level->getCubes(nullptr, r.box, nullptr);
        std::vector<Cell> expected;
        for (int x = r.x0; x <= r.x1; x++)
            for (int z = r.z0; z <= r.z1; z++)
                for (int y = r.y0; y <= r.y1; y++) expected.emplace_back(x, y, z);
        EXPECT_EQ(asked, expected) << r.name << ": x outer, z middle, y inner";
    }
}

TEST_F(CollisionTest, BoxesOverlapStrictlyAndAppend) {
    Tile* stone = Tile::tiles[STONE];
    struct Row {
        const char* name;
        float minX;
        bool added;
    } rows[] = {{"touching at x 6.0", 6.0f, false}, {"overlapping at 5.999", 5.999f, true}};
    for (const Row& r : rows) {
        // Starting with one element tells appending from replacing: an overlap must give 2, and a
        // call that cleared the vector first would give 1.
        std::vector<AABB> out(1); // something already there
        const AABB box(r.minX, 64.2f, 5.2f, r.minX + 1, 64.8f, 5.8f);
        // The tile is asked directly, without being placed. Its box in cell 5 spans x 5.0 to 6.0,
        // so a query starting at 6.0 only touches it.
        stone->addAABBs(level.get(), 5, 64, 5, &box, out);
        ASSERT_EQ(out.size(), r.added ? 2u : 1u) << r.name;
        if (r.added) {
            EXPECT_EQ(out[1].minX, 5.0f);
            EXPECT_EQ(out[1].maxY, 65.0f);
        }
    }
    std::vector<AABB> out;
    const AABB box(0, 0, 0, 300, 128, 300);
    Tile::tiles[TALLGRASS]->addAABBs(level.get(), 5, 64, 5, &box, out);
    EXPECT_TRUE(out.empty()) << "a tile without a box adds nothing";
}

TEST_F(CollisionTest, TileCubesAreOwnedPerCallAndCubesAreShared) {
    level->setTileNoUpdate(10, 64, 10, STONE);
    level->setTileNoUpdate(20, 64, 20, STONE);
    level->setTileNoUpdate(20, 65, 20, STONE);
    const std::vector<AABB> a = level->getTileCubes(AABB(9.5f, 64.5f, 9.5f, 10.5f, 65, 10.5f));
    // This box reaches up to y 66 and so takes in both stones, at 64 and 65, while the first box
    // finds the single stone at (10, 64, 10).
    const std::vector<AABB> b = level->getTileCubes(AABB(19.5f, 64.5f, 19.5f, 20.5f, 66, 20.5f));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].minX, 10.0f);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].minX, 20.0f);

    // The result is a reference to the level's own vector, so it belongs to the level and must not
    // be used after the level is gone.
    std::vector<AABB>& shared = level->getCubes(nullptr, AABB(9.5f, 64.5f, 9.5f, 10.5f, 65, 10.5f),
                                                nullptr);
    EXPECT_EQ(&shared, &level->boxes);
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_EQ(level->getTileCubesCount(AABB(19.5f, 64.5f, 19.5f, 20.5f, 66, 20.5f)), 2);
    EXPECT_EQ(level->getTileCubesCount(AABB(19.5f, -3, 19.5f, 20.5f, 0.5f, 20.5f)), 0)
        << "cells below the world are not counted";
}

TEST_F(CollisionTest, ThicknessOfTheLowestThickTile) {
    probe->thickness = 0.25f;
    level->setTileNoUpdate(3, 65, 3, 150);
    level->setTileNoUpdate(4, 64, 3, 150);
    level->setTileNoUpdate(3, 66, 3, STONE);
    float thickness = -1;
    level->getCubes(nullptr, AABB(3.2f, 64.5f, 3.2f, 4.8f, 66.5f, 3.8f), &thickness);
    EXPECT_EQ(thickness, 0.25f);
    // The same variable still holds 0.25 from the query before, so reading 0 here proves that the
    // query writes it even when it finds nothing.
    level->getCubes(nullptr, AABB(30.2f, 64.5f, 3.2f, 30.8f, 66.5f, 3.8f), &thickness);
    EXPECT_EQ(thickness, 0.0f) << "reset when none is found";
}

// The walk enters one cell after another by the nearest boundary and never tests the starting
// cell. In the diagonal row x reaches 2 after 0.5 / 2.2 = 0.23 of the ray, z reaches 2 after 0.5 /
// 1.1 = 0.45 and x reaches 3 after 0.68, giving the three listed cells. On a downward tie the
// order is z, y, x with a cell for each step, while the upward tie goes straight to (2, 65, 1).
TEST_F(CollisionTest, RayWalkOrderAndTieBreaks) {
    fill(0, 60, 0, 8, 70, 8, 150);
    probe->pickable = true; // every crossed cell is clipped, and the clip misses
    struct Row {
        const char* name;
        Vec3 from, to;
        std::vector<Cell> cells;
    } rows[] = {
        {"straight along +x", Vec3(1.5f, 64.5f, 1.5f), Vec3(4.5f, 64.5f, 1.5f),
         {{2, 64, 1}, {3, 64, 1}, {4, 64, 1}}},
        {"straight along -y lands on low faces", Vec3(1.5f, 64.5f, 1.5f), Vec3(1.5f, 62.5f, 1.5f),
         {{1, 63, 1}, {1, 62, 1}}},
        {"diagonal in x and z", Vec3(1.5f, 64.5f, 1.5f), Vec3(3.7f, 64.5f, 2.6f),
         {{2, 64, 1}, {2, 64, 2}, {3, 64, 2}}},
        {"equal fractions go to y before x", Vec3(1.5f, 64.5f, 1.5f), Vec3(0.5f, 63.5f, 1.5f),
         {{1, 63, 1}, {0, 63, 1}}},
        {"equal fractions go to z before both", Vec3(1.5f, 64.5f, 1.5f),
         Vec3(0.5f, 63.5f, 0.5f), {{1, 64, 0}, {1, 63, 0}, {0, 63, 0}}},
        {"a tie going up crosses both at once", Vec3(1.5f, 64.5f, 1.5f), Vec3(2.5f, 65.5f, 1.5f),
         {{2, 65, 1}}},
        {"same cell never tests anything", Vec3(1.1f, 64.1f, 1.1f), Vec3(1.9f, 64.9f, 1.9f), {}},
    };
    for (const Row& r : rows) {
        probe->clipped.clear();
        const HitResult hit = level->clip(r.from, r.to, false, false);
        EXPECT_EQ(hit.type, 2) << r.name;
        EXPECT_EQ(probe->clipped, r.cells) << r.name;
    }
}

TEST_F(CollisionTest, RayHitsAndPassOvers) {
    // The stone fills y 64 to 65, so a ray falling from 67.5 meets its top at 65.0, and one coming
    // along +x meets it at x 5.0.
    level->setTileNoUpdate(5, 64, 5, STONE);
    struct Row {
        const char* name;
        Vec3 from, to;
        int type, face;
        Vec3 point;
    } rows[] = {
        {"from above onto the top face", Vec3(5.5f, 67.5f, 5.5f), Vec3(5.5f, 60.5f, 5.5f), 0, 1,
         Vec3(5.5f, 65.0f, 5.5f)},
        {"from the -x side", Vec3(2.5f, 64.5f, 5.5f), Vec3(9.5f, 64.5f, 5.5f), 0, 4,
         Vec3(5.0f, 64.5f, 5.5f)},
        {"from inside the stone the start cell is skipped", Vec3(5.5f, 64.5f, 5.5f),
         Vec3(5.5f, 68.5f, 5.5f), 2, 0, Vec3(0, 0, 0)},
        {"a miss beside the stone", Vec3(2.5f, 66.5f, 2.5f), Vec3(9.5f, 66.5f, 2.5f), 2, 0,
         Vec3(0, 0, 0)},
    };
    for (const Row& r : rows) {
        const HitResult hit = level->clip(r.from, r.to, false, false);
        EXPECT_EQ(hit.type, r.type) << r.name;
        if (r.type != 0) continue;
        EXPECT_EQ(hit.x, 5) << r.name;
        EXPECT_EQ(hit.y, 64) << r.name;
        EXPECT_EQ(hit.z, 5) << r.name;
        EXPECT_EQ(hit.face, r.face) << r.name;
        EXPECT_FLOAT_EQ(hit.pos.x, r.point.x) << r.name;
        EXPECT_FLOAT_EQ(hit.pos.y, r.point.y) << r.name;
        EXPECT_FLOAT_EQ(hit.pos.z, r.point.z) << r.name;
    }

    // A refusing tile is passed over and sees the liquid argument.
    level->setTileNoUpdate(5, 66, 5, 150);
    probe->pickable = false;
    for (bool liquid : {false, true}) {
        asked.clear();
        const HitResult hit = level->clip(Vec3(5.5f, 67.5f, 5.5f), Vec3(5.5f, 60.5f, 5.5f), liquid,
                                          false);
        EXPECT_EQ(hit.type, 0);
        EXPECT_EQ(hit.y, 64) << "the stone below is hit";
        // Exactly one entry means the ray asked the tile once, with the caller's flag, and did not
        // ask it for collision boxes.
        EXPECT_EQ(asked, (std::vector<Cell>{{-1, liquid ? 1 : 0, 0}}));
    }

    // With solidOnly, a tile without a collision box is passed through.
    level->setTileNoUpdate(5, 66, 5, TALLGRASS);
    EXPECT_EQ(level->clip(Vec3(5.5f, 67.5f, 5.5f), Vec3(5.5f, 60.5f, 5.5f), false, true).y, 64);
    level->setTileNoUpdate(5, 66, 5, NO_TILE);
    EXPECT_EQ(level->clip(Vec3(5.5f, 67.5f, 5.5f), Vec3(5.5f, 60.5f, 5.5f), false, false).y, 64)
        << "an id without a tile is air to the ray";
}

TEST_F(CollisionTest, SeenFractionSampleCounts) {
    // Every ray from the box up to the centre crosses cell (5, 66, 5) once.
    level->setTileNoUpdate(5, 66, 5, 150);
    // The probe refuses each ray but notes the question. Rays therefore pass and the seen fraction
    // stays 1, while the length of asked equals the number of rays cast.
    probe->pickable = false;
    const Vec3 centre(5.5f, 67.5f, 5.5f);
    struct Row {
        const char* name;
        AABB box;
        // Samples form a grid whose density follows the side lengths: 3 along 0.6, 5 along 1.8 and
        // 4 along 1.0, so the mob box takes 45 rays.
        size_t samples;
    } rows[] = {
        {"mob box 0.6 x 1.8 x 0.6", AABB(5.2f, 64.1f, 5.2f, 5.8f, 65.9f, 5.8f), 3 * 5 * 3},
        {"unit box", AABB(5.0f, 63.0f, 5.0f, 6.0f, 64.0f, 6.0f), 4 * 4 * 4},
    };
    for (const Row& r : rows) {
        asked.clear();
        EXPECT_EQ(level->getSeenPercent(centre, r.box), 1.0f) << r.name << ": nothing in the way";
        EXPECT_EQ(asked.size(), r.samples) << r.name;
    }

    level->setTileNoUpdate(5, 66, 5, STONE);
    EXPECT_EQ(level->getSeenPercent(centre, rows[0].box), 0.0f) << "all blocked";
    EXPECT_EQ(level->getSeenPercent(centre, AABB(6, 64, 6, 5, 65, 5)), 0.0f)
        << "an inverted box ends at once";
}

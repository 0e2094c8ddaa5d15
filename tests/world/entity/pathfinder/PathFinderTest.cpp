#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "world/entity/pathfinder/NodePool.h"
#include "world/entity/pathfinder/PathFinder.h"
#include "world/level/Level.h"
#include "world/level/Region.h"
#include "world/support/PathWorld.h"

namespace testworld {
namespace {

struct Flags {
    bool canPassDoors = true;
    bool canOpenDoors = false;
    bool avoidWater = false;
    bool canFloat = false;
};

class PathFinderTest : public PathWorldTest {
protected:
    // The mover stands at (30, 64, 30) and walks towards the tile (30, 64, 34);
    // obstacles go across its way at z 32, wide enough that no way round
    // lies within the search distance of 16.
    static constexpr int SX = 30, SZ = 30, TZ = 34, WALL_Z = 32;

    std::unique_ptr<Path> search(const Flags& f, int tx, int ty, int tz, float maxDist = 16) {
        PathFinder finder(level.get(), nullptr, f.canPassDoors, f.canOpenDoors, f.avoidWater,
                          f.canFloat);
        return finder.findPath(&mover, tx, ty, tz, maxDist);
    }
    void across(int y0, int y1, Tile* tile, int data = 0) {
        fill(SX - 20, y0, WALL_Z, SX + 20, y1, WALL_Z, tile, data);
    }

    TestMover mover;
};

TEST_F(PathFinderTest, ObstaclesAcrossTheWay) {
    struct Row {
        std::string name;
        std::function<void()> build;
        Flags flags;
        bool inLava;
        std::string end;
    };
    const std::string target = "30,64,34";
    const std::string blocked = "30,64,31"; // the node closest to the target
    const Row rows[] = {
        {"open field", [] {}, {}, false, target},
        {"wall of one is climbed", [this] { across(FEET, FEET, Tile::rock); }, {}, false, target},
        {"wall of two is not", [this] { across(FEET, FEET + 1, Tile::rock); }, {}, false, blocked},
        {"no head room to climb",
         [this] {
             across(FEET, FEET, Tile::rock);
             fill(SX - 20, FEET + 2, SZ - 16, SX + 20, FEET + 2, WALL_Z - 1, Tile::rock);
         },
         {}, false, blocked},
        {"fence", [this] { across(FEET, FEET, Tile::fence); }, {}, false, blocked},
        {"fence gate", [this] { across(FEET, FEET, Tile::fenceGate); }, {}, false, blocked},
        {"open fence gate", [this] { across(FEET, FEET, Tile::fenceGate, 4); }, {}, false, blocked},
        {"trapdoor", [this] { across(FEET, FEET, Tile::trapdoor); }, {}, false, blocked},
        {"open trapdoor", [this] { across(FEET, FEET, Tile::trapdoor, 4); }, {}, false, blocked},
        {"water under the way", [this] { across(FEET - 1, FEET - 1, Tile::calmWater); }, {}, false,
         target},
        {"water under the way, avoided", [this] { across(FEET - 1, FEET - 1, Tile::calmWater); },
         {true, false, true, false}, false, blocked},
        {"deep water", [this] { across(FEET - 1, FEET, Tile::water); }, {}, false, target},
        {"deep water, avoided", [this] { across(FEET - 1, FEET, Tile::water); },
         {true, false, true, false}, false, blocked},
        {"lava under the way", [this] { across(FEET - 1, FEET - 1, Tile::calmLava); }, {}, false,
         blocked},
        {"lava at the feet", [this] { across(FEET - 1, FEET, Tile::lava); }, {}, false, blocked},
        {"lava at the feet, mover in lava", [this] { across(FEET - 1, FEET, Tile::lava); }, {},
         true, target},
    };
    for (const Row& row : rows) {
        resetWorld();
        row.build();
        mover.inLava = row.inLava;
        mover.standAt(SX, FEET, SZ);
        EXPECT_EQ(end(search(row.flags, SX, FEET, TZ).get()), row.end) << row.name;
    }
}

TEST_F(PathFinderTest, ClimbingStepsOntoTheWallAndDown) {
    across(FEET, FEET, Tile::rock);
    mover.standAt(SX, FEET, SZ);
    EXPECT_EQ(nodes(search({}, SX, FEET, TZ).get()),
              "30,64,30 30,64,31 30,65,32 30,64,33 30,64,34");
}

TEST_F(PathFinderTest, WoodenDoorsByTheDoorFlags) {
    struct Row {
        bool canPassDoors, canOpenDoors;
        bool through;
    };
    const Row rows[] = {
        {false, false, false},
        {true, false, false}, // a closed door does not let motion through
        {true, true, true},
        {false, true, false}, // a door it may not pass stays shut
    };
    for (const Row& row : rows) {
        resetWorld();
        across(FEET, FEET + 1, Tile::rock);
        door(SX, WALL_Z);
        mover.standAt(SX, FEET, SZ);
        auto path = search({row.canPassDoors, row.canOpenDoors, false, false}, SX, FEET, TZ);
        EXPECT_EQ(end(path.get()), row.through ? "30,64,34" : "30,64,31")
            << row.canPassDoors << row.canOpenDoors;
    }
}

TEST_F(PathFinderTest, DropsThreeTilesButNotFour) {
    struct Row {
        int height;
        std::string path;
    };
    const Row rows[] = {
        {1, "30,65,30 30,65,31 30,64,32 30,64,33 30,64,34"},
        {3, "30,67,30 30,67,31 30,64,32 30,64,33 30,64,34"},
        {4, "30,68,30 30,68,31"}, // stuck on the platform, at its nearest edge
    };
    for (const Row& row : rows) {
        resetWorld();
        fill(SX - 5, FEET, SZ - 5, SX + 5, FEET + row.height - 1, WALL_Z - 1, Tile::rock);
        mover.standAt(SX, FEET + row.height, SZ);
        EXPECT_EQ(nodes(search({}, SX, FEET, TZ).get()), row.path) << row.height;
    }
}

TEST_F(PathFinderTest, ExactNodesOnAnOpenField) {
    struct Row {
        int tx, tz;
        std::string path;
    };
    const Row rows[] = {
        {30, 30, "30,64,30"}, // the target is the start tile
        {30, 33, "30,64,30 30,64,31 30,64,32 30,64,33"},
        {27, 30, "30,64,30 29,64,30 28,64,30 27,64,30"},
        {32, 32, "30,64,30 30,64,31 31,64,31 31,64,32 32,64,32"},
        {28, 27, "30,64,30 30,64,29 30,64,28 29,64,28 29,64,27 28,64,27"},
    };
    for (const Row& row : rows) {
        mover.standAt(SX, FEET, SZ);
        EXPECT_EQ(nodes(search({}, row.tx, FEET, row.tz).get()), row.path)
            << row.tx << "," << row.tz;
    }
}

TEST_F(PathFinderTest, TargetInTheAirEndsOnTheGroundBelow) {
    mover.standAt(SX, FEET, SZ);
    EXPECT_EQ(end(search({}, SX, FEET + 6, TZ).get()), "30,64,34");
    // Over a step the end drops only as far as the step's top.
    put(SX, FEET, TZ, Tile::rock);
    EXPECT_EQ(end(search({}, SX, FEET + 1, TZ).get()), "30,65,34");
    EXPECT_EQ(end(search({}, SX, FEET + 4, TZ).get()), "30,65,34");
}

TEST_F(PathFinderTest, WalledInMoverFindsNoPath) {
    fill(SX - 1, FEET, SZ - 1, SX + 1, FEET + 1, SZ + 1, Tile::rock);
    put(SX, FEET, SZ, nullptr);
    put(SX, FEET + 1, SZ, nullptr);
    mover.standAt(SX, FEET, SZ);
    EXPECT_EQ(search({}, SX, FEET, TZ), nullptr);
}

TEST_F(PathFinderTest, TargetsFartherThanTheSearchDistanceGetNoCloser) {
    mover.standAt(SX, FEET, SZ);
    // Every neighbour of the start lies 16 or more from the target.
    EXPECT_EQ(search({}, SX, FEET, SZ + 18, 16), nullptr);
    EXPECT_EQ(end(search({}, SX, FEET, SZ + 18, 20).get()), "30,64,48");
}

TEST_F(PathFinderTest, NodeBudgetEndsAHopelessSearchAtTheClosestNode) {
    // The target sits in a closed stone box with walls four thick, so the
    // search never comes near enough to see that it is sealed off; the open
    // field around it would take far more than the budget to search with
    // this distance.
    fill(SX - 4, FEET, 56, SX + 4, FEET + 5, 64, Tile::rock);
    put(SX, FEET, 60, nullptr);
    put(SX, FEET + 1, 60, nullptr);
    mover.standAt(SX, FEET, SZ);
    PathFinder finder(level.get(), nullptr, true, false, false, false);
    auto path = finder.findPath(&mover, SX, FEET, 60, 200);
    EXPECT_EQ(finder.visitedNodes(), PathFinder::MAX_VISITED_NODES);
    ASSERT_NE(path, nullptr);
    const Node* last = path->last();
    EXPECT_GT(last->z, SZ); // it made progress towards the box
    const Vec3 inTheBox(30.0f, 64.0f, 60.0f);
    EXPECT_FALSE(path->endsIn(&inTheBox));
}

// A target no step can reach, with little room around it: the search stops
// as soon as its closest node is as near as any place to stand can be, and
// answers with the path to it. Where the end can be reached after all, or
// where the cells that lead to it are too many to check, it searches on.
TEST_F(PathFinderTest, SealedEndsStopTheSearchNearTheEnd) {
    constexpr int PX = SX, PZ = 40; // the foot of the pillar or the box
    struct Row {
        std::string name;
        std::function<void()> build;
        int ty;           // the target's height over the ground at (PX, PZ)
        float nearest;    // the path's end from the end node; 0: the end itself
        bool stopsEarly;  // far fewer nodes than a flood of the field, which
                          // spends the whole budget
    };
    auto pillar = [this] { fill(PX, FEET, PZ, PX, FEET + 2, PZ, Tile::rock); };
    const float beside = std::sqrt(1.0f + 9.0f); // at the foot, next to the pillar
    const Row rows[] = {
        {"on a pillar", pillar, 3, beside, true},
        {"on a pillar under a ledge one could drop from",
         [&] {
             pillar();
             // A slab in the air beside the pillar top: standing on it, a
             // mover could step onto the pillar, but nothing gets up there.
             fill(PX - 3, FEET + 3, PZ - 1, PX - 1, FEET + 3, PZ + 1, Tile::rock);
         },
         3, beside, true},
        {"in a closed box",
         [this] {
             fill(PX - 1, FEET, PZ - 1, PX + 1, FEET + 2, PZ + 1, Tile::rock);
             put(PX, FEET, PZ, nullptr);
             put(PX, FEET + 1, PZ, nullptr);
         },
         0, 2.0f, true},
        {"in a closed room of two cells",
         [this] {
             fill(PX - 1, FEET, PZ - 1, PX + 1, FEET + 2, PZ + 2, Tile::rock);
             fill(PX, FEET, PZ, PX, FEET + 1, PZ + 1, nullptr);
         },
         0, 2.0f, true},
        {"on a pillar with steps up", [&] {
             pillar();
             fill(PX, FEET, PZ - 3, PX, FEET, PZ - 3, Tile::rock);
             fill(PX, FEET, PZ - 2, PX, FEET + 1, PZ - 2, Tile::rock);
             fill(PX, FEET, PZ - 1, PX, FEET + 2, PZ - 1, Tile::rock);
         },
         3, 0.0f, false},
        {"on a pillar among pillars",
         [this] {
             // Every other column is a pillar as high: their tops lie
             // nearer to the end than any place the mover can reach, though
             // no step leads from one to another.
             for (int x = PX - 6; x <= PX + 6; x++) {
                 for (int z = PZ - 6; z <= PZ + 6; z++) {
                     if ((x + z) % 2 == 0) fill(x, FEET, z, x, FEET + 2, z, Tile::rock);
                 }
             }
         },
         3, -1.0f, false},
        {"on a plateau too wide to check",
         [this] { fill(PX - 3, FEET, PZ - 3, PX + 3, FEET + 2, PZ + 3, Tile::rock); }, 3, -1.0f,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetWorld();
        row.build();
        mover.standAt(SX, FEET, SZ);
        PathFinder finder(level.get(), nullptr, true, false, false, false);
        auto path = finder.findPath(&mover, PX, FEET + row.ty, PZ, 40);
        ASSERT_NE(path, nullptr);
        const Node* last = path->last();
        const Node endNode(PX, FEET + row.ty, PZ);
        if (row.nearest >= 0) {
            EXPECT_FLOAT_EQ(last->distanceTo(&endNode), row.nearest);
        }
        if (row.stopsEarly) {
            EXPECT_LT(finder.visitedNodes(), 100);
        } else if (row.nearest != 0) {
            EXPECT_EQ(finder.visitedNodes(), PathFinder::MAX_VISITED_NODES);
        }
    }
}

// The pool keeps the last sealed end, so a crowd chasing one target need
// not work it out for every search; it holds only while the tiles it was
// worked out from stay as they were.
TEST_F(PathFinderTest, ASealedEndIsKnownAgainUntilATileItReadChanges) {
    constexpr int PX = SX, PZ = 40;
    fill(PX, FEET, PZ, PX, FEET + 2, PZ, Tile::rock);
    auto searchWith = [&](NodePool* pool, int& visited) {
        PathFinder finder(level.get(), pool, true, false, false, false);
        auto path = finder.findPath(&mover, PX, FEET + 3, PZ, 40);
        visited = finder.visitedNodes();
        return nodes(path.get());
    };
    mover.standAt(SX, FEET, SZ);
    NodePool kept;
    int first = 0, again = 0, fresh = 0;
    const std::string worked = searchWith(&kept, first);
    EXPECT_LT(first, 100) << "the sealed end stopped the first search";
    EXPECT_EQ(searchWith(&kept, again), worked) << "known again: the same path";
    EXPECT_LE(again, first);

    mover.standAt(SX + 2, FEET, SZ + 1);
    const std::string other = searchWith(nullptr, fresh);
    EXPECT_EQ(searchWith(&kept, again), other) << "another start, the same answer as afresh";

    // Steps up to the pillar top: the end can be reached now.
    mover.standAt(SX, FEET, SZ);
    put(PX, FEET, PZ - 3, Tile::rock);
    fill(PX, FEET, PZ - 2, PX, FEET + 1, PZ - 2, Tile::rock);
    fill(PX, FEET, PZ - 1, PX, FEET + 2, PZ - 1, Tile::rock);
    PathFinder finder(level.get(), &kept, true, false, false, false);
    EXPECT_EQ(end(finder.findPath(&mover, PX, FEET + 3, PZ, 40).get()), "30,67,40");
}

// A trapdoor opens or closes without changing its id: the data of every
// cell a finding read is part of what it holds for.
TEST_F(PathFinderTest, ASealedEndIsForgottenWhenOnlyTheDataOfACellItReadChanges) {
    constexpr int PX = SX, PZ = 40;
    fill(PX, FEET, PZ, PX, FEET + 2, PZ, Tile::rock);
    mover.standAt(SX, FEET, SZ);
    NodePool kept;
    auto search = [&] {
        PathFinder finder(level.get(), &kept, true, false, false, false);
        finder.findPath(&mover, PX, FEET + 3, PZ, 40);
    };
    search();
    const SealedEnd& known = kept.sealedEnd();
    ASSERT_FALSE(known.reads.empty()) << "the first search found the end sealed";
    const SealedEnd::Read read = known.reads.front();
    EXPECT_EQ(read.id, level->getTile(read.x, read.y, read.z) | level->getData(read.x, read.y, read.z) << 8);

    level->setDataNoUpdate(read.x, read.y, read.z, (level->getData(read.x, read.y, read.z) + 1) & 15);
    search();
    // Worked out again from the tiles as they are now, not kept as it was.
    bool seen = false;
    for (const SealedEnd::Read& r : kept.sealedEnd().reads) {
        if (r.x == read.x && r.y == read.y && r.z == read.z) {
            seen = true;
            EXPECT_EQ(r.id, read.id + (((read.id >> 8) + 1) & 15) * 256 - (read.id >> 8) * 256);
        }
    }
    EXPECT_TRUE(seen);
}

TEST_F(PathFinderTest, SwimmerStartsAtTheSurfaceAndLaterSearchesAvoidWaterAgain) {
    fill(SX - 5, FEET - 4, SZ - 5, SX + 5, FEET, SZ + 5, Tile::calmWater);
    PathFinder finder(level.get(), nullptr, true, false, true, true);
    mover.place(SX + 0.5f, FEET - 2.7f, SZ + 0.5f);
    mover.inWater = true;
    auto swim = finder.findPath(&mover, SX, FEET, SZ + 10, 16);
    ASSERT_NE(swim, nullptr);
    EXPECT_EQ(nodes(swim.get()).substr(0, 8), "30,65,30");
    EXPECT_EQ(end(swim.get()), "30,64,40");

    mover.inWater = false;
    mover.standAt(SX, FEET, SZ + 10);
    EXPECT_EQ(end(finder.findPath(&mover, SX, FEET, SZ, 16).get()), "30,64,36");
}

TEST_F(PathFinderTest, FreeTestCodes) {
    struct Row {
        std::string name;
        Tile* tile;
        int data;
        Flags flags;
        bool inLava;
        int expected;
    };
    const Row rows[] = {
        {"air", nullptr, 0, {}, false, PathFinder::FREE},
        {"stone", Tile::rock, 0, {}, false, PathFinder::BLOCKED},
        {"sign", Tile::sign, 0, {}, false, PathFinder::FREE},
        {"flower", Tile::flower, 0, {}, false, PathFinder::FREE},
        {"water", Tile::water, 0, {}, false, PathFinder::FREE_WITH_CARE},
        {"water avoided", Tile::calmWater, 0, {true, false, true, false}, false,
         PathFinder::WATER},
        {"lava", Tile::calmLava, 0, {}, false, PathFinder::LAVA},
        {"lava, mover in lava", Tile::lava, 0, {}, true, PathFinder::FREE},
        {"fence", Tile::fence, 0, {}, false, PathFinder::FENCE},
        {"fence gate", Tile::fenceGate, 0, {}, false, PathFinder::FENCE},
        {"trapdoor", Tile::trapdoor, 0, {}, false, PathFinder::TRAPDOOR},
        {"door, no passing", Tile::door_wood, 0, {false, false, false, false}, false,
         PathFinder::BLOCKED},
        {"door, passing", Tile::door_wood, 0, {true, false, false, false}, false,
         PathFinder::BLOCKED},
        {"door, opening", Tile::door_wood, 0, {true, true, false, false}, false,
         PathFinder::FREE},
        {"iron door, opening", Tile::door_iron, 0, {true, true, false, false}, false,
         PathFinder::BLOCKED},
    };
    const Node size(1, 2, 1);
    for (const Row& row : rows) {
        put(SX, FEET + 1, SZ, row.tile, row.data);
        mover.inLava = row.inLava;
        PathFinder finder(level.get(), nullptr, row.flags.canPassDoors, row.flags.canOpenDoors,
                          row.flags.avoidWater, row.flags.canFloat);
        EXPECT_EQ(finder.isFree(&mover, SX, FEET, SZ, &size), row.expected) << row.name;
    }
    put(SX, FEET + 1, SZ, nullptr);
    PathFinder finder(level.get(), nullptr, true, false, false, false);
    const Node flat(0, 2, 1);
    put(SX, FEET, SZ, Tile::rock);
    EXPECT_EQ(finder.isFree(&mover, SX, FEET, SZ, &flat), PathFinder::FREE);
}

TEST_F(PathFinderTest, WideMoverNeedsRoomForItsWholeFootprint) {
    // A gap of one tile in a wall of two lets a slim mover through but not
    // one whose footprint is two tiles wide.
    across(FEET, FEET + 1, Tile::rock);
    put(SX, FEET, WALL_Z, nullptr);
    put(SX, FEET + 1, WALL_Z, nullptr);
    mover.standAt(SX, FEET, SZ);
    EXPECT_EQ(end(search({}, SX, FEET, TZ).get()), "30,64,34");
    mover.boxWidth = 1.4f;
    mover.standAt(SX, FEET, SZ);
    EXPECT_NE(end(search({}, SX, FEET, TZ).get()), "30,64,34");
}

TEST_F(PathFinderTest, LevelSearchesTowardsAnEntityAndATile) {
    mover.level = level.get();
    mover.standAt(SX, FEET, SZ);
    TestMover target;
    target.standAt(SX + 3, FEET, SZ + 2);
    auto toEntity = level->findPath(&mover, &target, 16, true, false, false, false);
    EXPECT_EQ(end(toEntity.get()), "33,64,32");
    auto toTile = level->findPath(&mover, SX - 2, FEET, SZ + 1, 16, true, false, false, false);
    EXPECT_EQ(end(toTile.get()), "28,64,31");
    // A second search reuses the level's nodes and still answers the same.
    EXPECT_TRUE(level->findPath(&mover, &target, 16, true, false, false, false)
                    ->sameAs(toEntity.get()));
}

// The level's searches keep their answers about the cells around the end
// for the next search, but a search whose region stops short of some of
// those cells (past it the region reads air) answers there for itself, in
// both directions: the route round the wall's far end exists only for the
// searches whose regions hold it.
TEST_F(PathFinderTest, KeptAnswersServeOnlyTheCellsASearchsRegionHolds) {
    // The end inside a pen of two-high walls open to the east; the way in
    // from the west runs past x 64, where a search starting at x 39 (its
    // region reaches 24 beyond it, to the end of chunk 3) sees nothing.
    constexpr int EX = 52, EZ = 48;
    fill(50, FEET, 44, 50, FEET + 1, 52, Tile::rock);
    fill(50, FEET, 44, 65, FEET + 1, 44, Tile::rock);
    fill(50, FEET, 52, 65, FEET + 1, 52, Tile::rock);
    TestMover near, far;
    near.level = far.level = level.get();
    near.standAt(66, FEET, 40);
    far.standAt(39, FEET, EZ);
    auto fresh = [&](TestMover& m) {
        const int x = (int)std::floor(m.x), y = (int)std::floor(m.y), z = (int)std::floor(m.z);
        const int r = 16 + 8;
        Region region(level.get(), x - r, y - r, z - r, x + r, y + r, z + r);
        PathFinder finder(&region, nullptr, true, false, false, false);
        return nodes(finder.findPath(&m, EX, FEET, EZ, 16).get());
    };
    auto kept = [&](TestMover& m) {
        return nodes(level->findPath(&m, EX, FEET, EZ, 16, true, false, false, false).get());
    };
    const std::string nearRoute = fresh(near), farRoute = fresh(far);
    EXPECT_NE(nearRoute.find("66,64,44"), std::string::npos) << "the near search comes in round the end";
    EXPECT_EQ(farRoute.find("66,64"), std::string::npos) << "the far one never gets round";
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(kept(far), farRoute) << "round " << i;
        EXPECT_EQ(kept(near), nearRoute) << "round " << i;
    }
}

} // namespace
} // namespace testworld

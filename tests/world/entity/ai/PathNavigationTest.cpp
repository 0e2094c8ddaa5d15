#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/entity/Mob.h"
#include "world/entity/ai/MoveControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/support/PathWorld.h"

namespace testworld {
namespace {

// A mob standing where the test puts it, in water or lava when told.
using NavMob = Standing<Mob>;

class PathNavigationTest : public PathWorldTest {
protected:
    static constexpr int SX = 30, SZ = 30;

    void SetUp() override {
        PathWorldTest::SetUp();
        mob = std::make_unique<NavMob>(level.get());
        mob->standAt(SX, FEET, SZ);
        mob->onGround = true;
        nav = mob->getNavigation();
    }
    // A path through the given positions, as a search would hand it out.
    static std::unique_ptr<Path> route(const std::vector<std::vector<int>>& points) {
        std::vector<Node> store;
        for (const auto& p : points) store.emplace_back(p[0], p[1], p[2]);
        std::vector<Node*> ptrs;
        for (Node& n : store) ptrs.push_back(&n);
        return std::make_unique<Path>(ptrs);
    }
    static std::unique_ptr<Path> straight(int z0, int z1) {
        std::vector<std::vector<int>> points;
        for (int z = z0; z <= z1; z++) points.push_back({SX, FEET, z});
        return route(points);
    }

    std::unique_ptr<NavMob> mob;
    PathNavigation* nav = nullptr;
};

TEST_F(PathNavigationTest, MobsOwnANavigationThatPlansAndFollows) {
    EXPECT_TRUE(nav->isDone());
    EXPECT_FALSE(mob->isFollowingPath());
    EXPECT_TRUE(nav->canPassDoors());
    EXPECT_FALSE(nav->canOpenDoors());
    EXPECT_FALSE(nav->getAvoidWater());

    ASSERT_TRUE(nav->moveTo(SX + 0.5f, (float)FEET, SZ + 6.5f, 0.25f));
    EXPECT_EQ(end(nav->getPath()), "30,64,36");
    EXPECT_TRUE(mob->isFollowingPath());
    nav->tick();
    MoveControl* move = mob->getMoveControl();
    ASSERT_TRUE(move->hasWanted());
    // Open ground: the straight walk reaches the last node at once.
    EXPECT_FLOAT_EQ(move->getWantedX(), 30.5f);
    EXPECT_FLOAT_EQ(move->getWantedY(), 64.0f);
    EXPECT_FLOAT_EQ(move->getWantedZ(), 36.5f);
    EXPECT_FLOAT_EQ(move->getSpeed(), 0.25f);

    NavMob other(level.get());
    other.standAt(SX - 3, FEET, SZ);
    ASSERT_TRUE(nav->moveTo(&other, 0.3f));
    EXPECT_EQ(end(nav->getPath()), "27,64,30");
    auto prepared = nav->createPath(SX + 4.0f, (float)FEET, (float)SZ);
    EXPECT_EQ(end(prepared.get()), "34,64,30");
    EXPECT_EQ(end(nav->getPath()), "27,64,30"); // createPath does not follow
    nav->stop();
    EXPECT_TRUE(nav->isDone());
}

TEST_F(PathNavigationTest, MobInMidAirCannotPlan) {
    ASSERT_TRUE(nav->moveTo(straight(SZ, SZ + 4), 0.25f));
    mob->onGround = false;
    NavMob other(level.get());
    other.standAt(SX - 3, FEET, SZ);
    EXPECT_FALSE(nav->moveTo(&other, 0.25f));
    EXPECT_EQ(end(nav->getPath()), "30,64,34"); // a mob target keeps the path
    EXPECT_EQ(nav->createPath(&other), nullptr);
    EXPECT_FALSE(nav->moveTo(SX + 0.5f, (float)FEET, SZ - 4.0f, 0.25f));
    EXPECT_EQ(nav->getPath(), nullptr); // a point clears it

    // Floating in water or lava counts as standing when the mob may float.
    mob->inLava = true;
    EXPECT_EQ(nav->createPath(&other), nullptr);
    nav->setCanFloat(true);
    EXPECT_NE(nav->createPath(&other), nullptr);
}

TEST_F(PathNavigationTest, SameRouteKeepsTheCurrentPathAndItsProgress) {
    ASSERT_TRUE(nav->moveTo(straight(SZ, SZ + 4), 0.25f));
    Path* first = nav->getPath();
    first->setIndex(2);
    EXPECT_TRUE(nav->moveTo(straight(SZ, SZ + 4), 0.5f));
    EXPECT_EQ(nav->getPath(), first);
    EXPECT_EQ(nav->getPath()->getIndex(), 2);
    EXPECT_TRUE(nav->moveTo(straight(SZ, SZ + 3), 0.5f));
    EXPECT_NE(nav->getPath(), first);
    EXPECT_EQ(nav->getPath()->getIndex(), 0);
    EXPECT_FALSE(nav->moveTo(std::unique_ptr<Path>(), 0.5f));
    EXPECT_EQ(nav->getPath(), nullptr);
}

TEST_F(PathNavigationTest, StuckMobLosesItsPathAfterMoreThanAHundredTicks) {
    struct Row {
        float moved; // how far the mob gets, sideways, within the check
        bool kept;
    };
    const Row rows[] = {{0.0f, false}, {1.4f, false}, {1.6f, true}};
    for (const Row& row : rows) {
        mob->standAt(SX, FEET, SZ);
        // A wall across the way keeps the straight walk from skipping ahead.
        fill(SX - 5, FEET, SZ + 2, SX + 5, FEET + 1, SZ + 2, Tile::rock);
        ASSERT_TRUE(nav->moveTo(route({{SX, FEET, SZ}, {SX, FEET, SZ + 1}, {SX + 6, FEET, SZ + 1},
                                       {SX + 6, FEET, SZ + 4}}),
                                0.25f));
        for (int t = 0; t < 100; t++) nav->tick();
        ASSERT_FALSE(nav->isDone()) << "after 100 ticks, moved " << row.moved;
        mob->place(SX + 0.5f - row.moved, (float)FEET, SZ + 0.5f);
        nav->tick();
        EXPECT_EQ(!nav->isDone(), row.kept) << "moved " << row.moved;
        nav->stop();
        fill(SX - 5, FEET, SZ + 2, SX + 5, FEET + 1, SZ + 2, nullptr);
    }
}

TEST_F(PathNavigationTest, MobOnANodePassesIt) {
    // A block of stone inside the corner keeps the straight walk from
    // cutting it.
    fill(SX + 2, FEET, SZ - 1, SX + 4, FEET + 1, SZ + 2, Tile::rock);
    ASSERT_TRUE(nav->moveTo(route({{SX, FEET, SZ}, {SX, FEET, SZ + 3}, {SX + 6, FEET, SZ + 3}}),
                            0.25f));
    nav->tick();
    EXPECT_EQ(nav->getPath()->getIndex(), 1);
    mob->standAt(SX, FEET, SZ + 3); // exactly on the next point
    nav->tick();
    EXPECT_EQ(nav->getPath()->getIndex(), 2);
    mob->standAt(SX + 6, FEET, SZ + 3);
    nav->tick();
    EXPECT_TRUE(nav->isDone());
}

TEST_F(PathNavigationTest, ShortcutsStopAtTheFirstChangeOfHeight) {
    // Flat open ground, but the path climbs at its third node: nothing past
    // the climb is skipped to, though the straight walk would succeed.
    ASSERT_TRUE(nav->moveTo(route({{SX, FEET, SZ}, {SX, FEET, SZ + 1}, {SX, FEET + 1, SZ + 2},
                                   {SX, FEET, SZ + 3}, {SX, FEET, SZ + 4}}),
                            0.25f));
    nav->tick();
    EXPECT_EQ(nav->getPath()->getIndex(), 1);
    EXPECT_FLOAT_EQ(mob->getMoveControl()->getWantedZ(), SZ + 1.5f);

    ASSERT_TRUE(nav->moveTo(straight(SZ, SZ + 4), 0.25f));
    nav->tick();
    EXPECT_EQ(nav->getPath()->getIndex(), 4);
}

TEST_F(PathNavigationTest, StraightWalkTable) {
    struct Row {
        std::string name;
        std::function<void()> build;
        Vec3 to;
        bool inWater;
        bool expected;
    };
    const Vec3 from(SX + 0.5f, (float)FEET, SZ + 0.5f);
    const Vec3 far(SX + 0.5f, (float)FEET, SZ + 5.5f);
    const Vec3 diagonal(SX + 4.5f, (float)FEET, SZ + 3.5f);
    const Row rows[] = {
        {"open ground", [] {}, far, false, true},
        {"open ground, diagonal", [] {}, diagonal, false, true},
        {"almost no distance", [] {}, Vec3(SX + 0.5004f, (float)FEET, SZ + 0.5004f), false,
         false},
        {"wall in the way", [this] { put(SX, FEET + 1, SZ + 3, Tile::rock); }, far, false,
         false},
        {"flower in the way", [this] { put(SX, FEET, SZ + 3, Tile::flower); }, far, false, true},
        {"hole in the way", [this] { put(SX, FEET - 1, SZ + 3, nullptr); }, far, false, false},
        {"hole behind the start", [this] { fill(SX - 1, FEET - 1, SZ - 1, SX + 1, FEET - 1, SZ - 1, nullptr); },
         far, false, true},
        {"water under the way", [this] { put(SX, FEET - 1, SZ + 3, Tile::calmWater); }, far,
         false, false},
        {"water under the way, swimming", [this] { put(SX, FEET - 1, SZ + 3, Tile::calmWater); },
         far, true, true},
        {"lava under the way", [this] { put(SX, FEET - 1, SZ + 3, Tile::calmLava); }, far, true,
         false},
        {"wall beside the start", [this] { put(SX + 1, FEET, SZ + 1, Tile::rock); }, far, false,
         false},
        {"wall beside the way", [this] { put(SX + 1, FEET, SZ + 3, Tile::rock); }, far, false,
         true},
    };
    for (const Row& row : rows) {
        resetWorld();
        row.build();
        NavMob walker(level.get());
        walker.inWater = row.inWater;
        walker.place(from.x, from.y, from.z);
        PathNavigation navigation(&walker, level.get(), 16);
        EXPECT_EQ(navigation.canMoveDirectly(from, row.to, 1, 2, 1), row.expected) << row.name;
    }
}

TEST_F(PathNavigationTest, AvoidingTheSunTrimsPathsFromTheShade) {
    // A roof over z <= 32; the path walks out into the open at z 33.
    fill(SX - 5, FEET + 3, SZ - 5, SX + 5, FEET + 3, SZ + 2, Tile::rock);
    nav->setAvoidSun(true);
    ASSERT_TRUE(nav->moveTo(straight(SZ, SZ + 6), 0.25f));
    EXPECT_EQ(nav->getPath()->getSize(), 2); // one node short of the last shaded one
    EXPECT_EQ(end(nav->getPath()), "30,64,31");

    // A path that starts in the open is done at once; the mob is in shade.
    EXPECT_FALSE(nav->moveTo(straight(SZ + 4, SZ + 6), 0.25f));
    EXPECT_TRUE(nav->isDone());
    EXPECT_EQ(nav->getPath()->getSize(), -1);

    // Under open sky nothing is trimmed.
    mob->standAt(SX, FEET, SZ + 4);
    ASSERT_TRUE(nav->moveTo(straight(SZ + 4, SZ + 9), 0.25f));
    EXPECT_EQ(nav->getPath()->getSize(), 6);

    nav->setAvoidSun(false);
    mob->standAt(SX, FEET, SZ);
    ASSERT_TRUE(nav->moveTo(straight(SZ, SZ + 6), 0.25f));
    EXPECT_EQ(nav->getPath()->getSize(), 7);
}

TEST_F(PathNavigationTest, SurfaceHeightOfAFloatingSwimmer) {
    fill(SX - 2, FEET - 5, SZ - 2, SX + 2, FEET, SZ + 2, Tile::calmWater);
    mob->place(SX + 0.5f, FEET - 4.7f, SZ + 0.5f);
    mob->inWater = true;
    EXPECT_EQ(nav->getSurfaceY(), FEET - 5); // not floating: its own feet, rounded
    nav->setCanFloat(true);
    EXPECT_EQ(nav->getSurfaceY(), FEET + 1);
    // Deeper than 16 tiles of water: the feet again.
    fill(SX, 10, SZ, SX, FEET, SZ, Tile::water);
    mob->place(SX + 0.5f, 20.2f, SZ + 0.5f);
    EXPECT_EQ(nav->getSurfaceY(), 20);
}

TEST_F(PathNavigationTest, AvoidWaterFlagReachesTheSearch) {
    fill(SX - 20, FEET - 1, SZ + 2, SX + 20, FEET - 1, SZ + 2, Tile::calmWater);
    EXPECT_EQ(end(nav->createPath(SX + 0.5f, (float)FEET, SZ + 4.5f).get()), "30,64,34");
    nav->setAvoidWater(true);
    EXPECT_TRUE(nav->getAvoidWater());
    EXPECT_EQ(end(nav->createPath(SX + 0.5f, (float)FEET, SZ + 4.5f).get()), "30,64,31");
}

} // namespace
} // namespace testworld

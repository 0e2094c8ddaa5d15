/*
 * Checks how RandomPos::generateRandomPos draws candidate tiles around a mob and chooses among
 * them. A scripted mob records each tile it is asked about and answers with prepared values, while
 * a second generator with the same seed predicts the tiles. Comparing the two shows the order of
 * draws, which tries are skipped and which one wins. The mob's seed and its list of offered tiles
 * carry over between calls, so tests reset them before each run they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "math/RandomPos.h"
#include "world/entity/PathfinderMob.h"

namespace {

struct Candidate {
    int x, y, z;
    // The defaulted comparison lets whole candidate lists be checked with EXPECT_EQ.
    bool operator==(const Candidate&) const = default;
};

// A mob whose liking of each offered tile is scripted, call by call.
class ScriptedMob : public PathfinderMob {
public:
    float getWalkTargetValue(int x, int y, int z) override {
        offered.push_back({x, y, z});
        if (script.empty()) return 0.0f;
        // The tile is recorded first, so size() - 1 is the number of this call. The remainder
        // repeats a short script: a single entry answers all ten tries alike. Unless offered is
        // cleared between runs, the script does not restart at its first entry.
        return script[(offered.size() - 1) % script.size()];
    }

    std::vector<float> script;
    std::vector<Candidate> offered;
};

class RandomPosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fractions test the rounding: the base tile is 100, 64, -4, where cutting toward zero
        // would give -3 for z.
        mob.setPos(100.7f, 64.2f, -3.5f);
        mob.random.setSeed(1234);
    }

    // The ten candidates the mob's generator gives, in draw order.
    std::vector<Candidate> expectedCandidates(int seed, int xzDist, int yDist) const {
        Random twin(seed);
        std::vector<Candidate> out;
        for (int i = 0; i < 10; i++) {
            // The remainder by 2 * xzDist is taken unsigned, so it can't be negative; a distance
            // of 10 gives 0 to 19 and, shifted, -10 to 9. Each try uses three outputs in the order
            // x, y, z, and swapping these lines would predict other tiles.
            const int xo = static_cast<int>(twin.genrand_int32() % static_cast<unsigned>(2 * xzDist)) - xzDist;
            const int yo = static_cast<int>(twin.genrand_int32() % static_cast<unsigned>(2 * yDist)) - yDist;
            const int zo = static_cast<int>(twin.genrand_int32() % static_cast<unsigned>(2 * xzDist)) - xzDist;
            out.push_back({100 + xo, 64 + yo, -4 + zo});
        }
        return out;
    }

    ScriptedMob mob;
};

}  // namespace

TEST_F(RandomPosTest, OffsetsCoverTheHalfOpenRanges) {
    struct Row {
        int xzDist, yDist;
    };
    for (const Row row : std::vector<Row>{{10, 7}, {5, 4}, {1, 1}}) {
        int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000, minZ = 1000, maxZ = -1000;
        // With no direction, 300 calls offer 3000 tiles, plenty to meet both ends of a range of at
        // most 20 values. The seed from SetUp makes the outcome repeatable. The script is empty,
        // so every tile is worth 0 and each call succeeds.
        for (int call = 0; call < 300; call++) {
            mob.offered.clear();
            Vec3 out;
            ASSERT_TRUE(RandomPos::generateRandomPos(out, &mob, row.xzDist, row.yDist, nullptr));
            for (const Candidate& c : mob.offered) {
                minX = std::min(minX, c.x - 100);
                maxX = std::max(maxX, c.x - 100);
                minY = std::min(minY, c.y - 64);
                maxY = std::max(maxY, c.y - 64);
                minZ = std::min(minZ, c.z + 4);
                maxZ = std::max(maxZ, c.z + 4);
            }
        }
        EXPECT_EQ(minX, -row.xzDist) << row.xzDist;
        // The upper end is exclusive; a distance of 1 allows only the offsets -1 and 0.
        EXPECT_EQ(maxX, row.xzDist - 1) << row.xzDist;
        EXPECT_EQ(minY, -row.yDist) << row.yDist;
        EXPECT_EQ(maxY, row.yDist - 1) << row.yDist;
        EXPECT_EQ(minZ, -row.xzDist) << row.xzDist;
        EXPECT_EQ(maxZ, row.xzDist - 1) << row.xzDist;
    }
}

TEST_F(RandomPosTest, PicksTheBestLikedCandidate) {
    const float low = -99999.0f;
    const float inf = std::numeric_limits<float>::infinity();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        std::vector<float> script;
        int winner;  // index of the winning try, -1: none
    };
    // A try wins only if its value is strictly greater than the best so far, which starts at
    // -99999. That is why ties keep the earlier try, a value equal to the floor finds nothing, and
    // NaN, for which every comparison is false, never wins.
    const std::vector<Row> rows = {
        {"all equal wins the first", {0}, 0},
        {"all equal and high wins the first", {7.5f}, 0},
        {"all at the floor", {low}, -1},
        {"all below the floor", {-1e9f}, -1},
        {"all minus infinity", {-inf}, -1},
        {"all not a number", {NaN}, -1},
        {"rising wins the last", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9},
        {"peak in the middle", {0, 0, 0, 5, 0, 0, 0, 0, 0, 0}, 3},
        {"tie with a later one keeps the earlier", {0, 3, 1, 3, 0, 0, 0, 0, 0, 3}, 1},
        {"only one above the floor", {low, low, low, low, low, low, -99998.0f, low, low, low}, 6},
    };
    const std::vector<Candidate> candidates = expectedCandidates(1234, 10, 7);
    for (const Row& row : rows) {
        mob.random.setSeed(1234);
        mob.offered.clear();
        mob.script = row.script;
        // Candidates have whole coordinates, so 0.5 can't be mistaken for a result and shows that
        // a failed search leaves out untouched.
        Vec3 out(0.5f, 0.5f, 0.5f);
        const bool found = RandomPos::generateRandomPos(out, &mob, 10, 7, nullptr);
        // All ten tiles are offered in every row, so the search doesn't stop early at a good one.
        EXPECT_EQ(mob.offered, candidates) << row.name;
        if (row.winner < 0) {
            EXPECT_FALSE(found) << row.name;
            EXPECT_EQ(out.x, 0.5f) << row.name;
            EXPECT_EQ(out.y, 0.5f) << row.name;
            EXPECT_EQ(out.z, 0.5f) << row.name;
            continue;
        }
        ASSERT_TRUE(found) << row.name;
        const Candidate& c = candidates[static_cast<size_t>(row.winner)];
        // The result is the tile's whole coordinates, with no shift to its centre.
        EXPECT_EQ(out.x, static_cast<float>(c.x)) << row.name;
        EXPECT_EQ(out.y, static_cast<float>(c.y)) << row.name;
        EXPECT_EQ(out.z, static_cast<float>(c.z)) << row.name;
    }
}

TEST_F(RandomPosTest, DirectionSkipsTriesButNotTheirDraws) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Vec3 dir;
    };
    const std::vector<Row> rows = {
        {"towards +x", {1, 0, 0}},
        {"towards -z", {0, 0, -1}},
        {"diagonal", {0.6f, 0, 0.8f}},
        {"no preference", {0, 0, 0}},
        {"not a number", {NaN, 0, 0}},
    };
    const std::vector<Candidate> all = expectedCandidates(1234, 5, 4);
    for (const Row& row : rows) {
        mob.random.setSeed(1234);
        mob.offered.clear();
        // An empty script makes every offered tile worth 0, above the floor, so the search
        // succeeds exactly when the direction leaves at least one try.
        mob.script.clear();
        Vec3 out(0, 0, 0);
        const bool found = RandomPos::generateRandomPos(out, &mob, 5, 4, &row.dir);
        std::vector<Candidate> kept;
        for (const Candidate& c : all) {
            // The dot product uses only x and z. For the diagonal, the offset (-5, 1) gives -3 +
            // 0.8 = -2.2 and is skipped, while (-1, 2) gives 1 and is kept. A zero direction gives
            // 0 and keeps every try; NaN fails the comparison and keeps none.
            const float side = static_cast<float>(c.x - 100) * row.dir.x + static_cast<float>(c.z + 4) * row.dir.z;
            if (side >= 0.0f) kept.push_back(c);
        }
        EXPECT_EQ(mob.offered, kept) << row.name;
        EXPECT_EQ(found, !kept.empty()) << row.name;
        // Thirty draws were made whatever was skipped.
        Random twin(1234);
        for (int i = 0; i < 30; i++) twin.genrand_int32();
        EXPECT_EQ(mob.random.genrand_int32(), twin.genrand_int32()) << row.name;
    }
}

TEST_F(RandomPosTest, BaseMobLikesEveryTileEqually) {
    PathfinderMob plain;
    plain.setPos(-0.5f, 10.0f, 3.9f);
    plain.random.setSeed(77);
    Random twin(77);
    // Only the first try is predicted: the unscripted mob values all tiles alike, and the first of
    // equals wins. The divisors are twice the distances 10 and 7.
    const int xo = static_cast<int>(twin.genrand_int32() % 20u) - 10;
    const int yo = static_cast<int>(twin.genrand_int32() % 14u) - 7;
    const int zo = static_cast<int>(twin.genrand_int32() % 20u) - 10;
    Vec3 out;
    ASSERT_TRUE(RandomPos::generateRandomPos(out, &plain, 10, 7, nullptr));
    // The base tile of -0.5, 10.0 and 3.9 is -1, 10 and 3, each rounded down.
    EXPECT_EQ(out.x, static_cast<float>(xo - 1));
    EXPECT_EQ(out.y, static_cast<float>(yo + 10));
    EXPECT_EQ(out.z, static_cast<float>(zo + 3));
}

TEST_F(RandomPosTest, NoDistanceFindsNothing) {
    // One distance that isn't positive is enough to end the call, whichever it is. This must
    // happen before the first draw, because a distance of 0 would make the remainder divide by
    // zero; the matching next output shows that nothing was drawn.
    for (const auto& [xz, y] : std::vector<std::pair<int, int>>{{0, 7}, {10, 0}, {-3, 4}}) {
        Random twin(1234);
        mob.random.setSeed(1234);
        Vec3 out(1, 2, 3);
        EXPECT_FALSE(RandomPos::generateRandomPos(out, &mob, xz, y, nullptr));
        EXPECT_EQ(out.x, 1.0f);
        EXPECT_EQ(mob.random.genrand_int32(), twin.genrand_int32());
    }
}

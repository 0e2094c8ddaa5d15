#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/renderer/GLBufferPool.h"

// The pool's bookkeeping against a stand-in for the GL's name calls, which
// can be told to run out of names.
namespace {

struct FakeNames {
    static inline unsigned next = 1;
    static inline int remaining = -1; // names the fake can still make; -1 = endless
    static inline std::vector<unsigned> deleted;
    static inline std::vector<unsigned> emptied;

    static unsigned generate() {
        if (remaining == 0) return 0;
        if (remaining > 0) --remaining;
        return next++;
    }
    static void destroy(unsigned name) { deleted.push_back(name); }
    static void empty(unsigned name) { emptied.push_back(name); }
};

class GLBufferPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeNames::next = 1;
        FakeNames::remaining = -1;
        FakeNames::deleted.clear();
        FakeNames::emptied.clear();
    }
    static GLBufferPool::NameSource fake() { return {&FakeNames::generate, &FakeNames::destroy, &FakeNames::empty}; }
};

TEST_F(GLBufferPoolTest, AFreshPoolGeneratesTenAndHandsOutTheOldestFirst) {
    GLBufferPool pool(10, 64, fake());
    EXPECT_EQ(pool.get(), 1u);
    EXPECT_EQ(FakeNames::next, 11u);
    EXPECT_EQ(pool.freeCount(), 9u);
    EXPECT_EQ(pool.get(), 2u);
    EXPECT_EQ(FakeNames::next, 12u); // one more made to keep ten in reserve
    EXPECT_EQ(pool.freeCount(), 9u);
    EXPECT_EQ(pool.handedOutCount(), 2u);
}

TEST_F(GLBufferPoolTest, AReleasedNameComesBackOnlyAfterTheNamesQueuedBeforeIt) {
    GLBufferPool pool(10, 64, fake());
    const unsigned first = pool.get();
    pool.release(first);
    EXPECT_EQ(pool.handedOutCount(), 0u);
    std::vector<unsigned> order;
    for (int i = 0; i < 11; ++i) order.push_back(pool.get());
    EXPECT_EQ(order, (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11}));
    EXPECT_TRUE(FakeNames::deleted.empty());
}

TEST_F(GLBufferPoolTest, AGLThatCannotMakeNamesGivesWhatThereIsThenZero) {
    FakeNames::remaining = 2;
    GLBufferPool pool(10, 64, fake());
    EXPECT_EQ(pool.get(), 1u);
    EXPECT_EQ(pool.get(), 2u);
    EXPECT_EQ(pool.get(), 0u);
    EXPECT_EQ(pool.handedOutCount(), 2u);
    pool.release(0); // what a failed mesh would hand back
    EXPECT_EQ(pool.freeCount(), 0u);
}

TEST_F(GLBufferPoolTest, ANameGivenBackTwiceOrNeverHandedOutIsIgnored) {
    GLBufferPool pool(10, 64, fake());
    const unsigned name = pool.get();
    pool.release(name);
    pool.release(name);
    pool.release(999);
    EXPECT_EQ(pool.freeCount(), 10u);
    std::vector<unsigned> handed;
    for (int i = 0; i < 20; ++i) handed.push_back(pool.get());
    EXPECT_EQ(std::count(handed.begin(), handed.end(), name), 1);
    EXPECT_EQ(std::count(handed.begin(), handed.end(), 999u), 0);
}

TEST_F(GLBufferPoolTest, TrimDeletesEveryFreeNameButNoneHandedOut) {
    {
        GLBufferPool pool(10, 64, fake());
        EXPECT_FALSE(pool.trim());
        const unsigned kept = pool.get();
        EXPECT_TRUE(pool.trim());
        EXPECT_EQ(FakeNames::deleted, (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(pool.freeCount(), 0u);
        EXPECT_FALSE(pool.trim());
        EXPECT_EQ(kept, 1u);
        pool.release(pool.get()); // 11 made and given back
    }
    // The destructor trims: the free names go, the handed-out one stays.
    EXPECT_EQ(FakeNames::deleted.size(), 9u + 10u);
    for (const unsigned name : FakeNames::deleted) EXPECT_NE(name, 1u);
}

TEST_F(GLBufferPoolTest, TrimToKeepsTheNewestFreeNames) {
    GLBufferPool pool(10, 64, fake());
    pool.get();
    EXPECT_TRUE(pool.trimTo(1));
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_EQ(FakeNames::deleted.size(), 8u);
    EXPECT_EQ(pool.get(), 10u);
    GLBufferPool empty(10, 64, fake());
    EXPECT_FALSE(empty.trimTo(1));
}

// Dropping a whole world's meshes must not keep every name with its GPU
// storage: spare names above the mark are deleted, oldest first.
TEST_F(GLBufferPoolTest, ReleasesAboveTheHighWaterMarkDeleteTheOldestSpares) {
    GLBufferPool pool(10, 16, fake());
    std::vector<unsigned> names;
    for (int i = 0; i < 40; ++i) names.push_back(pool.get());
    EXPECT_EQ(pool.freeCount(), 9u);
    for (const unsigned name : names) pool.release(name);
    EXPECT_EQ(pool.freeCount(), 16u);
    EXPECT_EQ(FakeNames::deleted.size(), 40u + 9u - 16u);
    EXPECT_EQ(FakeNames::deleted.front(), 41u); // the reserve made before the releases went first
    EXPECT_EQ(pool.get(), names[40 - 16]);

    GLBufferPool low(10, 2, fake()); // a mark below the reserve keeps the reserve
    EXPECT_EQ(low.getHighWaterMark(), 10u);
}

// A name taken back gives up its storage then, not when it comes round
// again; names the pool never handed out, or already has, are left alone.
TEST_F(GLBufferPoolTest, ANameTakenBackIsEmptiedOnceAtOnce) {
    struct Case {
        const char* name;
        std::vector<int> released; // indices of the names handed out; -1 a name never handed out
        std::vector<int> emptied;
    };
    const std::vector<Case> cases = {
        {"nothing given back", {}, {}},
        {"one name", {0}, {0}},
        {"in the order given back", {2, 0, 1}, {2, 0, 1}},
        {"given back twice", {1, 1}, {1}},
        {"never handed out", {-1}, {}},
        {"beyond the high-water mark, deleted as well", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        FakeNames::emptied.clear();
        GLBufferPool pool(2, 4, fake());
        std::vector<unsigned> names;
        for (int i = 0; i < 12; ++i) names.push_back(pool.get());
        for (const int r : c.released) pool.release(r < 0 ? 999u : names[static_cast<size_t>(r)]);
        std::vector<unsigned> expected;
        for (const int e : c.emptied) expected.push_back(names[static_cast<size_t>(e)]);
        EXPECT_EQ(FakeNames::emptied, expected) << c.name;
        // Names handed out again carry nothing over: the next get is emptied no more.
        const size_t before = FakeNames::emptied.size();
        pool.get();
        EXPECT_EQ(FakeNames::emptied.size(), before) << c.name;
    }
    // A source without the step still pools its names.
    GLBufferPool plain(2, 4, {&FakeNames::generate, &FakeNames::destroy});
    plain.release(plain.get());
    EXPECT_EQ(plain.freeCount(), 2u);
}

} // namespace

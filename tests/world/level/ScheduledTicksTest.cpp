#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/ScheduledTicks.h"

namespace {

using Key = std::tuple<int, int, int, int>;

Key keyOf(const TickNextTickData& r) { return {r.x, r.y, r.z, r.tileId}; }

TEST(ScheduledTicksTest, HandsOutByDueTimeThenSchedulingOrderAndOncePerPlaceAndTile) {
    struct Row {
        const char* name;
        int x, tileId, due;
        bool stored;
    };
    const Row rows[] = {
        {"late", 1, 5, 30, true},
        {"early", 2, 5, 10, true},
        {"same due as early, scheduled after it", 3, 5, 10, true},
        {"same place and tile as late: refused", 1, 5, 0, false},
        {"same place, other tile", 1, 6, 30, true},
        {"earliest", 4, 5, -5, true},
    };
    ScheduledTicks ticks;
    for (const Row& r : rows) EXPECT_EQ(r.stored, ticks.add(r.x, 64, 0, r.tileId, r.due)) << r.name;
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks.dueTime(1, 64, 0, 5), 30) << "the first of a place and tile stands";
    EXPECT_EQ(ticks.dueTime(1, 64, 0, 7), std::nullopt);

    std::vector<Key> order;
    while (!ticks.empty()) {
        const int due = ticks.first().delay;
        const TickNextTickData r = ticks.takeFirst();
        EXPECT_EQ(r.delay, due);
        order.push_back(keyOf(r));
    }
    const std::vector<Key> expected = {
        {4, 64, 0, 5}, {2, 64, 0, 5}, {3, 64, 0, 5}, {1, 64, 0, 5}, {1, 64, 0, 6},
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ticks.dueTime(2, 64, 0, 5), std::nullopt) << "taken out of the index too";
    EXPECT_TRUE(ticks.add(2, 64, 0, 5, 1)) << "and may be scheduled again";
}

TEST(ScheduledTicksTest, RemovingSomeKeepsTheOrderAndTheIndexOfTheRest) {
    ScheduledTicks ticks;
    for (int x = 0; x < 40; x++) ticks.add(x, 10, 0, 13, 100 - x);
    ticks.removeIf([](const TickNextTickData& r) { return r.x % 3 != 0; });
    EXPECT_EQ(ticks.size(), 14u);
    for (int x = 0; x < 40; x++) {
        EXPECT_EQ(ticks.dueTime(x, 10, 0, 13).has_value(), x % 3 == 0) << x;
    }
    int last = -1000;
    while (!ticks.empty()) {
        const TickNextTickData r = ticks.takeFirst();
        EXPECT_GT(r.delay, last);
        last = r.delay;
    }
    ticks.add(5, 10, 0, 13, 1);
    ticks.clear();
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ticks.dueTime(5, 10, 0, 13), std::nullopt);
}

// The heap and the open-addressed index against plain ordered sets, through
// long runs of mixed scheduling, running and dropping over a small area, so
// that probe runs collide, wrap and are shifted back on every removal.
// A long run of adds, takes and removals checked against ordered sets; at
// step `reserveAt` room is made for `reserved` ticks.
void runAgainstModel(int reserveAt = -1, size_t reserved = 0) {
    std::mt19937 rng(2024);
    ScheduledTicks ticks;
    std::set<std::tuple<int, int, int, int, int, int>> model; // due, c, x, y, z, tile
    std::set<Key> keys;
    for (int step = 0; step < 60000; step++) {
        if (step == reserveAt) ticks.reserve(reserved);
        const unsigned op = rng() % 10;
        if (op < 6) {
            const int x = (int)(rng() % 24) - 4, y = (int)(rng() % 8), z = (int)(rng() % 24);
            const int tile = 12 + (int)(rng() % 3), due = (int)(rng() % 50);
            const bool fresh = keys.insert({x, y, z, tile}).second;
            ASSERT_EQ(fresh, ticks.add(x, y, z, tile, due)) << step;
            if (fresh) model.insert({due, TickNextTickData::C, x, y, z, tile});
        } else if (op < 9 && !model.empty()) {
            const auto [due, c, x, y, z, tile] = *model.begin();
            model.erase(model.begin());
            keys.erase({x, y, z, tile});
            const TickNextTickData r = ticks.takeFirst();
            ASSERT_EQ(std::make_tuple(r.delay, r.c, r.x, r.y, r.z, r.tileId),
                      std::make_tuple(due, c, x, y, z, tile))
                << step;
        } else {
            const int dropX = (int)(rng() % 24) - 4;
            const size_t before = ticks.size();
            ticks.removeIf([dropX](const TickNextTickData& r) { return r.x == dropX; });
            const size_t gone = before - ticks.size();
            size_t modelGone = 0;
            for (auto it = model.begin(); it != model.end();) {
                if (std::get<2>(*it) != dropX) {
                    ++it;
                    continue;
                }
                keys.erase({std::get<2>(*it), std::get<3>(*it), std::get<4>(*it), std::get<5>(*it)});
                it = model.erase(it);
                modelGone++;
            }
            ASSERT_EQ(gone, modelGone) << step;
        }
        ASSERT_EQ(ticks.size(), model.size()) << step;
        if (step % 997 == 0) {
            for (const auto& [due, c, x, y, z, tile] : model) {
                ASSERT_EQ(ticks.dueTime(x, y, z, tile), due) << step;
            }
        }
    }
}

// A removal that looks ahead sees every record once, before it is judged,
// and in any run length (none, fewer than its look-ahead, many more) keeps
// just what the plain removal keeps.
TEST(ScheduledTicksTest, RemovingWithALookAheadSeesEachRecordFirstAndKeepsTheSame) {
    for (int count : {0, 1, 5, 16, 17, 300}) {
        ScheduledTicks plain, ahead;
        for (int x = 0; x < count; x++) {
            plain.add(x, 10, 0, 13, x % 7);
            ahead.add(x, 10, 0, 13, x % 7);
        }
        auto drop = [](const TickNextTickData& r) { return r.x % 3 == 1; };
        std::set<Key> seen;
        bool judgedUnseen = false;
        ahead.removeIf(
            [&](const TickNextTickData& r) {
                judgedUnseen = judgedUnseen || seen.count(keyOf(r)) == 0;
                return drop(r);
            },
            [&](const TickNextTickData& r) { EXPECT_TRUE(seen.insert(keyOf(r)).second) << "seen twice"; });
        plain.removeIf(drop);
        EXPECT_EQ(ahead.size(), plain.size()) << count;
        EXPECT_FALSE(judgedUnseen) << count;
        EXPECT_EQ(seen.size(), (size_t)count);
        while (!plain.empty()) {
            ASSERT_FALSE(ahead.empty()) << count;
            EXPECT_EQ(keyOf(plain.takeFirst()), keyOf(ahead.takeFirst())) << count;
        }
        EXPECT_TRUE(ahead.empty()) << count;
    }
}

TEST(ScheduledTicksTest, AgreesWithOrderedSetsThroughLongMixedRuns) { runAgainstModel(); }

// Ticks taken as a burst end up as if each had been added on its own,
// whatever reads them first: a tick scheduled again at its place goes, even
// with an earlier due time, and so does one whose place and tile were
// pending before the burst; a removal that reads first drops and settles.
TEST(ScheduledTicksTest, ABurstSettlesAsIfEachTickHadBeenAddedAlone) {
    using Read = void (*)(ScheduledTicks&);
    struct Row {
        const char* name;
        Read read;
    };
    const Row rows[] = {
        {"counted", [](ScheduledTicks& t) { (void)t.size(); }},
        {"asked for a due time", [](ScheduledTicks& t) { (void)t.dueTime(3, 5, 0, 13); }},
        {"the first looked at", [](ScheduledTicks& t) { (void)t.first(); }},
        {"the first taken", [](ScheduledTicks& t) { (void)t.takeFirst(); }},
        {"thinned by a removal", [](ScheduledTicks& t) { t.removeIf([](const TickNextTickData& r) { return r.x % 2 != 0; }); }},
        {"a second burst announced", [](ScheduledTicks& t) { t.expectBurst(4); }},
    };
    // (x, due): before the burst, then in it; the burst repeats places of
    // its own and of the ticks before it, some with earlier due times.
    const std::vector<std::pair<int, int>> before = {{1, 40}, {2, 30}, {3, 20}};
    const std::vector<std::pair<int, int>> inBurst = {{4, 10}, {2, 5}, {5, 10}, {4, 1}, {6, 30},
                                                      {7, 10}, {6, 2}, {3, 20}, {8, 10}, {9, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScheduledTicks one, burst;
        for (auto [x, due] : before) {
            one.add(x, 5, 0, 13, due);
            burst.add(x, 5, 0, 13, due);
        }
        burst.expectBurst(inBurst.size());
        for (auto [x, due] : inBurst) {
            one.add(x, 5, 0, 13, due);
            EXPECT_TRUE(burst.add(x, 5, 0, 13, due)) << "taken unchecked";
        }
        row.read(one);
        row.read(burst);
        ASSERT_EQ(one.size(), burst.size());
        for (int x = 0; x < 10; x++) EXPECT_EQ(one.dueTime(x, 5, 0, 13), burst.dueTime(x, 5, 0, 13)) << x;
        EXPECT_FALSE(burst.add(4, 5, 0, 13, 0)) << "checked again once settled";
        one.add(4, 5, 0, 13, 0);
        one.add(10, 5, 0, 13, 3);
        burst.add(10, 5, 0, 13, 3);
        while (!one.empty()) {
            ASSERT_FALSE(burst.empty());
            const TickNextTickData a = one.takeFirst(), b = burst.takeFirst();
            EXPECT_EQ(std::make_pair(keyOf(a), a.delay), std::make_pair(keyOf(b), b.delay));
        }
        EXPECT_TRUE(burst.empty());
    }
}

// Room made ahead changes neither which ticks are kept nor their order.
TEST(ScheduledTicksTest, RoomMadeAheadKeepsEveryTickAndItsOrder) {
    struct Row {
        const char* name;
        int reserveAt;
        size_t reserved;
    };
    const Row rows[] = {
        {"before the first tick", 0, 5000},
        {"while ticks are pending", 20000, 3000},
        {"less than is pending", 30000, 10},
        {"far more than is ever pending, given back at the first removal", 0, 100000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        runAgainstModel(row.reserveAt, row.reserved);
    }
}

// A new world's burst makes room for its ticks; a removal that leaves few
// gives most of it back, one that leaves many keeps it, and either way the
// ticks left come out in order.
TEST(ScheduledTicksTest, ABurstsRoomIsGivenBackWhenARemovalLeavesFew) {
    struct Row {
        const char* name;
        int keepEvery; // the ticks kept: one in this many
        bool givenBack;
    };
    const Row rows[] = {{"a few hundred left", 250, true}, {"half left", 2, false}};
    constexpr int BURST = 100000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScheduledTicks ticks;
        ticks.expectBurst(BURST);
        for (int i = 0; i < BURST; i++) ticks.add(i % 256, i / 65536, i / 256 % 256, 13, BURST - i);
        ASSERT_GE(ticks.heapRoom(), static_cast<size_t>(BURST));
        ticks.removeIf([&](const TickNextTickData& r) { return (r.x + 256 * (r.z + 256 * r.y)) % row.keepEvery != 0; });
        const size_t left = static_cast<size_t>(BURST / row.keepEvery);
        ASSERT_EQ(ticks.size(), left);
        if (row.givenBack) {
            EXPECT_LT(ticks.heapRoom(), static_cast<size_t>(BURST) / 10);
        } else {
            EXPECT_GE(ticks.heapRoom(), static_cast<size_t>(BURST));
        }
        int lastDue = -1;
        while (!ticks.empty()) {
            const TickNextTickData t = ticks.takeFirst();
            EXPECT_GT(t.delay, lastDue);
            lastDue = t.delay;
        }
        EXPECT_TRUE(ticks.add(0, 0, 0, 13, 1)) << "still takes ticks";
    }
}

// Ticks of whole neighbouring blocks (a vein's gravel), as the generator
// schedules them: every one is found and handed out once, in order, while
// the index grows and its runs spill from block to block.
// Room made for n ticks is the smallest index that holds n ticks without
// growing, and it does hold them: a new world's 100,000 ticks do not need
// an index twice the size.
TEST(ScheduledTicksTest, RoomMadeForTicksIsTheSmallestIndexThatHoldsThem) {
    struct Row {
        size_t ticks, slots;
    };
    const Row rows[] = {{1, 1024}, {512, 1024}, {513, 2048}, {4096, 8192}, {131072, 262144}};
    for (const Row& row : rows) {
        ScheduledTicks ticks;
        ticks.reserve(row.ticks);
        EXPECT_EQ(row.slots, ticks.indexSlots()) << row.ticks;
        for (size_t i = 0; i < row.ticks; i++) {
            ASSERT_TRUE(ticks.add((int)(i % 256), (int)(i / 65536), (int)(i / 256 % 256), 13, 5));
        }
        EXPECT_EQ(row.slots, ticks.indexSlots()) << row.ticks << " ticks added without growing";
        EXPECT_EQ(row.ticks, ticks.size());
        ticks.add(1000, 0, 0, 13, 5);
        if (row.ticks * 2 == row.slots) {
            EXPECT_EQ(row.slots * 2, ticks.indexSlots()) << "one more grows a full index";
        }
    }
}

TEST(ScheduledTicksTest, DenseBurstsOfNeighbouringTilesAreAllKeptAndFound) {
    ScheduledTicks ticks;
    const int firstC = TickNextTickData::C;
    int added = 0;
    for (int x = -8; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            for (int y = 0; y < 16; y++) {
                ASSERT_TRUE(ticks.add(x, y, z, 13, 5)) << x << "," << y << "," << z;
                added++;
            }
        }
    }
    EXPECT_FALSE(ticks.add(3, 3, 3, 13, 1)) << "one per place and tile";
    EXPECT_TRUE(ticks.add(3, 3, 3, 12, 1)) << "another tile at the same place";
    for (int x = -8; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            for (int y = 0; y < 16; y++) ASSERT_EQ(ticks.dueTime(x, y, z, 13), 5);
        }
    }
    EXPECT_EQ(ticks.takeFirst().tileId, 12);
    for (int i = 0; i < added; i++) {
        const TickNextTickData r = ticks.takeFirst();
        ASSERT_EQ(r.c, firstC + 1 + i) << "in scheduling order";
        ASSERT_FALSE(ticks.dueTime(r.x, r.y, r.z, 13).has_value());
    }
    EXPECT_TRUE(ticks.empty());
}

} // namespace

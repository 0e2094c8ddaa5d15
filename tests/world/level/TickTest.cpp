/*
 * Drives a level's tick, whole or one step at a time, and checks the clock, the sky, scheduled and
 * random ticks, the mob spawner and ambience. Tiles and listeners write what happens to them into
 * a shared log, and the broadcaster keeps the time packets, so most tests set up a level, clear
 * those records, act and compare. Levels made in one test share both records, which is why they
 * are cleared between cases. The last test ties the steps together by checking their order within
 * one tick.
 */
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/entity/player/Player.h"
#include "world/level/TickNextTickData.h"

using namespace testworld;

namespace {

class TickTest : public WorldTest {
protected:
    // A host level with the chunks 0..3 x 0..3 loaded and a broadcaster.
    std::unique_ptr<Level> loadedLevel(bool clientSide = false) {
        auto level = makeLevel(clientSide);
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz);
        }
        level->rakNetInstance = &net;
        // Loading chunks may already have written to the log, so a test starts from an empty one.
        log.clear();
        return level;
    }

    // Belongs to the fixture, so it outlives the levels that a test holds in local variables and
    // that point to it.
    RecordingBroadcaster net;
};

} // namespace

// By day a packet goes out once 256 ticks have passed since lastTimeSync. Night mode steps by 20
// instead, sends at multiples of 20 and leaves lastTimeSync alone. So 11970 becomes 11990 unsent,
// 11980 becomes 12000 and is sent, and 11990 would become 12010 but stops at 12000. A client moves
// its clock and lastTimeSync the same way without sending.
TEST_F(TickTest, ClockStepsAndTimePackets) {
    const int day3 = 3 * Level::DAY_LENGTH;
    struct Row {
        const char* name;
        bool client;
        bool night;
        int time;
        int lastSync;
        int after;
        std::vector<std::string> sent;
        int lastSyncAfter;
    } rows[] = {
        {"ordinary step", false, false, 100, 0, 101, {}, 0},
        {"256 ticks since the last sync", false, false, 255, 0, 256, {"time 256 running"}, 256},
        {"wraps to 0, the packet carries 153600", false, false, 153599, 153000, 0,
         {"time 153600 running"}, 0},
        {"a client keeps step but sends nothing", true, false, 255, 0, 256, {}, 256},
        {"night: the step crossing into the night snaps", false, true, 11990, 0, 12000,
         {"time 12000 running"}, 0},
        {"night: 11,990 is not a multiple of 20", false, true, 11970, 0, 11990, {}, 0},
        {"night: reaching 12,000 exactly is an ordinary step", false, true, 11980, 0, 12000,
         {"time 12000 running"}, 0},
        {"night: in the night 20 a tick, each sent", false, true, 12000, 0, 12020,
         {"time 12020 running"}, 0},
        {"night: the snap stays within the current day", false, true, day3 + 11990, 0,
         day3 + 12000, {"time " + std::to_string(day3 + 12000) + " running"}, 0},
        {"night on a client sends nothing", true, true, 11990, 0, 12000, {}, 0},
    };
    for (const Row& r : rows) {
        auto level = loadedLevel(r.client);
        // The packets of the previous row are still in the shared broadcaster.
        net.sent.clear();
        level->setTime(r.time);
        level->lastTimeSync = r.lastSync;
        level->setNightMode(r.night);
        level->tick();
        EXPECT_EQ(level->getTime(), r.after) << r.name;
        EXPECT_EQ(net.sent, r.sent) << r.name;
        EXPECT_EQ(level->lastTimeSync, r.lastSyncAfter) << r.name;
    }
}

TEST_F(TickTest, TimeIsStoredModuloEightDays) {
    auto level = makeLevel();
    // Negative times must wrap upwards: in C++ -1 % 153600 is -1, so a plain remainder would not
    // give 153599. 307205 is two full wraps and 5.
    const std::pair<int, int> rows[] = {
        {0, 0}, {153599, 153599}, {153600, 0}, {307205, 5}, {-1, 153599}, {-153601, 153599},
    };
    for (const auto& [in, stored] : rows) {
        level->setTime(in);
        EXPECT_EQ(level->getTime(), stored) << in;
    }
    // A stored world with an out-of-range time comes back within the range.
    storage.storedData = std::make_unique<LevelData>();
    // 200000 lies one wrap and 46400 ticks in, so the loaded level must report 46400.
    storage.storedData->setTime(200000);
    auto loaded = makeLevel();
    EXPECT_EQ(loaded->getTime(), 200000 - Level::TIME_WRAP);
}

TEST_F(TickTest, StoppingAndStartingTheDayCycle) {
    auto level = loadedLevel();
    level->setTime(7000);
    level->setDayCycleActive(true);
    EXPECT_TRUE(net.sent.empty()) << "already running";

    // Stopping records the current time in dayCycleStopTime; -1 there stands for a running cycle,
    // as the restart below shows.
    level->setDayCycleActive(false);
    EXPECT_EQ(level->levelData.dayCycleStopTime, 7000);
    EXPECT_EQ(net.sent, std::vector<std::string>({"time 7000 stopped"}));

    level->setTime(9000);
    // The clock has moved on to 9000 while the cycle was stopped, yet restarting takes it back to
    // the recorded 7000 and sends that time.
    level->setDayCycleActive(true);
    EXPECT_EQ(level->getTime(), 7000);
    EXPECT_EQ(level->levelData.dayCycleStopTime, -1);
    EXPECT_EQ(net.sent.back(), "time 7000 running");

    // A client follows a packet the same way and sends nothing.
    auto client = loadedLevel(true);
    net.sent.clear();
    client->setTime(500);
    client->setDayCycleActive(false);
    EXPECT_EQ(client->levelData.dayCycleStopTime, 500);
    EXPECT_TRUE(net.sent.empty());
}

TEST_F(TickTest, StopTimeFreezesTheSkyButNotTheClock) {
    auto level = loadedLevel();
    level->setTime(6000);
    const float angle = level->getSunAngle(0.5f);
    const float stars = level->getStarBrightness(0.5f);
    const int darken = level->getSkyDarken(0.5f);
    level->setDayCycleActive(false);
    // The loop covers 29500 ticks, more than a whole day of 19200, so the frozen values are
    // compared at both day and night times.
    for (int i = 0; i < 30000; i += 500) {
        level->setTime(6000 + 19200 * 3 + i);
        EXPECT_FLOAT_EQ(level->getSunAngle(0.5f), angle) << i;
        EXPECT_FLOAT_EQ(level->getStarBrightness(0.5f), stars) << i;
        EXPECT_EQ(level->getSkyDarken(0.5f), darken) << i;
    }
    // Ten ticks into day 5 gives phase 5, though the sky is still held at 6000.
    level->setTime(19200 * 5 + 10);
    EXPECT_EQ(level->getMoonPhase(), 5) << "the moon follows the world time";
}

TEST_F(TickTest, SkyDarkensAcrossTheDay) {
    auto level = loadedLevel();
    RecordingListener listener(&log);
    struct Row {
        int time;
        int darken;
        bool day;
    } rows[] = {
        {0, 0, true},      {4800, 0, true},   {9600, 0, true},    {9800, 2, true},
        {10000, 3, true},  {10200, 5, false}, {10600, 8, false},  {14400, 8, false},
        {18400, 6, false}, {18800, 3, true},  {19199, 0, true},   {19200 * 7 + 14400, 8, false},
    };
    for (const Row& r : rows) {
        level->setTime(r.time);
        EXPECT_EQ(level->getSkyDarken(1.0f), r.darken) << r.time;
        // Stores the darkening for this row's time before isDay is asked. The rows count a
        // darkening up to 3 as day and one of 5 or more as night.
        level->updateSkyBrightness();
        EXPECT_EQ(level->isDay(), r.day) << r.time;
    }
    // The tick stores a change and tells the listeners once.
    level->setTime(14399);
    // A stored value of 0 differs from the 8 that holds around 14400, so the first tick has a
    // change to report. The second finds 8 already stored and stays silent.
    level->skyDarken = 0;
    level->addListener(&listener);
    struct SkyListener : LevelListener {
        int calls = 0;
        void skyColorChanged() override { calls++; }
    } sky;
    level->addListener(&sky);
    level->tick();
    level->tick();
    EXPECT_EQ(level->skyDarken, 8);
    EXPECT_EQ(sky.calls, 1);
}

// A pending tick is identified by its place and tile together. Asking again with a shorter delay
// does not bring it forward: 10,64,10 still runs at 1005, not 1001. It shares that due time with
// 12,64,10 and goes first because it was added first.
TEST_F(TickTest, ScheduledTicksRunByDueTimeThenOrder) {
    auto level = loadedLevel();
    for (int x = 10; x < 16; x++) level->setTileNoUpdate(x, 64, 10, STONE);
    level->setTime(1000);
    log.clear();
    level->addToTickNextTick(10, 64, 10, STONE, 5);
    level->addToTickNextTick(11, 64, 10, STONE, 2);
    level->addToTickNextTick(12, 64, 10, STONE, 5);
    level->addToTickNextTick(13, 64, 10, STONE, 0);
    // The same tile and place again: only the first stands.
    level->addToTickNextTick(10, 64, 10, STONE, 1);
    // Another tile at the same place is its own tick.
    level->addToTickNextTick(14, 64, 10, STONE, 3);
    // Due at 1003 like the stone tick at the same place, but the cell holds stone, so it leaves
    // the queue without running.
    level->addToTickNextTick(14, 64, 10, RECORDER, 3);
    EXPECT_EQ(level->getPendingTickCount(), 6);

    for (int i = 0; i < 6; i++) {
        log.push_back("at " + std::to_string(level->getTime()));
        // Calling this step directly keeps the rest of the tick out of the log; the time is then
        // moved on by hand, one tick per call.
        level->tickPendingTicks(false);
        level->setTime(level->getTime() + 1);
    }
    const Log expected = {
        "at 1000", "tick 1 13,64,10", "at 1001", "at 1002", "tick 1 11,64,10", "at 1003",
        "tick 1 14,64,10", "at 1004", "at 1005", "tick 1 10,64,10", "tick 1 12,64,10",
    };
    EXPECT_EQ(log, expected) << "the recorder's tick found stone there and was dropped";
    EXPECT_EQ(level->getPendingTickCount(), 0);
}

TEST_F(TickTest, ScheduledTicksAreCappedAndDroppedWhereTheyCannotRun) {
    auto level = loadedLevel();
    for (int x = 0; x < 50; x++) {
        for (int z = 0; z < 3; z++) level->setTileNoUpdate(x, 64, z, STONE);
    }
    level->setTime(50);
    for (int x = 0; x < 50; x++) {
        for (int z = 0; z < 3; z++) level->addToTickNextTick(x, 64, z, STONE, 0);
    }
    log.clear();
    // All 150 ticks are due, but one call handles at most 100. The true answer tells that some are
    // left, and the forced call below answers false once the queue is empty.
    EXPECT_TRUE(level->tickPendingTicks(false));
    EXPECT_EQ(log.size(), 100u);
    EXPECT_EQ(level->getPendingTickCount(), 50);

    // Forced: whatever the due time.
    level->addToTickNextTick(5, 64, 5, STONE, 10000);
    log.clear();
    EXPECT_FALSE(level->tickPendingTicks(true));
    EXPECT_EQ(log.size(), 50u) << "5,64,5 is air, so 50 ran and one was dropped";

    // Column 60 is itself in loaded chunk 3; its tick is refused because of chunk 4, which begins
    // at column 64 and is not loaded.
    struct Row {
        const char* name;
        int x, y, z;
        int tile;
        bool stored;
    } rows[] = {
        {"y 136 is dropped at once", 20, 136, 20, STONE, false},
        {"y 135 is stored", 20, 135, 20, STONE, true},
        {"beside an unloaded chunk", 60, 64, 20, STONE, false},
        {"tile id 0", 20, 64, 20, 0, false},
    };
    for (const Row& r : rows) {
        const int before = level->getPendingTickCount();
        level->addToTickNextTick(r.x, r.y, r.z, r.tile, 1);
        EXPECT_EQ(level->getPendingTickCount() - before, r.stored ? 1 : 0) << r.name;
    }
    ASSERT_EQ(level->getPendingTickCount(), 1);
    log.clear();
    level->tickPendingTicks(true);
    EXPECT_TRUE(log.empty()) << "y 135 comes due but never runs";
    EXPECT_EQ(level->getPendingTickCount(), 0);
}

TEST_F(TickTest, ATileMayRescheduleItselfFromItsTick) {
    auto level = loadedLevel();
    // Asks for its next tick with delay 0, so that tick is already due while the current call is
    // still running. Only a count taken at the start of the call keeps it for the next one.
    struct Again : RecordingTile {
        using RecordingTile::RecordingTile;
        void tick(Level* l, int x, int y, int z, Random* r) override {
            RecordingTile::tick(l, x, y, z, r);
            l->addToTickNextTick(x, y, z, id, 0);
        }
    };
    // The tile table is shared by the whole process, so the old entry is kept and its slot emptied
    // before another tile takes the same id.
    Tile* old = Tile::tiles[RECORDER];
    Tile::tiles[RECORDER] = nullptr;
    Again again(RECORDER, Material::stone, &log);
    again.init();
    level->setTileNoUpdate(8, 64, 8, RECORDER);
    level->addToTickNextTick(8, 64, 8, RECORDER, 0);
    log.clear();
    level->tickPendingTicks(false);
    EXPECT_EQ(log, Log({"tick 200 8,64,8"})) << "only the ticks counted at the start run";
    EXPECT_EQ(level->getPendingTickCount(), 1) << "the new tick waits for the next call";
    // The local tile dies at the end of this test; without this the table would go on pointing to
    // it.
    Tile::tiles[RECORDER] = old;
}

TEST_F(TickTest, InstaTickRunsAtOnceAndStoresNothing) {
    auto level = loadedLevel();
    level->setTileNoUpdate(9, 64, 9, STONE);
    level->instaTick = true;
    log.clear();
    level->addToTickNextTick(9, 64, 9, STONE, 50);
    // The cell above is air, so this request neither runs nor waits in the queue.
    level->addToTickNextTick(9, 65, 9, STONE, 50);
    EXPECT_EQ(log, Log({"tick 1 9,64,9"}));
    EXPECT_EQ(level->getPendingTickCount(), 0);
}

TEST_F(TickTest, LiquidsOfStoredChunksAreRescheduledOnLoad) {
    storage.chunks.stored.insert({1, 1});
    storage.chunks.storedCells[{1, 1}] = {{LevelChunk::cellIndex(3, 40, 4), (uint8_t)WATER},
                                          {LevelChunk::cellIndex(5, 41, 6), (uint8_t)STONE}};
    // loadedLevel would bring in chunk 1,1 before the time is set, and the due time counts from
    // the moment of loading.
    auto level = makeLevel();
    level->setTime(100);
    level->getChunk(1, 1);
    ASSERT_EQ(level->getPendingTickCount(), 1);
    // Cell 3,40,4 of chunk 1,1 is 16 + 3 = 19 and 16 + 4 = 20 in the world. Water waits 5 ticks,
    // so it is due at 105; the stone cell schedules nothing.
    EXPECT_EQ(level->getPendingTickDue(19, 40, 20, WATER), 105);
    // A generated chunk schedules nothing.
    level->getChunk(2, 2);
    EXPECT_EQ(level->getPendingTickCount(), 1);
}

TEST_F(TickTest, RandomTicksFollowTheLevelsOwnGenerator) {
    auto level = loadedLevel();
    Player player;
    player.x = 8;
    player.z = 8;
    level->players.push_back(&player);
    // Every cell of chunk (0, 0) takes random ticks.
    LevelChunk* c = level->getChunk(0, 0);
    for (int x = 0; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            for (int y = 0; y < 128; y++) c->setTileRaw(x, y, z, TICKER);
        }
    }
    log.clear();
    level->tickTiles();
    ASSERT_GE(log.size(), 4u);
    // These places depend on every number drawn from the level's generator so far, so one extra or
    // missing draw before or during the step changes them.
    const Log first = {log[0], log[1], log[2], log[3]};
    EXPECT_EQ(first, Log({"tick 202 10,126,15", "tick 202 5,23,12", "tick 202 9,97,0",
                          "tick 202 2,64,15"}));
    EXPECT_EQ(log.size(), 20u) << "20 cells a chunk, and only chunk (0, 0) has tickers";
    EXPECT_EQ(level->getPolledChunkCount(), 19);

    struct Row {
        float x, z;
        int chunks;
    } rows[] = {{8, 8, 19}, {-0.5f, 8, 14}, {120, 120, 57}, {-80, 8, 0}, {250, 250, 19}};
    // The count falls where the area round the player leaves the world. At -0.5 the player stands
    // in chunk -1, not chunk 0, which gives 14 instead of 19; at -80 nothing is left.
    for (const Row& r : rows) {
        player.x = r.x;
        player.z = r.z;
        level->tickTiles();
        EXPECT_EQ(level->getPolledChunkCount(), r.chunks) << r.x << "," << r.z;
    }
    // The player is destroyed before the level, which must not keep a pointer to it.
    level->players.clear();
}

TEST_F(TickTest, SpawnerRunsEverySecondTickAndAnimalsOncePer400) {
    struct Row {
        const char* name;
        bool client;
        bool spawnMobs;
        int difficulty;
        int runs;
        int friendlyRuns;
        int enemyRuns;
    } rows[] = {
        {"host with mobs", false, true, 2, 400, 2, 400},
        {"peaceful: no monsters", false, true, 0, 400, 2, 0},
        {"mobs switched off", false, false, 2, 0, 0, 0},
        {"client level", true, true, 2, 0, 0, 0},
    };
    for (const Row& r : rows) {
        auto level = loadedLevel(r.client);
        level->levelData.setSpawnMobs(r.spawnMobs);
        level->difficulty = r.difficulty;
        int runs = 0, friendly = 0, enemy = 0;
        std::vector<int> friendlyTimes;
        // The spawner runs before the clock steps, so the second tick shows it time 1. With
        // animals due every 400 ticks, the times seen are 1 and 401. On peaceful it is still
        // called 400 times, but with enemies false.
        level->mobSpawner = [&](Level* l, bool enemies, bool friendlies) {
            runs++;
            if (friendlies) friendlyTimes.push_back(l->getTime());
            friendly += friendlies;
            enemy += enemies;
            return 0;
        };
        for (int i = 0; i < 800; i++) level->tick();
        EXPECT_EQ(runs, r.runs) << r.name;
        EXPECT_EQ(friendly, r.friendlyRuns) << r.name;
        EXPECT_EQ(enemy, r.enemyRuns) << r.name;
        if (r.friendlyRuns == 2) {
            EXPECT_EQ(friendlyTimes, std::vector<int>({1, 401})) << r.name;
        }
    }
}

// A level's spawning passes follow its own ticks, not those another level
// of the process has run: a world plays the same way whatever ran before.
TEST_F(TickTest, EachLevelCountsItsOwnTicksToTheSpawner) {
    std::vector<int> runTimes;
    auto spawningLevel = [&] {
        auto level = loadedLevel();
        level->levelData.setSpawnMobs(true);
        level->mobSpawner = [&runTimes](Level* l, bool, bool) {
            runTimes.push_back(l->getTime());
            return 0;
        };
        return level;
    };
    auto first = spawningLevel();
    // If the levels shared one counter, this tick would make the second level's first tick a
    // spawning one, and the times would be 0 and 2 instead of 1 and 3.
    first->tick(); // leaves the first level one tick from its spawner's turn
    runTimes.clear();
    auto second = spawningLevel();
    for (int i = 0; i < 4; i++) second->tick();
    EXPECT_EQ(runTimes, std::vector<int>({1, 3})) << "the second and fourth tick of the new level";
    runTimes.clear();
    first->tick();
    EXPECT_EQ(runTimes, std::vector<int>({1})) << "the first level's turn is still its own";
}

TEST_F(TickTest, AmbienceAsksTheTilesAroundAPosition) {
    auto level = loadedLevel();
    // Every cell within 15 of (24, 64, 24) is a recording tile.
    for (int x = 9; x <= 39; x++) {
        for (int z = 9; z <= 39; z++) {
            for (int y = 49; y <= 79; y++) level->getChunkAt(x, z)->setTileRaw(x & 15, y, z & 15, STONE);
        }
    }
    log.clear();
    level->animateTick(24, 64, 24);
    // Every cell in reach records, so the number of lines is the number of cells asked.
    ASSERT_EQ(log.size(), 100u);
    for (const std::string& line : log) EXPECT_EQ(line, "animate own") << "a fresh generator";

    // Over open air nothing is asked.
    log.clear();
    // The cells in reach begin at 110 - 15 = 95, well above the recording tiles, which end at 79.
    level->animateTick(24, 110, 24);
    EXPECT_TRUE(log.empty());
}

// One host tick, every step given something to do, each step logging as it
// runs: the order is the spawner, the chunk source, the sky, the clock, the
// scheduled ticks, the random ticks and last the dirty entity data.
TEST_F(TickTest, ATickRunsItsStepsInOrder) {
    struct StepBroadcaster : RecordingBroadcaster {
        explicit StepBroadcaster(Log* log) : log(log) {}
        void sendSetTime(int, bool) override { log->push_back("clock"); }
        void sendEntityData(int, SynchedEntityData& data) override {
            log->push_back("entity data");
            // Takes away the mark set by markDirty, so the data does not stay waiting to be sent.
            data.clearDirty();
        }
        Log* log;
    };
    struct SkyListener : LevelListener {
        explicit SkyListener(Log* log) : log(log) {}
        void skyColorChanged() override { log->push_back("sky"); }
        Log* log;
    };
    auto level = loadedLevel();
    StepBroadcaster steps(&log);
    SkyListener sky(&log);
    level->rakNetInstance = &steps;
    level->addListener(&sky);
    level->getLevelData()->setSpawnMobs(true);
    level->mobSpawner = [this](Level*, bool, bool) {
        log.push_back("spawner");
        return 0;
    };
    // The spawner runs every second tick, so with one already counted the coming tick is its turn.
    level->spawnTickCounter = 1; // the spawner's turn
    gen.onTick = [this] { log.push_back("chunk source"); };
    level->setTime(1000);    // far past the last time packet
    level->skyDarken = 5;    // noon has none: the darkening changes
    level->setTileNoUpdate(40, 70, 40, STONE);
    // Delay 0 makes it due in this very tick, and chunk 2,2 keeps it apart from the random tickers
    // in chunk 0,0.
    level->addToTickNextTick(40, 70, 40, STONE, 0);
    LevelChunk* c = level->getChunk(0, 0);
    for (int x = 0; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            for (int y = 0; y < 128; y++) c->setTileRaw(x, y, z, TICKER);
        }
    }
    Player player;
    player.x = 8;
    player.z = 8;
    player.getEntityData()->markDirty();
    level->players.push_back(&player);
    // The player is needed in both lists: as a player it gives the random ticks an area, and as an
    // entity it has its dirty data sent.
    level->entities.push_back(&player);

    log.clear();
    level->tick();
    Log order;
    for (const std::string& line : log) {
        const std::string step = line.rfind("tick 202 ", 0) == 0  ? "random tick"
                                 : line.rfind("tick 1 ", 0) == 0 ? "scheduled tick"
                                                                  : line;
        // Joins neighbouring lines of one step, such as the many random ticks, into a single
        // entry. A step that ran again after another one would still show up twice and fail the
        // comparison.
        if (order.empty() || order.back() != step) order.push_back(step);
    }
    EXPECT_EQ(order, Log({"spawner", "chunk source", "sky", "clock", "scheduled tick", "random tick",
                          "entity data"}));
    // The player and the listener are locals declared after the level and die before it, so the
    // level lets go of them first.
    level->players.clear();
    level->entities.clear();
    level->removeListener(&sky);
}

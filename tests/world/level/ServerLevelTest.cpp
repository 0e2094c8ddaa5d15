/*
 * Runs a ServerLevel with a recording listener and a recording broadcaster, and checks when
 * sleeping players end the night. Updating the player list sets a flag and raises a level event
 * once everyone is in bed; a later tick skips to the next day only if each has also slept long
 * enough. The last test checks that scheduled tile ticks still run on the host. Tests clear the
 * recordings after setup so that only the step under test is compared.
 */
#include <memory>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/entity/player/Player.h"
#include "world/level/ServerLevel.h"

using namespace testworld;

namespace {

class ServerLevelTest : public WorldTest {
protected:
    std::unique_ptr<ServerLevel> makeServerLevel() {
        auto level = std::make_unique<ServerLevel>(&storage, "host", LevelSettings(5, 0), 1,
                                                   new TestDimension(&gen));
        level->rakNetInstance = &net;
        level->addListener(&listener);
        return level;
    }
    Player* addPlayer(Level& level, bool sleeping, int sleepTicks) {
        auto* p = new Player();
        p->x = 8;
        p->z = 8;
        p->sleeping = sleeping;
        p->sleepTimer = sleepTicks;
        // Below the full 20, so that healing at the skip can be seen.
        p->health = 7;
        level.addEntity(p);
        return p;
    }

    RecordingBroadcaster net;
    RecordingListener listener{&log};
};

Log levelEvents(const Log& log) {
    Log out;
    for (const std::string& line : log) {
        if (line.find("levelEvent") != std::string::npos) out.push_back(line);
    }
    return out;
}

} // namespace

TEST_F(ServerLevelTest, EveryPlayerMustBeInBed) {
    struct Row {
        const char* name;
        // One sleeper and one waker are tried in both orders, so neither the first nor the last
        // player alone can decide; an empty list counts as not asleep.
        std::vector<bool> sleeping;
        bool all;
    } rows[] = {
        {"nobody", {}, false},
        {"one in bed, one not", {true, false}, false},
        {"one awake first", {false, true}, false},
        {"both in bed", {true, true}, true},
    };
    for (const Row& r : rows) {
        auto level = makeServerLevel();
        std::vector<Player*> players;
        for (bool s : r.sleeping) players.push_back(addPlayer(*level, s, 0));
        log.clear();
        level->updateSleepingPlayerList();
        EXPECT_EQ(level->allPlayersSleepingFlag, r.all) << r.name;
        EXPECT_EQ(levelEvents(log).size(), r.all ? 1u : 0u) << r.name;
        for (Player* p : players) EXPECT_EQ(p->allPlayersSleeping, r.all) << r.name;
        // Asking again while they stay in bed tells nobody again.
        log.clear();
        level->updateSleepingPlayerList();
        EXPECT_TRUE(levelEvents(log).empty()) << r.name;
        // The flag only says everyone is in bed; this call also wants enough sleep ticks.
        EXPECT_FALSE(level->allPlayersSleeping()) << r.name << ": not long enough yet";
    }
}

TEST_F(ServerLevelTest, SleepingLongEnoughSkipsToTheNextDay) {
    struct Row {
        const char* name;
        int time;
        int sleepTicks;
        // Days are 19200 ticks long and the clock wraps after eight: 52400 moves up to 57600,
        // while 150000 would reach 153600, which becomes 0.
        int after;
        std::vector<std::string> sent;
    } rows[] = {
        {"evening of day 2", 19200 * 2 + 14000, 100, 19200 * 3,
         {"time 57600 running", "health 20"}},
        {"the last night wraps to the first morning", 150000, 100, 0,
         {"time 0 running", "health 20"}},
        {"not long enough", 14000, 99, 14001, {}},
    };
    for (const Row& r : rows) {
        auto level = makeServerLevel();
        Player* a = addPlayer(*level, true, r.sleepTicks);
        Player* b = addPlayer(*level, true, 150);
        level->updateSleepingPlayerList();
        // Everyone asleep restarts the timers; the night then runs on.
        EXPECT_EQ(a->sleepTimer, 0) << r.name;
        // The list update zeroed both timers, so the row's count goes in afterwards. The other
        // player's 150 is ample, which leaves 99 against 100 here to decide.
        a->sleepTimer = r.sleepTicks;
        b->sleepTimer = 150;
        level->setTime(r.time);
        // Leaves no gap between the clock and the last sync, as the row that stays awake to the
        // skip expects nothing sent.
        level->lastTimeSync = r.time;
        net.sent.clear();
        level->tick();
        EXPECT_EQ(level->getTime(), r.after) << r.name;
        EXPECT_EQ(net.sent, r.sent) << r.name;
        const bool skipped = !r.sent.empty();
        for (Player* p : {a, b}) {
            EXPECT_EQ(p->isSleeping(), !skipped) << r.name;
            EXPECT_EQ(p->health, skipped ? 20 : 7) << r.name;
        }
        EXPECT_EQ(level->allPlayersSleepingFlag, !skipped) << r.name;
    }
    // After the wrap the clock runs on from 0.
    auto level = makeServerLevel();
    level->setTime(153599);
    level->tick();
    EXPECT_EQ(level->getTime(), 0);
    level->tick();
    EXPECT_EQ(level->getTime(), 1);
}

TEST_F(ServerLevelTest, TheHostTicksLikeALevel) {
    auto level = makeServerLevel();
    EXPECT_FALSE(level->isClientSide);
    // Loads chunks (0, 0) to (1, 1), which hold every column within 8 blocks of the scheduled
    // tile.
    for (int c = 0; c < 4; c++) level->getChunk(c % 2, c / 2);
    level->setTileNoUpdate(8, 64, 8, STONE);
    level->addToTickNextTick(8, 64, 8, STONE, 1);
    log.clear();
    level->tick();
    level->tick();
    // Two level ticks but one entry: the scheduled tick runs once and is not repeated.
    EXPECT_EQ(log, Log({"tick 1 8,64,8"}));
}

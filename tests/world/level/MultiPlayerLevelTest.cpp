/*
 * Builds small levels of three by three chunks, client-side unless asked otherwise, and checks
 * which parts of a tick still run there: the clock, scheduled tile ticks, mob spawning and the
 * entity lists. Outgoing packets land in a recorder and tile and spawn activity in a log and a
 * counter, so a test can prove that something did not happen. The entity tests replace and remove
 * entities under ids given from outside, then run entity passes to see the lists and the id lookup
 * agree.
 */
#include <memory>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/entity/Entity.h"
#include "world/entity/player/Player.h"
#include "world/level/MultiPlayerLevel.h"

using namespace testworld;

namespace {

class MultiPlayerLevelTest : public WorldTest {
protected:
    std::unique_ptr<MultiPlayerLevel> makeClientLevel(bool clientSide = true) {
        auto level = std::make_unique<MultiPlayerLevel>(&storage, "joined", LevelSettings(5, 0),
                                                        clientSide, 1, new TestDimension(&gen));
        // A raw pointer to a fixture member, so a level must be gone before the fixture is; the
        // tests keep theirs in locals.
        level->rakNetInstance = &net;
        for (int cx = 0; cx < 3; cx++) {
            for (int cz = 0; cz < 3; cz++) level->getChunk(cx, cz);
        }
        return level;
    }

    RecordingBroadcaster net;
};

} // namespace

TEST_F(MultiPlayerLevelTest, TheClockRunsOnlyWhileTheHostSaysSo) {
    struct Row {
        const char* name;
        bool timeRuns;
        int after;
    } rows[] = {{"time runs", true, 1010}, {"time stands", false, 1000}};
    for (const Row& r : rows) {
        // A fresh level for each row, so neither clock nor settings carry over.
        auto level = makeClientLevel();
        level->adventureSettings.timeRuns = r.timeRuns;
        level->setTime(1000);
        for (int i = 0; i < 10; i++) level->tick();
        EXPECT_EQ(level->getTime(), r.after) << r.name;
        EXPECT_TRUE(net.sent.empty()) << r.name;
    }
    // A time packet from the host: the time, then the day-cycle flag.
    auto level = makeClientLevel();
    level->setTime(14400);
    // Unlike timeRuns, this flag does not hold the clock: the tick below still takes it from 14400
    // to 14401.
    level->setDayCycleActive(false);
    level->tick();
    EXPECT_EQ(level->getTime(), 14401);
    EXPECT_EQ(level->skyDarken, 8) << "the sky follows the stopped time";
    EXPECT_TRUE(net.sent.empty());
}

TEST_F(MultiPlayerLevelTest, AClientRunsNoTileTicksAndSpawnsNothing) {
    auto level = makeClientLevel();
    // Spawning is allowed, the difficulty is above zero and a player is present, so a count of 0
    // can't be blamed on these.
    level->levelData.setSpawnMobs(true);
    level->difficulty = 1;
    int spawns = 0;
    level->mobSpawner = [&](Level*, bool, bool) { return ++spawns; };
    level->setTileNoUpdate(8, 64, 8, TICKER);
    // With a delay of 0 the tick would be due at once; the count of 0 shows it was never queued,
    // not that it is waiting.
    level->addToTickNextTick(8, 64, 8, TICKER, 0);
    EXPECT_EQ(level->getPendingTickCount(), 0);
    Player p;
    p.x = 8;
    p.z = 8;
    level->players.push_back(&p);
    log.clear();
    for (int i = 0; i < 10; i++) level->tick();
    EXPECT_FALSE(level->tickPendingTicks(true));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(spawns, 0);
    // The list holds a pointer to a player on the stack, which is destroyed before the level.
    level->players.clear();

    // The same class on a host schedules as any level.
    auto host = makeClientLevel(false);
    host->setTileNoUpdate(8, 64, 8, TICKER);
    host->addToTickNextTick(8, 64, 8, TICKER, 0);
    EXPECT_EQ(host->getPendingTickCount(), 1);
    host->tick();
    EXPECT_EQ(host->getPendingTickCount(), 1) << "its own tickPendingTicks runs nothing";
}

TEST_F(MultiPlayerLevelTest, PutEntityKeepsTheHostsIds) {
    auto level = makeClientLevel();
    auto* first = new Entity();
    first->x = 8;
    first->z = 8;
    auto* second = new Entity();
    second->x = 9;
    second->z = 9;
    level->putEntity(500, first);
    EXPECT_EQ(first->entityId, 500);
    EXPECT_EQ(level->getEntity(500), first);
    level->putEntity(500, second);
    // Read before any entity pass, while the replaced entity is still allocated.
    EXPECT_TRUE(first->removed) << "the older entity under the id leaves play";
    EXPECT_EQ(level->entitiesById[500], second);
    EXPECT_EQ(level->getEntity(500), second);

    // The old one is unlinked on the next pass without taking the id along.
    level->tickEntities();
    EXPECT_EQ(level->getEntity(500), second);
    ASSERT_EQ(level->entities.size(), 1u);
    EXPECT_EQ(level->entities[0], second);

    auto* third = new Entity();
    EXPECT_TRUE(level->addEntity(third));
    EXPECT_EQ(level->getEntity(third->entityId), third);
}

TEST_F(MultiPlayerLevelTest, AnIdComesBackAfterItsEntityLeftAndWasFreed) {
    auto level = makeClientLevel();
    auto* first = new Entity();
    first->x = 8;
    first->z = 8;
    level->putEntity(600, first);
    level->removeEntity(first);
    // Unlinked on one pass, freed on the next.
    level->tickEntities();
    level->tickEntities();
    // From here first dangles and must not be read. Id 600 has to act as unused: a leftover entry
    // could hide the new entity or mark it removed.
    auto* again = new Entity();
    again->x = 9;
    again->z = 9;
    level->putEntity(600, again);
    EXPECT_EQ(level->getEntity(600), again);
    EXPECT_FALSE(again->removed);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "world/level/storage/LevelData.h"
#include "world/level/storage/StorageFile.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::FlatStorageTest;

constexpr int CHUNKS = 4;     // chunks (0..3, 0) carry the round's mark
constexpr int MARK_CELLS = 16;

class StorageCrashTest : public FlatStorageTest {
protected:
    static void mark(Level& level, int chunk, int value) {
        for (int i = 0; i < MARK_CELLS; i++) level.setData(chunk * 16 + i, 10, 5, value, 4);
    }

    // The child: opens the world and saves it over and over, one round after
    // another, telling the parent each round that was saved completely.
    [[noreturn]] void saveForever(int ackFd) {
        auto storage = openStorage();
        if (!storage->isUsable()) _exit(3);
        LevelData* stored = storage->prepareLevel(nullptr);
        int round = stored != nullptr ? stored->getTime() : 0;
        auto level = openLevel(storage.get());
        for (int i = 0; i < 100000; i++) {
            round++;
            level->getLevelData()->setTime(round);
            for (int c = 0; c < CHUNKS; c++) mark(*level, c, round % 16);
            cacheOf(*level)->saveAll(true);
            level->saveGame();
            if (::write(ackFd, &round, sizeof round) != (ssize_t)sizeof round) _exit(4);
        }
        _exit(0);
    }
};

TEST_F(StorageCrashTest, AWorldKilledWhileSavingAlwaysOpensWithAtMostTheLastRoundLost) {
    std::mt19937 random(20261222);
    // The kill comes after the child has saved 0 or 1 round, at a random
    // moment of what follows, so the children make progress however slow the
    // machine is.
    std::uniform_int_distribution<int> roundsFirst(0, 1);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    {
        // A saved world to start from.
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        for (int c = 0; c < CHUNKS; c++) mark(*level, c, 0);
        cacheOf(*level)->saveAll(true);
        level->saveGame();
    }
    int acknowledged = 0;
    int lastTime = 0;
    int roundsWithSaves = 0;
    for (int attempt = 0; attempt < 50; attempt++) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(fds[1]);
        }
        ::close(fds[1]);
        int round = 0;
        bool saved = false;
        for (int wanted = roundsFirst(random); wanted > 0; wanted--) {
            ASSERT_EQ(::read(fds[0], &round, sizeof round), (ssize_t)sizeof round)
                << "attempt " << attempt << ": the child stopped saving";
            acknowledged = round;
            saved = true;
        }
        ::usleep((useconds_t)delayUs(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "attempt " << attempt << ": the child ended itself";
        while (::read(fds[0], &round, sizeof round) == (ssize_t)sizeof round) {
            acknowledged = round;
            saved = true;
        }
        ::close(fds[0]);
        roundsWithSaves += saved ? 1 : 0;

        // The world opens, and holds the last saved round or the one after it.
        auto storage = openStorage();
        ASSERT_TRUE(storage->isUsable()) << "attempt " << attempt;
        LevelData* data = storage->prepareLevel(nullptr);
        ASSERT_NE(data, nullptr) << "attempt " << attempt;
        // Nothing acknowledged is lost; at most the round in progress got
        // further (the chunks are written before the level data).
        const int time = data->getTime();
        EXPECT_GE(time, acknowledged) << "attempt " << attempt;
        EXPECT_LE(time, std::max(acknowledged, lastTime) + 1) << "attempt " << attempt;
        lastTime = time;
        auto level = openLevel(storage.get());
        for (int c = 0; c < CHUNKS; c++) {
            LevelChunk* chunk = level->getChunk(c, 0);
            const int first = chunk->data.get(0, 10, 5);
            for (int i = 1; i < MARK_CELLS; i++) {
                ASSERT_EQ(chunk->data.get(i, 10, 5), first)
                    << "attempt " << attempt << ": chunk " << c << " is torn";
            }
            {
                EXPECT_TRUE(first == time % 16 || first == (time + 1) % 16)
                    << "attempt " << attempt << ": chunk " << c << " holds " << first
                    << " with the level at round " << time;
            }
        }
        std::vector<uint8_t> entities;
        std::vector<uint8_t> payload;
        if (StorageFile::read(file("entities.dat"), entities, 1 << 20)) {
            EXPECT_TRUE(StorageFile::unframe(entities, "ENT", 1, payload)) << "attempt " << attempt;
        }
    }
    EXPECT_GT(roundsWithSaves, 10) << "the children must get to save now and then";
}

} // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/StorageFile.h"
#include "world/support/StorageWorld.h"
#include "world/support/TestIds.h"

namespace {

using testworld::FlatStorageTest;

// A child process that saves a world until it is killed, reporting on a
// pipe (one int per report).
class SavingChild {
public:
    explicit SavingChild(const std::function<void(int)>& saveForever) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::fflush(nullptr);
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            saveForever(fds[1]);
            _exit(0);
        }
        ::close(fds[1]);
        fd = fds[0];
    }
    ~SavingChild() {
        if (fd >= 0) ::close(fd);
    }
    SavingChild(const SavingChild&) = delete;
    SavingChild& operator=(const SavingChild&) = delete;

    bool started() const { return pid > 0; }
    // The next report; false when the child stopped writing.
    bool next(int& report) { return ::read(fd, &report, sizeof report) == (ssize_t)sizeof report; }
    // Kills the child and reads the reports it left, the last into `last`:
    // their count, or -1 when the child had ended on its own.
    int kill(int& last) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        int left = 0;
        while (next(last)) left++;
        return WIFSIGNALED(status) ? left : -1;
    }

private:
    pid_t pid = -1;
    int fd = -1;
};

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
        level->loadEntities();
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
        SavingChild child([this](int fd) { saveForever(fd); });
        ASSERT_TRUE(child.started());
        int round = 0;
        bool saved = false;
        for (int wanted = roundsFirst(random); wanted > 0; wanted--) {
            ASSERT_TRUE(child.next(round)) << "attempt " << attempt << ": the child stopped saving";
            acknowledged = round;
            saved = true;
        }
        ::usleep((useconds_t)delayUs(random));
        const int left = child.kill(round);
        ASSERT_GE(left, 0) << "attempt " << attempt << ": the child ended itself";
        if (left > 0) {
            acknowledged = round;
            saved = true;
        }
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

// Many chunks rewritten round after round: each round stamps its number
// (its generation) into every part of every changed chunk's record, so a
// record that is half one round and half another shows at once.
class TornRecordTest : public FlatStorageTest {
protected:
    static constexpr int CHANGED = 64; // chunks z * 16 + x below this
    // One mark every 4,096 bytes of the payload, and its last byte.
    static std::vector<size_t> markOffsets() {
        std::vector<size_t> out;
        for (size_t at = 0; at < ChunkRecord::PAYLOAD; at += 4096) out.push_back(at);
        out.push_back(ChunkRecord::PAYLOAD - 1);
        return out;
    }
    // Tile ids must stay real tiles: they carry the generation's parity.
    static uint8_t markAt(size_t offset, int generation) {
        if (offset < ChunkRecord::IDS) {
            return (uint8_t)(generation % 2 == 0 ? testworld::GLASS : testworld::STONE);
        }
        return (uint8_t)generation;
    }
    // The byte of the chunk that the payload holds at that offset.
    static uint8_t* byteOf(LevelChunk* c, size_t offset) {
        constexpr size_t N = ChunkRecord::NIBBLES;
        if (offset < ChunkRecord::IDS) return c->blocks + offset;
        offset -= ChunkRecord::IDS;
        if (offset < N) return c->data.data.get() + offset;
        if (offset < 2 * N) return c->skyLight.data.get() + offset - N;
        if (offset < 3 * N) return c->blockLight.writableBytes() + offset - 2 * N;
        return c->updateMap + offset - 3 * N;
    }
    static void stamp(LevelChunk* c, int generation) {
        for (size_t at : markOffsets()) *byteOf(c, at) = markAt(at, generation);
        c->markUnsaved();
    }
    // The changed chunks go to the storage as the chunk cache hands them
    // over, without loading the rest of the world first.
    static void stampAndSave(ExternalFileLevelStorage& storage, Level& level, int generation) {
        level.getLevelData()->setTime(generation);
        std::vector<LevelChunk*> changed;
        for (int i = 0; i < CHANGED; i++) {
            changed.push_back(level.getChunk(i % 16, i / 16));
            stamp(changed.back(), generation);
        }
        storage.saveAll(&level, changed);
        level.saveGame();
    }

    // The child: tells the parent it is ready (-1), then saves round after
    // round, telling the parent when a round's save begins (-(round + 1))
    // and when it was saved completely (round).
    [[noreturn]] void saveForever(int ackFd) {
        auto storage = openStorage();
        if (!storage->isUsable()) _exit(3);
        LevelData* stored = storage->prepareLevel(nullptr);
        int round = stored != nullptr ? stored->getTime() : 0;
        auto level = openLevel(storage.get());
        for (int i = 0; i < CHANGED; i++) level->getChunk(i % 16, i / 16);
        level->loadEntities();
        const int ready = -1;
        if (::write(ackFd, &ready, sizeof ready) != (ssize_t)sizeof ready) _exit(4);
        for (int i = 0; i < 100000; i++) {
            const int begins = -(++round + 1);
            if (::write(ackFd, &begins, sizeof begins) != (ssize_t)sizeof begins) _exit(4);
            stampAndSave(*storage, *level, round);
            if (::write(ackFd, &round, sizeof round) != (ssize_t)sizeof round) _exit(4);
        }
        _exit(0);
    }

    // The generation a stored record holds, or -1 when its marks disagree.
    static int generationOf(const std::vector<uint8_t>& payload) {
        if (payload.size() != ChunkRecord::PAYLOAD) return -1;
        const int generation = payload.back();
        for (size_t at : markOffsets()) {
            if (payload[at] != markAt(at, generation)) return -1;
        }
        return generation;
    }
};

TEST_F(TornRecordTest, EveryChunkIsWhollyOneRoundAfterAKillAtAnyMoment) {
    std::mt19937 random(20270114);
    // The kill falls inside the second round: every other one among its
    // first half (the chunk records), the rest anywhere in it or just past
    // it. A round's length is measured on the first one of each child, so
    // the kills land where they are meant to however busy the machine is.
    std::uniform_real_distribution<double> share(0.0, 1.0);
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        cacheOf(*level)->saveAll(false);
        stampAndSave(*storage, *level, 0);
    }
    int acknowledged = 0;
    int killedWhileSaving = 0;
    for (int attempt = 0; attempt < 300; attempt++) {
        SavingChild child([this](int fd) { saveForever(fd); });
        ASSERT_TRUE(child.started());
        int round = 0;
        ASSERT_TRUE(child.next(round)) << "attempt " << attempt << ": the child could not open the world";
        ASSERT_EQ(round, -1);
        const auto ready = std::chrono::steady_clock::now();
        do {
            ASSERT_TRUE(child.next(round)) << "attempt " << attempt << ": the child stopped saving";
        } while (round < 0);
        acknowledged = round;
        const double roundUs =
            (double)std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - ready)
                .count();
        const double upTo = attempt % 2 == 0 ? 0.5 : 1.2;
        ::usleep((useconds_t)(roundUs * upTo * share(random)));
        const int left = child.kill(round);
        ASSERT_GE(left, 0) << "attempt " << attempt << ": the child ended itself";
        const bool insideASave = left > 0 && round < -1;
        if (left > 0) acknowledged = round >= 0 ? round : -round - 2;
        killedWhileSaving += insideASave ? 1 : 0;

        // Every record is whole: all of one round, and of the round the
        // level data names or the one the child was saving.
        int time = 0;
        {
            LevelData data;
            ASSERT_TRUE(ExternalFileLevelStorage::readLevelData(folder, data))
                << "attempt " << attempt;
            time = data.getTime();
        }
        ASSERT_GE(time, acknowledged) << "attempt " << attempt << ": a saved round was lost";
        RegionFile chunks(folder);
        ASSERT_TRUE(chunks.open()) << "attempt " << attempt;
        std::vector<uint8_t> payload;
        for (int i = 0; i < CHANGED; i++) {
            ASSERT_TRUE(chunks.readChunk(i % 16, i / 16, payload))
                << "attempt " << attempt << ": chunk " << i << " has no record";
            const int generation = generationOf(payload);
            ASSERT_NE(generation, -1) << "attempt " << attempt << ": chunk " << i << " is torn";
            const int lead = ((generation - time) % 256 + 256) % 256;
            ASSERT_LE(lead, 1) << "attempt " << attempt << ": chunk " << i << " holds round "
                               << generation << " with the level data at " << time;
        }
        chunks.close();

        // And the world opens with every chunk read from its record.
        auto storage = openStorage();
        ASSERT_TRUE(storage->isUsable()) << "attempt " << attempt;
        ASSERT_NE(storage->prepareLevel(nullptr), nullptr) << "attempt " << attempt;
        gen.made = 0;
        auto level = openLevel(storage.get());
        for (int i = 0; i < CHANGED; i++) level->getChunk(i % 16, i / 16);
        ASSERT_EQ(gen.made, 0) << "attempt " << attempt << ": a chunk had to be made again";
    }
    // Enough kills fell inside a save for the test to mean something.
    EXPECT_GT(killedWhileSaving, 20) << "rounds acknowledged: " << acknowledged;
}

} // namespace

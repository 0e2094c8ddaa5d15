#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "SanitizedBuild.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/DiskCalls.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/level/storage/RegionFile.h"
#include "world/support/FileSizeLimit.h"
#include "world/support/StorageWorld.h"
#include "world/support/TestIds.h"

namespace {

using testworld::FlatStorageTest;

// The write calls (write, pwrite and their kin) the calling thread has made,
// as the system counts them.
long long writeCallsOfThisThread() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "syscw:") return value;
    }
    ADD_FAILURE() << "no write count for this thread";
    return -1;
}

// A world over the flat test tiles, and the checks of what its saves do on
// the game's thread.
class BehindFixture : public FlatStorageTest {
protected:
    void TearDown() override {
        level.reset();
        storage.reset();
        FlatStorageTest::TearDown();
    }
    void changeEveryChunk(int y) {
        for (int i = 0; i < 256; i++) level->setTile((i % 16) * 16 + 3, y, (i / 16) * 16 + 4, testworld::STONE, 3);
    }
    // The level's own save every 30 s of play, as its entities' tick makes
    // it: here the last one was long ago.
    void periodicLevelSave() {
        level->lastSaveTime = -100.0;
        level->tickEntities();
    }
    // Whether the calls since `mark` made no write, flush or rename on the
    // game's thread.
    struct Mark {
        long long writes = writeCallsOfThisThread();
        int calls = DiskCalls::madeOnThisThread();
    };
    static void expectNothingWrittenSince(const Mark& mark, const std::string& what = "") {
        if (!SANITIZED_BUILD) {
            EXPECT_EQ(writeCallsOfThisThread(), mark.writes) << what << ": written on the game's thread";
        }
        EXPECT_EQ(DiskCalls::madeOnThisThread(), mark.calls) << what << ": flushed or renamed on the game's thread";
    }

    // The next tick's scheduled save, on a disk that takes no file larger
    // than chunks.dat is now; the limit holds until lifted.
    std::unique_ptr<testworld::FileSizeLimit> tickOnAFullDisk() {
        auto limit = std::make_unique<testworld::FileSizeLimit>(std::filesystem::file_size(file("chunks.dat")));
        EXPECT_TRUE(limit->isActive());
        ::testing::internal::CaptureStderr();
        storage->tick();
        storage->finishSaving();
        ::testing::internal::GetCapturedStderr();
        return limit;
    }


    // The chunk's record as chunks.dat holds it, and as the chunk is now.
    std::vector<uint8_t> recordOnDisk(int x, int z) {
        RegionFile probe(folder);
        std::vector<uint8_t> payload;
        if (!probe.open() || !probe.readChunk(x, z, payload)) return {};
        return payload;
    }
    std::vector<uint8_t> recordNow(int x, int z) {
        std::vector<uint8_t> now;
        for (const std::span<const uint8_t>& part : ChunkRecord::parts(level->getChunk(x, z)))
            now.insert(now.end(), part.begin(), part.end());
        return now;
    }
    bool recordIsCurrent(int x, int z) { return recordOnDisk(x, z) == recordNow(x, z); }

    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
};

// A world in which every chunk changed since its last save, with a joined
// player, 49 ticks after that save: the next tick is a scheduled save.
class SaveBehindTest : public BehindFixture {
protected:
    void SetUp() override {
        FlatStorageTest::SetUp();
        storage = openStorage();
        level = openLevel(storage.get());
        loadAllChunks(*level);
        storage->loadEntities(level.get(), nullptr);
        auto* host = new Player(level.get());
        host->name = "Host";
        level->addEntity(host);
        auto* alex = new Player(level.get());
        alex->name = "Alex";
        level->addEntity(alex);
        level->saveGame();
        changeEveryChunk(90);
        for (int i = 1; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) storage->tick();
        ASSERT_FALSE(storage->isSavingBehind());
    }
    // Whether the world, opened again, holds the change in every chunk.
    bool reopenedHolds(int y) {
        level.reset();
        storage.reset();
        storage = openStorage();
        level = openLevel(storage.get());
        for (int i = 0; i < 256; i++) {
            if (level->getTile((i % 16) * 16 + 3, y, (i / 16) * 16 + 4) != testworld::STONE) return false;
        }
        return true;
    }
};

TEST_F(SaveBehindTest, TheLevelsPeriodicSaveIsWrittenBehindTheGame) {
    level->setTime(4321);
    const Mark mark;
    periodicLevelSave();
    expectNothingWrittenSince(mark);
    EXPECT_TRUE(storage->isSavingBehind());
    EXPECT_GE(level->lastSaveTime, 0.0) << "the next one 30 s from now";

    storage->finishSaving();
    EXPECT_EQ(storage->getSaveError(), 0);
    EXPECT_FALSE(has("save.journal"));
    EXPECT_TRUE(reopenedHolds(90)) << "the changed chunks went with it";
    EXPECT_EQ(level->getTime(), 4321);
}

TEST_F(SaveBehindTest, ALevelSaveAskedForWhileASaveIsWrittenIsMadeOnceThatIsDone) {
    storage->tick(); // the 50th: a scheduled save, written behind
    ASSERT_TRUE(storage->isSavingBehind());
    level->setTime(4321);
    const Mark mark;
    periodicLevelSave();
    expectNothingWrittenSince(mark);

    // Nothing changed since, and the entities were saved just now: only the
    // level data asks for this one.
    storage->finishSaving();
    storage->tick();
    storage->finishSaving();
    EXPECT_EQ(storage->getSaveError(), 0);
    EXPECT_TRUE(reopenedHolds(90));
    EXPECT_EQ(level->getTime(), 4321) << "the level data of the moment it was asked for, or later";
}

TEST_F(SaveBehindTest, TheScheduledSaveWritesAndFlushesNothingOnTheGameThread) {
    const Mark mark;
    storage->tick(); // the 50th: a whole save of every chunk, the entities, the players
    expectNothingWrittenSince(mark);
    EXPECT_TRUE(storage->isSavingBehind());
    for (int i = 0; i < 256; i++) EXPECT_FALSE(level->getChunk(i % 16, i / 16)->unsaved) << "chunk " << i;

    storage->finishSaving();
    EXPECT_EQ(storage->getSaveError(), 0);
    EXPECT_TRUE(has("players/alex.dat"));
    EXPECT_FALSE(has("save.journal"));
    EXPECT_TRUE(reopenedHolds(90));
}

TEST_F(SaveBehindTest, TheCopiesASaveMadeAreGivenBackAndTheNextSavesWriteTheSameRecords) {
    storage->tick(); // 256 chunks copied
    storage->finishSaving();
    EXPECT_EQ(storage->getCopyBuffersKept(), 0u) << "the whole world's copy held after its save";
    for (int i = 0; i < 256; i++) ASSERT_TRUE(recordIsCurrent(i % 16, i / 16)) << "chunk " << i;
    // Saves after that copy afresh: one changed chunk, then all of them.
    struct Row {
        const char* name;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"one chunk changed", [&] { level->setTile(3, 95, 4, testworld::STONE, 3); }},
        {"every chunk changed", [&] { changeEveryChunk(91); }},
    };
    for (const Row& r : rows) {
        r.change();
        for (int i = 0; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) {
            storage->tick();
            storage->finishSaving();
        }
        EXPECT_EQ(storage->getCopyBuffersKept(), 0u) << r.name;
        for (int i = 0; i < 256; i++) EXPECT_TRUE(recordIsCurrent(i % 16, i / 16)) << r.name << ", chunk " << i;
    }
    EXPECT_TRUE(reopenedHolds(90));
    EXPECT_TRUE(reopenedHolds(91));
    EXPECT_EQ(level->getTile(3, 95, 4), testworld::STONE);
}

TEST_F(SaveBehindTest, WhatChangesWhileASaveIsWrittenBehindIsSavedByTheNext) {
    storage->tick(); // the save of the moment before the change below
    level->setTile(3, 95, 4, testworld::STONE, 3);
    EXPECT_TRUE(level->getChunk(0, 0)->unsaved);
    storage->finishSaving();
    EXPECT_TRUE(level->getChunk(0, 0)->unsaved) << "changed after its bytes were taken";

    for (int i = 0; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) {
        storage->tick();
        storage->finishSaving();
    }
    EXPECT_FALSE(level->getChunk(0, 0)->unsaved);
    EXPECT_TRUE(reopenedHolds(90));
    EXPECT_EQ(level->getTile(3, 95, 4), testworld::STONE);
}

TEST_F(SaveBehindTest, AWorldClosedWhileItsSaveIsWrittenBehindHasItAllOnTheDisk) {
    storage->tick();
    ASSERT_TRUE(storage->isSavingBehind());
    // Closed at once, as a game that quits closes it.
    EXPECT_TRUE(reopenedHolds(90));
}

TEST_F(SaveBehindTest, ASaveBehindThatFailsLeavesTheLastWholeSaveAndTheChunksUnsaved) {
    const auto levelFile = testworld::fileBytes(file("level.dat"));
    const auto limit = tickOnAFullDisk();
    EXPECT_NE(storage->getSaveError(), 0);
    EXPECT_EQ(testworld::fileBytes(file("level.dat")), levelFile);
    for (int i = 0; i < 256; i++) EXPECT_TRUE(level->getChunk(i % 16, i / 16)->unsaved) << "chunk " << i;
    EXPECT_FALSE(has("save.journal"));
    EXPECT_FALSE(has("entities.dat.tmp"));

    limit->lift();
    for (int i = 0; i < ExternalFileLevelStorage::SAVE_RETRY_INTERVAL && storage->getSaveError() != 0; i++) {
        storage->tick();
        storage->finishSaving();
    }
    EXPECT_EQ(storage->getSaveError(), 0) << "saved whole again";
    EXPECT_TRUE(reopenedHolds(90));
}

// A joined player's copy of the host's world, whose chunks are written alone
// as they come: every chunk written once, then changed, 49 ticks on. The
// next tick writes the first two queued chunks.
class JoinedCopySaveBehindTest : public BehindFixture {
protected:
    void SetUp() override {
        FlatStorageTest::SetUp();
        openCopy();
    }
    void openCopy() {
        storage = std::make_unique<ExternalFileLevelStorage>(LevelStorageSource::TempLevelId, folder);
        level = std::make_unique<Level>(storage.get(), LevelStorageSource::TempLevelId, LevelSettings(777, 0), true, 1,
                                        new testworld::TestDimension(&gen));
        loadAllChunks(*level);
        // The joined player: an entity whose ticks time the level data's save.
        auto* joiner = new Player(level.get());
        joiner->name = "Joiner";
        level->addEntity(joiner);
        cacheOf(*level)->saveAll(false);
        // The first tick writes the entities.
        for (int i = 1; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) {
            storage->tick();
            if (i == 1) changeEveryChunk(90);
        }
        storage->finishSaving();
        ASSERT_FALSE(recordIsCurrent(0, 0));
    }
    void openAfresh() {
        level.reset();
        storage.reset();
        std::filesystem::remove_all(folder);
        openCopy();
    }
    // Ticks the storage up to the next scheduled chunk write, leaving each
    // tick's writes done before the next.
    void tickToNextChunkWrite() {
        do {
            storage->tick();
            storage->finishSaving();
        } while (storage->getTickCount() % ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL != 0);
    }
    int savedTime() {
        LevelData data;
        bool parsed = false;
        ExternalFileLevelStorage::readLevelData(folder, data, &parsed);
        return parsed ? data.getTime() : -1;
    }
};

TEST_F(JoinedCopySaveBehindTest, ItsScheduledWritesAreMadeBehindTheGame) {
    struct Row {
        const char* name;
        std::function<void()> write;
        std::function<bool()> written;
    };
    const int entityTicks = ExternalFileLevelStorage::ENTITY_SAVE_INTERVAL;
    const Row rows[] = {
        {"two chunks every 50 ticks", [&] { storage->tick(); },
         [&] { return recordIsCurrent(0, 0) && recordIsCurrent(1, 0) && !recordIsCurrent(2, 0); }},
        {"the level data every 30 s", [&] { periodicLevelSave(); }, [&] { return savedTime() == 4321; }},
        {"the entities every 1,200 ticks",
         [&] {
             // Up to the tick before the entities are due, each tick's writes done.
             while (storage->getTickCount() < entityTicks + 1) {
                 storage->tick();
                 storage->finishSaving();
             }
             std::filesystem::remove(file("entities.dat"));
             const Mark mark;
             storage->tick();
             expectNothingWrittenSince(mark, "the entities' tick");
         },
         [&] { return has("entities.dat"); }},
        {"the entities as a screen opens", [&] { level->saveGame(); }, [&] { return has("entities.dat"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        openAfresh();
        std::filesystem::remove(file("entities.dat"));
        level->setTime(4321);
        const Mark mark;
        row.write();
        expectNothingWrittenSince(mark, row.name);
        storage->finishSaving();
        EXPECT_TRUE(row.written()) << "on the disk once the writes behind are done";
        EXPECT_FALSE(has("level.dat_new"));
        EXPECT_FALSE(has("entities.dat.tmp"));
    }
}

TEST_F(JoinedCopySaveBehindTest, AChunkChangedWhileItsRecordIsWrittenIsWrittenAgain) {
    cacheOf(*level)->saveAll(true); // every changed chunk written: only what follows is due
    ASSERT_TRUE(recordIsCurrent(0, 0));
    level->setTile(3, 95, 4, testworld::STONE, 3);
    const std::vector<uint8_t> taken = recordNow(0, 0);
    storage->tick(); // the 50th: its bytes taken, written behind
    level->setTile(3, 96, 4, testworld::STONE, 3);
    storage->finishSaving();
    EXPECT_EQ(recordOnDisk(0, 0), taken) << "written as it was when taken";
    EXPECT_TRUE(level->getChunk(0, 0)->unsaved) << "changed after its bytes were taken";
    tickToNextChunkWrite();
    EXPECT_TRUE(recordIsCurrent(0, 0));
    EXPECT_FALSE(level->getChunk(0, 0)->unsaved);
}

TEST_F(JoinedCopySaveBehindTest, ChunksWhoseWriteBehindFailedAreWrittenFirstOnceTheDiskTakesThem) {
    const auto limit = tickOnAFullDisk();
    EXPECT_FALSE(recordIsCurrent(0, 0));
    EXPECT_TRUE(level->getChunk(0, 0)->unsaved);
    EXPECT_TRUE(level->getChunk(1, 0)->unsaved);
    EXPECT_EQ(storage->getQueuedChunkCount(), 256) << "back in their places";

    limit->lift();
    tickToNextChunkWrite();
    EXPECT_TRUE(recordIsCurrent(0, 0));
    EXPECT_TRUE(recordIsCurrent(1, 0));
    EXPECT_FALSE(recordIsCurrent(2, 0));
}

TEST_F(JoinedCopySaveBehindTest, ACopyClosedWhileItsWritesAreBehindHasThemOnTheDisk) {
    level->setTime(4321);
    storage->tick();
    periodicLevelSave();
    level.reset();
    storage.reset();
    EXPECT_EQ(savedTime(), 4321);
    EXPECT_FALSE(has("level.dat_new"));
}

} // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "SanitizedBuild.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/DiskCalls.h"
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

// A world in which every chunk changed since its last save, with a joined
// player, 49 ticks after that save: the next tick is a scheduled save.
class SaveBehindTest : public FlatStorageTest {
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
    void TearDown() override {
        level.reset();
        storage.reset();
        FlatStorageTest::TearDown();
    }
    void changeEveryChunk(int y) {
        for (int i = 0; i < 256; i++) level->setTile((i % 16) * 16 + 3, y, (i / 16) * 16 + 4, testworld::STONE, 3);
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
    static void expectNothingWrittenSince(const Mark& mark) {
        if (!SANITIZED_BUILD) {
            EXPECT_EQ(writeCallsOfThisThread(), mark.writes) << "written on the game's thread";
        }
        EXPECT_EQ(DiskCalls::madeOnThisThread(), mark.calls) << "flushed or renamed on the game's thread";
    }

    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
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

TEST_F(SaveBehindTest, TheCopyOfAWholeWorldIsNotHeldOnceItsSaveIsDone) {
    storage->tick(); // 256 chunks copied
    storage->finishSaving();
    EXPECT_LE(storage->getCopyBuffersKept(), ExternalFileLevelStorage::KEPT_RECORD_BUFFERS);
    // The buffers kept still serve the next saves.
    level->setTile(3, 95, 4, testworld::STONE, 3);
    for (int i = 0; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) {
        storage->tick();
        storage->finishSaving();
    }
    EXPECT_TRUE(reopenedHolds(90));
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
    testworld::FileSizeLimit limit(std::filesystem::file_size(file("chunks.dat")));
    ASSERT_TRUE(limit.isActive());
    ::testing::internal::CaptureStderr();
    storage->tick();
    storage->finishSaving();
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(storage->getSaveError(), 0);
    EXPECT_EQ(testworld::fileBytes(file("level.dat")), levelFile);
    for (int i = 0; i < 256; i++) EXPECT_TRUE(level->getChunk(i % 16, i / 16)->unsaved) << "chunk " << i;
    EXPECT_FALSE(has("save.journal"));
    EXPECT_FALSE(has("entities.dat.tmp"));

    limit.lift();
    for (int i = 0; i < ExternalFileLevelStorage::SAVE_RETRY_INTERVAL && storage->getSaveError() != 0; i++) {
        storage->tick();
        storage->finishSaving();
    }
    EXPECT_EQ(storage->getSaveError(), 0) << "saved whole again";
    EXPECT_TRUE(reopenedHolds(90));
}

} // namespace

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "world/entity/player/Player.h"
#include "world/level/storage/RegionFile.h"
#include "world/support/FileSizeLimit.h"
#include "world/support/StorageWorld.h"
#include "world/support/TestIds.h"

namespace {

using testworld::FileSizeLimit;
using testworld::FlatStorageTest;

// A new world with every chunk loaded and none waiting to be saved.
class SaveScheduleTest : public FlatStorageTest {
protected:
    void SetUp() override {
        FlatStorageTest::SetUp();
        storage = openStorage();
        level = openLevel(storage.get());
        loadAllChunks(*level);
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) level->getChunk(x, z)->unsaved = false;
        }
        // The level preparation loads or saves the entities first.
        storage->loadEntities(level.get(), nullptr);
    }

    void TearDown() override {
        level.reset();
        storage.reset();
        FlatStorageTest::TearDown();
    }

    // Changes one tile of the chunk at chunk index z * 16 + x.
    void touch(int index, int y = 90) {
        level->setTile((index % 16) * 16 + 3, y, (index / 16) * 16 + 4, testworld::STONE, 3);
    }

    // Ticks, each one's save (written behind the game) on the disk before the next.
    void ticks(int n) {
        for (int i = 0; i < n; i++) {
            storage->tick();
            storage->finishSaving();
        }
    }

    // Whether the chunk file holds a record of the chunk, and its tile.
    bool written(int index) {
        RegionFile region(folder);
        EXPECT_TRUE(region.open());
        return region.getEntry(index % 16, index / 16) != 0;
    }

    // Ways for chunk writes to fail.
    struct FailingWrites {
        const char* name;
        // Makes chunk writes fail from now on; the returned call mends it.
        std::function<std::function<void()>()> fail;
    };

    std::vector<FailingWrites> failingWrites() {
        return {
            {"the disk is full",
             [this] {
                 limit = std::make_unique<FileSizeLimit>(std::filesystem::file_size(file("chunks.dat")));
                 EXPECT_TRUE(limit->isActive());
                 return [this] { limit->lift(); };
             }},
            {"the chunk file cannot be opened",
             [this] {
                 // Opened again, the world finds a folder where its chunk file was.
                 level.reset();
                 storage.reset();
                 std::filesystem::remove(file("chunks.dat"));
                 std::filesystem::create_directory(file("chunks.dat"));
                 storage = openStorage();
                 level = openLevel(storage.get());
                 loadAllChunks(*level);
                 for (int i = 0; i < 256; i++) level->getChunk(i % 16, i / 16)->unsaved = false;
                 storage->loadEntities(level.get(), nullptr);
                 return [this] { std::filesystem::remove(file("chunks.dat")); };
             }},
        };
    }

    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
    std::unique_ptr<FileSizeLimit> limit;
};

TEST_F(SaveScheduleTest, EveryFiftyTicksEveryChangedChunkIsSavedWithTheRestOfTheWorld) {
    for (int index : {3, 16, 85, 100, 120}) touch(index);
    ticks(49);
    for (int index : {3, 16, 85, 100, 120}) EXPECT_FALSE(written(index)) << "tick 49, " << index;
    EXPECT_FALSE(has("level.dat"));
    EXPECT_FALSE(has("entities.dat"));

    ticks(1); // 50: one whole save of the world as it stands
    for (int index : {3, 16, 85, 100, 120}) {
        EXPECT_TRUE(written(index)) << "tick 50, " << index;
        EXPECT_FALSE(level->getChunk(index % 16, index / 16)->unsaved) << "tick 50, " << index;
    }
    EXPECT_TRUE(has("level.dat"));
    EXPECT_TRUE(has("entities.dat"));
    EXPECT_EQ(storage->getQueuedChunkCount(), 0);

    // With nothing changed, the next 50 ticks write nothing.
    const auto levelFile = testworld::fileBytes(file("level.dat"));
    ticks(50); // 100
    EXPECT_EQ(testworld::fileBytes(file("level.dat")), levelFile) << "nothing changed";

    // Chunk 85 changes again; chunk 1 for the first time.
    touch(85, 91);
    touch(1);
    ticks(50); // 150
    for (int index : {85, 1}) EXPECT_TRUE(written(index)) << "tick 150, " << index;

    // Both changes of chunk 85 are in its one record.
    level.reset();
    storage.reset();
    storage = openStorage();
    level = openLevel(storage.get());
    EXPECT_EQ(level->getTile(5 * 16 + 3, 90, 5 * 16 + 4), testworld::STONE);
    EXPECT_EQ(level->getTile(5 * 16 + 3, 91, 5 * 16 + 4), testworld::STONE);
}

TEST_F(SaveScheduleTest, EntitiesAndRemotePlayersAreWrittenAfter1200Ticks) {
    // The host's own player comes first: it travels inside level.dat.
    auto* host = new Player(level.get());
    host->name = "Host";
    level->addEntity(host);
    auto* remote = new Player(level.get());
    remote->name = "Visitor";
    remote->setPos(30, 70, 30);
    level->addEntity(remote);
    ticks(1200);
    EXPECT_FALSE(has("entities.dat"));
    EXPECT_FALSE(has("players/visitor.dat"));
    ticks(1);
    EXPECT_TRUE(has("entities.dat"));
    EXPECT_TRUE(has("players/visitor.dat"));
    std::remove(file("entities.dat").c_str());
    ticks(1200);
    EXPECT_FALSE(has("entities.dat")) << "counted from the last save";
    ticks(1);
    EXPECT_TRUE(has("entities.dat"));
}

TEST_F(SaveScheduleTest, LeavingWritesEveryChangeAndAWorldFreedUnsavedKeepsItsLastSave) {
    for (int index = 0; index < 10; index++) touch(index * 20);
    ticks(50);
    touch(255); // changed after the last save
    cacheOf(*level)->saveAll(true);
    EXPECT_EQ(storage->getQueuedChunkCount(), 0);
    for (int index = 0; index < 10; index++) EXPECT_TRUE(written(index * 20)) << index * 20;
    EXPECT_TRUE(written(255));

    // Changes no save took when the level goes are not written alone: the
    // files stay those of the last whole save.
    touch(7);
    touch(8);
    touch(9);
    level.reset();
    for (int index : {7, 8, 9}) EXPECT_FALSE(written(index)) << index;
    storage.reset();
    storage = openStorage();
    level = openLevel(storage.get());
    EXPECT_EQ(level->getTile(255 % 16 * 16 + 3, 90, 255 / 16 * 16 + 4), testworld::STONE);
    for (int index : {7, 8, 9}) {
        EXPECT_NE(level->getTile((index % 16) * 16 + 3, 90, (index / 16) * 16 + 4), testworld::STONE)
            << index;
    }
}

TEST_F(SaveScheduleTest, SaveAllWritesTheGivenChunksThenTheQueue) {
    for (int index : {0, 1, 2, 3, 4}) touch(index);
    ticks(50); // 0 and 1 written; 2, 3, 4 queued
    touch(10);
    touch(2, 95); // queued, and one of the given chunks too
    std::vector<LevelChunk*> given{level->getChunk(10, 0), level->getChunk(2, 0)};
    storage->saveAll(level.get(), given);
    EXPECT_EQ(storage->getQueuedChunkCount(), 0);
    for (int index : {2, 3, 4, 10}) {
        EXPECT_TRUE(written(index)) << index;
        EXPECT_FALSE(level->getChunk(index % 16, index / 16)->unsaved) << index;
    }
    std::vector<LevelChunk*> none;
    storage->saveAll(level.get(), none);
    EXPECT_FALSE(written(11));
}

TEST_F(SaveScheduleTest, AChunkWhoseRecordCouldNotBeWrittenStaysUnsavedAndIsWrittenLater) {
    const int changed[] = {3, 40};
    for (const FailingWrites& r : failingWrites()) {
        const std::function<void()> mend = r.fail();
        auto waiting = [&](const char* when) {
            for (int index : changed) {
                EXPECT_TRUE(level->getChunk(index % 16, index / 16)->unsaved)
                    << r.name << ", " << when << ": chunk " << index;
            }
        };
        ::testing::internal::CaptureStderr();
        for (int index : changed) touch(index);
        ticks(50); // queued and tried
        waiting("after the scheduled save");
        ticks(50); // queued and tried again
        waiting("after the next scheduled save");
        cacheOf(*level)->saveAll(true); // leaving tries them once more
        waiting("after saving everything");
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("could not be saved"), std::string::npos) << r.name;
        EXPECT_NE(storage->getSaveError(), 0) << r.name;

        mend();
        ticks(ExternalFileLevelStorage::SAVE_RETRY_INTERVAL);
        EXPECT_EQ(storage->getSaveError(), 0) << r.name;
        for (int index : changed) {
            EXPECT_TRUE(written(index)) << r.name << ": chunk " << index;
            EXPECT_FALSE(level->getChunk(index % 16, index / 16)->unsaved) << r.name;
        }
        // The next opening reads the change from the file.
        level.reset();
        storage.reset();
        storage = openStorage();
        level = openLevel(storage.get());
        for (int index : changed) {
            EXPECT_EQ(level->getTile((index % 16) * 16 + 3, 90, (index / 16) * 16 + 4), testworld::STONE)
                << r.name << ": chunk " << index;
        }
        loadAllChunks(*level);
        storage->loadEntities(level.get(), nullptr);
        for (int index : changed) level->setTile((index % 16) * 16 + 3, 90, (index / 16) * 16 + 4, 0, 3);
        cacheOf(*level)->saveAll(true);
    }
}

// A new world's chunks are not marked unsaved: the first save writes them
// because it is asked to. One it could not write must still reach the file.
TEST_F(SaveScheduleTest, ANewWorldsChunkThatItsFirstSaveCouldNotWriteIsWrittenLater) {
    for (const FailingWrites& r : failingWrites()) {
        const std::function<void()> mend = r.fail();
        ::testing::internal::CaptureStderr();
        cacheOf(*level)->saveAll(false); // the first save: every chunk
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("could not be saved"), std::string::npos) << r.name;
        int waiting = 0;
        for (int i = 0; i < 256; i++) waiting += level->getChunk(i % 16, i / 16)->unsaved ? 1 : 0;
        EXPECT_EQ(waiting, 256) << r.name << ": every chunk waits for the schedule";
        if (std::filesystem::is_regular_file(file("chunks.dat"))) {
            for (int i = 0; i < 256; i++) EXPECT_FALSE(written(i)) << r.name << ": none of them alone";
        }

        mend();
        ticks(ExternalFileLevelStorage::SAVE_RETRY_INTERVAL); // tried again: all of them
        for (int i = 0; i < 256; i++) {
            EXPECT_TRUE(written(i)) << r.name << ": chunk " << i;
            EXPECT_FALSE(level->getChunk(i % 16, i / 16)->unsaved) << r.name << ": chunk " << i;
        }
    }
}

TEST_F(SaveScheduleTest, NothingHappensBeforeALevelIsPrepared) {
    ExternalFileLevelStorage idle("idle", at("idle"));
    for (int i = 0; i < 1300; i++) idle.tick();
    EXPECT_EQ(idle.getTickCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(at("idle") + "/entities.dat"));
}

} // namespace

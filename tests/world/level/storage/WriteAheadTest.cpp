#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world/level/LightLayer.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/RegionFile.h"
#include "world/support/FileSizeLimit.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/StorageWorld.h"
#include "world/support/TestIds.h"

namespace {

using testworld::FlatStorageTest;

constexpr long long RECORD_SECTORS = (long long)RegionFile::sectorsFor(ChunkRecord::PAYLOAD);

// The record every chunk of the level would be written as now.
std::vector<std::vector<uint8_t>> recordsOf(Level& level) {
    std::vector<std::vector<uint8_t>> out(256);
    for (int i = 0; i < 256; i++) {
        ChunkRecord::write(level.getChunk(i % 16, i / 16), out[(size_t)i]);
    }
    return out;
}

// The records the chunk file of a folder holds (empty where it has none).
std::vector<std::vector<uint8_t>> recordsIn(const std::string& folder) {
    RegionFile region(folder);
    EXPECT_TRUE(region.open());
    std::vector<std::vector<uint8_t>> out(256);
    for (int i = 0; i < 256; i++) {
        if (region.getEntry(i % 16, i / 16) != 0) {
            EXPECT_TRUE(region.readChunk(i % 16, i / 16, out[(size_t)i])) << "chunk " << i;
        }
    }
    return out;
}

// A new world with every chunk made and none waiting to be saved, as the
// level preparation leaves it before its first save.
class WriteAheadTest : public FlatStorageTest {
protected:
    void SetUp() override {
        FlatStorageTest::SetUp();
        storage = openStorage();
        level = openLevel(storage.get());
        loadAllChunks(*level);
        for (int i = 0; i < 256; i++) chunk(i)->clearUpdateMap();
        storage->loadEntities(level.get(), nullptr);
    }

    void TearDown() override {
        level.reset();
        storage.reset();
        FlatStorageTest::TearDown();
    }

    LevelChunk* chunk(int index) { return level->getChunk(index % 16, index / 16); }

    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
};

// Whatever happened to a chunk after its record was written ahead, what a
// save commits is the chunk as it stands then; a record that still holds
// its chunk is committed where it was written, and nothing written ahead is
// committed before a save.
TEST_F(WriteAheadTest, WhatASaveCommitsIsEveryChunkAsItStandsThen) {
    using testworld::STONE;
    struct Row {
        const char* name;
        // What happens to chunks 0 and 1 (both written ahead) and chunk 2
        // (not) after the records were written.
        std::function<void()> change;
        // Whether chunks 0 and 1 keep the records written ahead.
        bool keeps0, keeps1;
    };
    const Row rows[] = {
        {"nothing changes", [] {}, true, true},
        {"a tile of one changes",
         [this] { level->setTile(3, 90, 4, STONE, 3); }, false, true},
        {"only the light of one changes",
         [this] { level->setBrightness(LightLayer::Block, 19, 90, 4, 7); }, true, false},
        {"only a data value of each changes",
         [this] {
             level->setDataNoUpdate(3, 10, 4, 5);
             level->setDataNoUpdate(19, 10, 4, 5);
         },
         false, false},
        {"only the update map of one changes",
         [this] { chunk(0)->updateMap[17] = 4; }, false, true},
        {"one changes and changes back",
         [this] {
             const int id = level->getTile(3, 20, 4);
             level->setTileNoUpdate(3, 20, 4, 0);
             level->setTileNoUpdate(3, 20, 4, id);
             chunk(0)->clearUpdateMap();
         },
         true, true},
        {"the chunk not written ahead changes",
         [this] { level->setTile(35, 90, 4, STONE, 3); }, true, true},
        {"one is written ahead again after a change",
         [this] {
             level->setTile(3, 90, 4, STONE, 3);
             storage->writeAhead(level.get(), chunk(0));
         },
         true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        storage->writeAhead(level.get(), chunk(0));
        storage->writeAhead(level.get(), chunk(1));
        r.change();
        cacheOf(*level)->saveAll(false);
        const auto expected = recordsOf(*level);
        for (int i = 0; i < 256; i++) EXPECT_FALSE(chunk(i)->unsaved) << "chunk " << i;
        EXPECT_EQ(storage->getAheadRecordsKept(), (r.keeps0 ? 1 : 0) + (r.keeps1 ? 1 : 0));
        level.reset();
        storage.reset();
        EXPECT_TRUE(recordsIn(folder) == expected);
    }
}

TEST_F(WriteAheadTest, RecordsWrittenAheadAreCommittedOnlyWithASaveAndCheckedFirst) {
    using testworld::STONE;
    // No save: the records written ahead are never committed.
    for (int i : {0, 1, 2}) storage->writeAhead(level.get(), chunk(i));
    level.reset();
    storage.reset();
    for (const auto& record : recordsIn(folder)) EXPECT_TRUE(record.empty());

    // The scheduled save of one changed chunk commits the records written
    // ahead with it, each as its chunk stands.
    storage = openStorage();
    level = openLevel(storage.get());
    loadAllChunks(*level);
    storage->loadEntities(level.get(), nullptr);
    for (int i = 0; i < 256; i++) chunk(i)->unsaved = false;
    for (int i : {0, 1}) storage->writeAhead(level.get(), chunk(i));
    level->setTile(19, 90, 4, STONE, 3);  // chunk 1, written ahead
    level->setTile(35, 90, 4, STONE, 3);  // chunk 2, not
    for (int t = 0; t < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; t++) storage->tick();
    storage->finishSaving();
    const auto expected = recordsOf(*level);
    EXPECT_FALSE(chunk(0)->unsaved) << "committed as written ahead";
    EXPECT_FALSE(chunk(1)->unsaved);
    EXPECT_FALSE(chunk(2)->unsaved);
    const auto held = recordsIn(folder);
    for (int i : {0, 1, 2}) EXPECT_TRUE(held[(size_t)i] == expected[(size_t)i]) << "chunk " << i;
    EXPECT_TRUE(held[3].empty());

    // Records written ahead that a flush gives up stay out of later saves:
    // a changed chunk is saved as it stands, an unchanged one not at all.
    for (int i : {3, 4}) storage->writeAhead(level.get(), chunk(i));
    storage->flush();
    level->setTile(51, 90, 4, STONE, 3); // chunk 3
    for (int t = 0; t < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; t++) storage->tick();
    storage->finishSaving();
    const auto later = recordsIn(folder);
    EXPECT_TRUE(later[3] == recordsOf(*level)[3]);
    EXPECT_TRUE(later[4].empty()) << "given up";
}

// A record written ahead that never reached the file (the disk was full)
// is found out when it is read back: it is never committed, and a later
// save writes it.
TEST_F(WriteAheadTest, ARecordWrittenAheadThatNeverLandedIsNeverCommitted) {
    {
        // Room for the table and one record.
        testworld::FileSizeLimit full((1 + RECORD_SECTORS) * RegionFile::SECTOR_BYTES);
        ASSERT_TRUE(full.isActive());
        storage->writeAhead(level.get(), chunk(0));
        storage->writeAhead(level.get(), chunk(1));
        ::testing::internal::CaptureStderr();
        cacheOf(*level)->saveAll(false);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("could not be saved"), std::string::npos);
    }
    // The table as the file holds it (opening the file would drop an entry
    // that points past its end): a save that could not be written whole
    // names none of its records, the one that landed neither.
    const auto bytes = testworld::fileBytes(file("chunks.dat"));
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(testworld::le32At(bytes, 0), 0u) << "a record of a failed save is not named";
    EXPECT_EQ(testworld::le32At(bytes, 4), 0u) << "a record that never landed is not named";
    cacheOf(*level)->saveAll(false);
    const auto expected = recordsOf(*level);
    for (int i = 0; i < 256; i++) EXPECT_FALSE(chunk(i)->unsaved) << "chunk " << i;
    level.reset();
    storage.reset();
    EXPECT_TRUE(recordsIn(folder) == expected);
}

// A generated world prepared in the game's own order, each chunk written
// ahead once the preparation is past it, saves exactly the world it made,
// and nearly every record written ahead is kept as written.
TEST(WriteAheadWorldTest, AWorldPreparedInTheGamesOrderSavesWhatItMade) {
    testworld::GeneratorTables tables;
    const std::string folder = std::filesystem::temp_directory_path() /
                               ("cubeshire-write-ahead-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::vector<uint8_t>> expected;
    {
        ExternalFileLevelStorage storage("ahead", folder);
        Level level(&storage, "ahead", LevelSettings(12345, 0), false, 1,
                    new testworld::GeneratorDimension(false));
        ChunkSource* source = level.getChunkSource();
        std::vector<ChunkPos> all;
        for (int cx = 0; cx < 16; cx++) {
            for (int cz = 0; cz < 16; cz++) all.emplace_back(cx, cz);
        }
        source->shapeAhead(all, 4);
        for (size_t i = 0; i < all.size(); i++) {
            level.getTile(16 * all[i].x + 8, 64, 16 * all[i].z + 8);
            while (level.updateLights()) {
            }
            if (i >= (size_t)ChunkSource::WRITE_AHEAD_LAG) {
                const ChunkPos& done = all[i - ChunkSource::WRITE_AHEAD_LAG];
                source->getChunk(done.x, done.z)->clearUpdateMap();
                source->writeAhead(done.x, done.z);
            }
        }
        for (const ChunkPos& p : all) source->getChunk(p.x, p.z)->clearUpdateMap();
        level.setInitialSpawn();
        source->saveAll(false);
        expected = recordsOf(level);
        const int ahead = 256 - ChunkSource::WRITE_AHEAD_LAG;
        EXPECT_GE(storage.getAheadRecordsKept(), ahead - 8) << "of " << ahead << " written ahead";
    }
    EXPECT_TRUE(recordsIn(folder) == expected);
    std::filesystem::remove_all(folder);
}

} // namespace

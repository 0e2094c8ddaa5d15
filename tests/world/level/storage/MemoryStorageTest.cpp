/*
 * Checks what the storage base classes do by themselves, using small recording subclasses, and
 * then the in-memory and bundled storages. A source's selectLevel returns a storage the caller
 * owns; prepareLevel on it gives level data or null, and createChunkStorage gives a chunk storage
 * the caller does not free. The in-memory kind has no level data to return, while the bundled kind
 * makes its data from the level id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/level/storage/BinaryBlob.h"
#include "world/level/storage/BundledLevelStorage.h"
#include "world/level/storage/BundledLevelStorageSource.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/MemoryChunkStorage.h"
#include "world/level/storage/MemoryLevelStorage.h"
#include "world/level/storage/MemoryLevelStorageSource.h"
#include "world/support/StorageWorld.h"

namespace {

// Counts what reaches the two save operations.
class CountingStorage : public LevelStorage {
public:
    LevelData* prepareLevel(Level*) override { return nullptr; }
    ChunkStorage* createChunkStorage(Dimension*) override { return nullptr; }
    // Overriding this form hides the base's one-argument saveLevelData; the using declaration
    // below makes it callable again.
    void saveLevelData(LevelData&, std::vector<Player*>* players) override {
        calls++;
        lastPlayers = players;
    }
    using LevelStorage::saveLevelData;
    void closeAll() override {}
    int calls = 0;
    // Starts as a non-null marker that is never dereferenced, so finding null later proves that
    // the call really passed null.
    std::vector<Player*>* lastPlayers = reinterpret_cast<std::vector<Player*>*>(1);
};

class CountingChunks : public ChunkStorage {
public:
    void save(Level*, LevelChunk* chunk) override { saved.push_back(chunk); }
    std::vector<LevelChunk*> saved;
};

// The short saveLevelData ends up in the full one with a null player list, and saveAll calls save
// once for each chunk. Loading or saving a player in the base reports false.
TEST(StorageInterfaceTest, BaseOperationsKeepNothing) {
    CountingStorage storage;
    LevelData data;
    storage.saveLevelData(data);
    EXPECT_EQ(storage.calls, 1);
    EXPECT_EQ(storage.lastPlayers, nullptr) << "saving without players passes none";
    EXPECT_FALSE(storage.load(static_cast<Player*>(nullptr)));
    EXPECT_FALSE(storage.save(static_cast<Player*>(nullptr)));

    CountingChunks chunks;
    std::vector<LevelChunk*> none;
    chunks.saveAll(nullptr, none);
    EXPECT_TRUE(chunks.saved.empty());
    LevelChunk a(nullptr, 0, 0), b(nullptr, 1, 0);
    // The chunk at x 1 comes before the one at x 0, so sorting by position would be noticed.
    std::vector<LevelChunk*> two{&b, &a};
    chunks.saveAll(nullptr, two);
    EXPECT_EQ(chunks.saved, two) << "in the given order";
    MemoryChunkStorage memory;
    EXPECT_EQ(memory.load(nullptr, 0, 0), nullptr);
}

TEST(StorageInterfaceTest, MemoryWorldsAreNewEveryTime) {
    MemoryLevelStorageSource source;
    EXPECT_EQ(source.getName(), "Memory Storage");
    EXPECT_TRUE(source.isNewLevelIdAcceptable("../anything"));
    EXPECT_EQ(source.getDataTagFor("x"), nullptr);
    EXPECT_FALSE(source.isConvertible("x"));
    EXPECT_FALSE(source.requiresConversion("x"));
    EXPECT_FALSE(source.convertLevel("x", nullptr));
    std::vector<LevelSummary> list;
    source.getLevelList(list);
    EXPECT_TRUE(list.empty());
    // The second round selects the same id again and must still find neither level data nor
    // chunks.
    for (int round = 0; round < 2; round++) {
        std::unique_ptr<LevelStorage> storage(source.selectLevel("w", false));
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->prepareLevel(nullptr), nullptr) << round;
        // Each call replaces the chunk storage held before.
        storage->createChunkStorage(nullptr);
        // The storage keeps ownership, so this pointer is valid only until the next
        // createChunkStorage call or the storage's end.
        ChunkStorage* chunks = storage->createChunkStorage(nullptr);
        ASSERT_NE(dynamic_cast<MemoryChunkStorage*>(chunks), nullptr);
        EXPECT_EQ(chunks->load(nullptr, 1, 1), nullptr);
    }
    MemoryLevelStorage owning(new CountingChunks());
}

class BundledStorageTest : public testworld::FlatStorageTest {};

// The lower-case word "survival" at the start or inside the id gives game type 0 with mobs.
// "Survival" with a capital does not match and falls to creative, as does an id without the word.
TEST_F(BundledStorageTest, TheIdDecidesBetweenSurvivalAndCreative) {
    const std::pair<const char*, bool> rows[] = {
        {"my survival world", true},
        {"survival", true},
        {"creative fun", false},
        {"Survival", false},
    };
    BundledLevelStorageSource source(nullptr);
    EXPECT_EQ(source.getName(), "Bundled Level Storage");
    for (const auto& [id, survival] : rows) {
        std::unique_ptr<LevelStorage> storage(source.selectLevel(id, false));
        auto* bundled = dynamic_cast<BundledLevelStorage*>(storage.get());
        ASSERT_NE(bundled, nullptr) << id;
        EXPECT_EQ(bundled->getLevelId(), id);
        ::testing::internal::CaptureStdout();
        LevelData* data = bundled->prepareLevel(nullptr);
        ::testing::internal::GetCapturedStdout();
        ASSERT_NE(data, nullptr) << id;
        EXPECT_EQ(data->getGameType(), survival ? 0 : 1) << id;
        EXPECT_EQ(data->getSpawnMobs(), survival) << id;
        EXPECT_EQ(data->getSeed(), 0) << id;
        // The bundled storage serves as its own chunk storage. The returned pointer is the same
        // object, so deleting it separately would free the storage twice.
        EXPECT_EQ(bundled->createChunkStorage(nullptr), static_cast<ChunkStorage*>(bundled));
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(bundled->load(nullptr, 0, 0), nullptr);
        EXPECT_EQ(bundled->getChunkData(0, 0), nullptr);
        // One capture spans both chunk calls above, so this passes if at least one of them printed
        // the message.
        EXPECT_NE(::testing::internal::GetCapturedStdout().find("not implemented"),
                  std::string::npos);
        EXPECT_FALSE(bundled->load(static_cast<Player*>(nullptr)));
    }
    BundledLevelStorage storage(nullptr, "x");
    BinaryBlob blob;
    // Allocated with new[] and not deleted in the test, because freeChunkData releases it.
    blob.data = new uint8_t[10];
    blob.size = 10;
    storage.freeChunkData(0, 0, &blob);
    EXPECT_EQ(blob.data, nullptr);
    // A freed blob is marked with -1, which keeps it distinct from a blob of size 0.
    EXPECT_EQ(blob.size, -1);
}

} // namespace

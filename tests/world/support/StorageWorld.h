#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "TempFolderTest.h"
#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"
#include "world/support/TestTiles.h"

namespace testworld {

// Bytes of a file, for golden checks.
inline std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

inline uint32_t le32At(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 |
           (uint32_t)b[at + 3] << 24;
}

inline void putLE32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; i++) out += (char)(uint8_t)(v >> (8 * i));
}

// A world folder in a fresh temporary folder, opened as a level over the
// flat test generator (stone up to y 63 unless the test says otherwise).
class StorageWorldTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        Mth::init();
        gen.groundHeight = 64;
        folder = at("world");
    }

    std::unique_ptr<ExternalFileLevelStorage> openStorage() {
        return std::make_unique<ExternalFileLevelStorage>("world", folder);
    }

    // A level over the storage; the storage must outlive it.
    std::unique_ptr<Level> openLevel(ExternalFileLevelStorage* storage, int seed = 777,
                                     int gameType = 0) {
        return std::make_unique<Level>(storage, "world", LevelSettings(seed, gameType), false, 1,
                                       new TestDimension(&gen));
    }

    static void loadAllChunks(Level& level) {
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) level.getChunk(x, z);
        }
    }

    static ChunkCache* cacheOf(Level& level) {
        return static_cast<ChunkCache*>(level.getChunkSource());
    }

    std::string file(const std::string& name) const { return folder + "/" + name; }
    bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }

    GeneratorLog gen;
    std::string folder;
};

// The same over the handful of test tiles.
class FlatStorageTest : public StorageWorldTest {
protected:
    TestTiles tiles;
};

// The same over the game's own tiles, items and tile entities.
class RealStorageTest : public StorageWorldTest {
protected:
    static void SetUpTestSuite() { RealRegistry::build(); }
    static void TearDownTestSuite() { RealRegistry::tearDown(); }
};

} // namespace testworld

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TempFolderTest.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::GeneratorTables;
using testworld::putLE32;

// A generated world with its animals, saved whole into a world folder, from
// which chunk records are then lost.
class LostChunkRecordsTest : public TempFolderTest {
protected:
    static void SetUpTestSuite() { tables = new GeneratorTables(); }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }

    void SetUp() override {
        TempFolderTest::SetUp();
        folder = at("world");
    }

    struct World {
        std::unique_ptr<ExternalFileLevelStorage> storage;
        std::unique_ptr<Level> level;
        ~World() {
            level.reset();
            storage.reset();
        }
    };

    // Opens the folder as the level preparation does: every chunk read or
    // made (and decorated), then a new world is saved whole and an old one
    // gets its entities.
    std::unique_ptr<World> open() {
        auto w = std::make_unique<World>();
        w->storage = std::make_unique<ExternalFileLevelStorage>("world", folder);
        w->level = std::make_unique<Level>(w->storage.get(), "world", LevelSettings(SEED, 0), false, 1,
                                           new testworld::GeneratorDimension(true));
        const bool fresh = w->level->isNew;
        w->level->setUpdateLights(false);
        for (int i = 0; i < 256; i++) w->level->getChunk(i / 16, i % 16);
        w->level->setUpdateLights(true);
        if (fresh) {
            static_cast<ChunkCache*>(w->level->getChunkSource())->saveAll(false);
            w->level->saveGame();
        } else {
            w->level->loadEntities();
        }
        return w;
    }

    // Where the level's live entities stand, sorted.
    static std::vector<std::tuple<int, int, int>> standing(Level& level) {
        std::vector<std::tuple<int, int, int>> out;
        for (Entity* e : level.getAllEntities()) {
            if (e->removed) continue;
            out.emplace_back((int)std::floor(e->x * 16), (int)std::floor(e->y * 16),
                             (int)std::floor(e->z * 16));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Clears the table entries of the given chunks in chunks.dat.
    void loseRecords(const std::vector<std::pair<int, int>>& chunks) {
        const std::string path = folder + "/chunks.dat";
        std::string bytes = readFile(path);
        std::string zero;
        putLE32(zero, 0);
        for (const auto& [x, z] : chunks) bytes.replace((size_t)(x + z * 32) * 4, 4, zero);
        writeFile(path, bytes);
    }

    static constexpr long long SEED = 12345;
    static GeneratorTables* tables;
    std::string folder;
};

GeneratorTables* LostChunkRecordsTest::tables = nullptr;

TEST_F(LostChunkRecordsTest, AnimalsOfChunksMadeAgainAreNotDoubled) {
    std::vector<std::tuple<int, int, int>> saved;
    std::vector<std::pair<int, int>> herdChunks;
    {
        auto world = open();
        saved = standing(*world->level);
        // A chunk's decoration places its herds in the 16 x 16 columns
        // from its middle to its +x+z neighbour's middle.
        for (Entity* e : world->level->getAllEntities()) {
            herdChunks.emplace_back((int)std::floor((e->x - 8) / 16), (int)std::floor((e->z - 8) / 16));
        }
    }
    ASSERT_GE(saved.size(), 10u) << "the generated world has herds";
    ASSERT_FALSE(herdChunks.empty());
    std::vector<std::pair<int, int>> every;
    for (int i = 0; i < 256; i++) every.emplace_back(i % 16, i / 16);

    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> lost;
    };
    const Row rows[] = {
        {"the chunks that placed the herds", herdChunks},
        {"every chunk", every},
    };
    const std::string pristine = readFile(folder + "/chunks.dat");
    for (const Row& r : rows) {
        writeFile(folder + "/chunks.dat", pristine);
        loseRecords(r.lost);
        auto world = open();
        // The chunks were made again (and placed fresh herds), yet the
        // world holds the saved animals once, where they stood.
        EXPECT_EQ(standing(*world->level), saved) << r.name;
        // What the world saves next holds them once too.
        world->level->saveGame();
        world.reset();
        writeFile(folder + "/chunks.dat", pristine);
        auto again = open();
        EXPECT_EQ(standing(*again->level), saved) << r.name << ", saved again";
    }
}

} // namespace

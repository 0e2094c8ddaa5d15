#pragma once

// A small world for the world tests: a flat generator, an in-memory storage,
// a dimension that hands out that generator, recording listeners and tiles,
// and a registry of a few tiles that is cleared again after each test.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace testworld {

using Log = std::vector<std::string>;

inline std::string pos(int x, int y, int z) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
}

// Tile ids used by the tests.
enum : int {
    STONE = 1,
    GLASS = 20,
    LEAVES = 18,
    TALLGRASS = 31,
    FIRE = 51,
    FARMLAND = 60,
    SLAB = 44,
    TOPSNOW = 78,
    BEDROCK = 95,
    CHEST = 54,
    RECORDER = 200,
    NO_TILE = 201, // an id without a tile object
};

// A tile that writes its hooks into a shared log.
class RecordingTile : public Tile {
public:
    RecordingTile(int id, const Material* m, Log* log) : Tile(id, m), log(log) {}

    void neighborChanged(Level*, int x, int y, int z, int sx, int sy, int sz, int id) override {
        if (log) log->push_back("neighbor " + pos(x, y, z) + " from " + pos(sx, sy, sz) + " id " +
                                std::to_string(id));
    }
    void onPlace(Level*, int x, int y, int z) override {
        if (log) log->push_back("place " + std::to_string(this->id) + " " + pos(x, y, z));
    }
    void onRemove(Level*, int x, int y, int z) override {
        if (log) log->push_back("remove " + std::to_string(this->id) + " " + pos(x, y, z));
    }

    Log* log;
};

// A tile without collision, like tall grass.
class NoBoxTile : public Tile {
public:
    using Tile::Tile;
    AABB* getAABB(Level*, int, int, int) override { return nullptr; }
    bool isSolidRender() override { return false; }
};

// Registers a handful of tiles and clears every per-id table afterwards.
class TestTiles {
public:
    explicit TestTiles(Log* log = nullptr) {
        Material::initMaterials();
        clearTables();
        add(std::make_unique<RecordingTile>(STONE, Material::stone, log));
        add(std::make_unique<RecordingTile>(RECORDER, Material::stone, log));
        Tile* glass = add(std::make_unique<NoBoxTile>(GLASS, Material::glass));
        glass->setLightBlock(0);
        add(std::make_unique<NoBoxTile>(LEAVES, Material::leaves))->setLightBlock(1);
        add(std::make_unique<NoBoxTile>(TALLGRASS, Material::replaceable_plant));
        Tile::fire = add(std::make_unique<NoBoxTile>(FIRE, Material::fire));
        Tile::topSnow = add(std::make_unique<NoBoxTile>(TOPSNOW, Material::topSnow));
        Tile::invisible_bedrock = add(std::make_unique<Tile>(BEDROCK, Material::stone));
        Tile* slab = add(std::make_unique<Tile>(SLAB, Material::stone));
        slab->setShape(0, 0, 0, 1, 0.5f, 1);
        slab->setLightBlock(0);
        Tile::stoneSlabHalf = slab;
        Tile::farmland = add(std::make_unique<Tile>(FARMLAND, Material::dirt));
    }
    ~TestTiles() {
        owned.clear();
        clearTables();
    }

    Tile* add(std::unique_ptr<Tile> t) {
        Tile* raw = t.get();
        raw->init();
        owned.push_back(std::move(t));
        return raw;
    }

    static void clearTables() {
        for (int i = 0; i < Tile::NUM_TILES; i++) {
            Tile::tiles[i] = nullptr;
            Tile::lightBlock[i] = 0;
            Tile::lightEmission[i] = 0;
            Tile::solid[i] = false;
            Tile::translucent[i] = false;
            Tile::shouldTick[i] = false;
            Tile::isEntityTile[i] = false;
        }
        Tile::invisible_bedrock = Tile::fire = Tile::topSnow = Tile::farmland = nullptr;
        Tile::stoneSlabHalf = Tile::woodSlabHalf = nullptr;
        Tile::info_updateGame1 = Tile::info_updateGame2 = nullptr;
    }

    std::vector<std::unique_ptr<Tile>> owned;
};

// What the generator saw while it decorated.
struct GeneratorLog {
    std::vector<std::pair<int, int>> decorated;
    std::vector<bool> clientSideWhileDecorating;
    int made = 0;
    int ticks = 0;
    bool tickAnswer = false;
    int groundHeight = 0; // stone below this height
    bool placeWhileDecorating = false;
};

// A flat terrain generator over block arrays it hands to its caller.
class TestGenerator : public ChunkSource {
public:
    TestGenerator(Level* level, GeneratorLog* log) : level(level), log(log) {}

    bool hasChunk(int, int) override { return true; }
    LevelChunk* getChunk(int x, int z) override {
        log->made++;
        auto* blocks = new uint8_t[LevelChunk::CELLS]();
        for (int lx = 0; lx < 16; lx++) {
            for (int lz = 0; lz < 16; lz++) {
                for (int y = 0; y < log->groundHeight; y++) {
                    blocks[LevelChunk::cellIndex(lx, y, lz)] = STONE;
                }
            }
        }
        auto* c = new LevelChunk(level, blocks, x, z);
        c->recalcHeightmap();
        return c;
    }
    LevelChunk* create(int x, int z) override { return getChunk(x, z); }
    void postProcess(ChunkSource*, int x, int z) override {
        log->decorated.emplace_back(x, z);
        log->clientSideWhileDecorating.push_back(level->isClientSide);
        if (log->placeWhileDecorating) level->setTile(x * 16 + 3, 100, z * 16 + 3, STONE, 3);
    }
    bool tick() override {
        log->ticks++;
        return log->tickAnswer;
    }
    bool shouldSave() override { return true; }
    std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory&, int, int, int) override {
        return {Biome::MobSpawnerData(10, 12, 1, 4)};
    }
    std::string gatherStats() override { return "test"; }

    Level* level;
    GeneratorLog* log;
};

class TestDimension : public Dimension {
public:
    explicit TestDimension(GeneratorLog* log) : log(log) {}
    std::unique_ptr<ChunkSource> createRandomLevelSource() override {
        return std::make_unique<TestGenerator>(level, log);
    }
    GeneratorLog* log;
};

// Chunks "in the world file" and what was saved.
class TestChunkStorage : public ChunkStorage {
public:
    LevelChunk* load(Level* level, int x, int z) override {
        if (stored.count({x, z}) == 0) return nullptr;
        auto* c = new LevelChunk(level, new uint8_t[LevelChunk::CELLS](), x, z);
        c->terrainPopulated = true;
        c->fromStorage = true;
        c->recalcHeightmap();
        return c;
    }
    void saveAll(Level*, std::vector<LevelChunk*>& chunks) override {
        saved.clear();
        for (LevelChunk* c : chunks) saved.emplace_back(c->x, c->z);
    }
    void tick() override { ticks++; }

    std::set<std::pair<int, int>> stored;
    std::vector<std::pair<int, int>> saved;
    int ticks = 0;
};

class TestLevelStorage : public LevelStorage {
public:
    std::unique_ptr<LevelData> prepareLevel(Level*) override {
        return storedData ? std::make_unique<LevelData>(*storedData) : nullptr;
    }
    ChunkStorage* createChunkStorage(Dimension*) override { return &chunks; }
    void saveLevelData(LevelData&, std::vector<Player*>*) override {}
    void saveGame(Level*) override {}
    void save(Player*) override {}
    void loadEntities(Level*, LevelChunk*) override {}

    TestChunkStorage chunks;
    std::unique_ptr<LevelData> storedData;
};

// Records the listener calls the tests look at.
class RecordingListener : public LevelListener {
public:
    explicit RecordingListener(Log* log, std::string name = "listener")
        : log(log), name(std::move(name)) {}

    void tileChanged(int x, int y, int z) override {
        log->push_back(name + " tileChanged " + pos(x, y, z));
    }
    void setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) override {
        log->push_back(name + " dirty " + pos(x0, y0, z0) + " " + pos(x1, y1, z1));
    }
    void playSound(const std::string& sound, float, float, float, float, float) override {
        log->push_back(name + " sound " + sound);
    }
    void entityAdded(Entity*) override { log->push_back(name + " entityAdded"); }
    void tileEntityChanged(int x, int y, int z, TileEntity*) override {
        log->push_back(name + " tileEntityChanged " + pos(x, y, z));
    }

    Log* log;
    std::string name;
};

// A level over the test generator and storage.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() { Mth::init(); }

    std::unique_ptr<Level> makeLevel(bool clientSide = false, long long seed = 12345) {
        return std::make_unique<Level>(&storage, "test", LevelSettings(seed, 0), clientSide, 1,
                                       new TestDimension(&gen));
    }

    // Only the listener and neighbour lines, in order.
    Log calls() const { return log; }

    Log log;
    TestTiles tiles{&log};
    GeneratorLog gen;
    TestLevelStorage storage;
};

} // namespace testworld

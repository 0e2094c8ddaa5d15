#pragma once

#include <iostream>
#include <memory>
#include <vector>

#include "math/Mth.h"
#include "world/entity/MobCategory.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/LevelSettings.h"
#include "world/material/Material.h"
#include "world/support/GeneratorDimension.h"
#include "world/item/Item.h"
#include "world/support/TestAtlas.h"
#include "world/tile/HeavyTile.h"
#include "world/support/GenerationStorage.h"
#include "world/tile/Tile.h"

namespace testworld {

// The tile registry, the biome table and the mob categories, as the
// start-up builds them before a world is generated; all undone on
// destruction, named statics included.
class GeneratorTables {
public:
    GeneratorTables() : atlas({"stone"}) {
        Mth::init();
        Material::initMaterials();
        Item::teardownItems();
        std::streambuf* quiet = std::cout.rdbuf(nullptr);
        Tile::initTiles(atlas.atlas);
        std::cout.rdbuf(quiet);
        Biome::initBiomes();
        MobCategory::initMobCategories();
    }
    ~GeneratorTables() {
        Biome::teardownBiomes();
        Item::teardownItems();
        Tile::teardownTiles();
        HeavyTile::instaFall = false;
    }
    GeneratorTables(const GeneratorTables&) = delete;
    GeneratorTables& operator=(const GeneratorTables&) = delete;

    TestAtlas atlas;
};

// One generated world: a level over storage without stored chunks, so the
// chunk cache makes every chunk with the terrain generator.
class GeneratedLevel {
public:
    explicit GeneratedLevel(long long seed, bool spawnMobs = false)
        : level(std::make_unique<Level>(&storage, "gen", LevelSettings(seed, 0), false, 1,
                                        new GeneratorDimension(spawnMobs))) {}

    // Asks for every chunk in the given order; the cache decorates each
    // once its neighbours exist.
    void force(const std::vector<int>& order) {
        for (int i : order) level->getChunk(i >> 4, i & 15);
    }
    void forceAll() {
        for (int i = 0; i < 256; i++) level->getChunk(i >> 4, i & 15);
    }
    void settleLight() {
        while (level->updateLights()) {
        }
    }
    // The feet height over the column's top tile, or -1 over a liquid or
    // an empty column: where a walker can be stood on dry ground.
    int dryFeetHeight(int x, int z) {
        for (int y = Level::MAX_Y; y > 0; y--) {
            const int id = level->getTile(x, y, z);
            if (id == 0) continue;
            return Tile::tiles[id]->material->isLiquid() ? -1 : y + 1;
        }
        return -1;
    }

    GenerationStorage storage;
    std::unique_ptr<Level> level;
};

// The tables and one world with every chunk generated and its light left
// unsettled, made once for a suite that only reads and walks it.
class SuiteWorld {
public:
    explicit SuiteWorld(long long seed) : world(seed) {
        world.level->setUpdateLights(false);
        world.forceAll();
    }

    GeneratorTables tables; // before the world: its tiles must exist first
    GeneratedLevel world;
};

} // namespace testworld

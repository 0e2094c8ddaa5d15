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
        for (Item*& item : Item::items) item = nullptr;
        std::streambuf* quiet = std::cout.rdbuf(nullptr);
        Tile::initTiles(atlas.atlas);
        std::cout.rdbuf(quiet);
        Biome::initBiomes();
        MobCategory::initMobCategories();
    }
    ~GeneratorTables() {
        Biome::teardownBiomes();
        for (Item*& item : Item::items) {
            delete item;
            item = nullptr;
        }
        Tile::teardownTiles();
        for (int i = 0; i < Tile::NUM_TILES; i++) {
            Tile::lightBlock[i] = 0;
            Tile::lightEmission[i] = 0;
            Tile::solid[i] = false;
            Tile::translucent[i] = false;
            Tile::shouldTick[i] = false;
            Tile::isEntityTile[i] = false;
        }
        Tile** const statics[] = {
            &Tile::rock, &Tile::grass, &Tile::dirt, &Tile::stoneBrick, &Tile::wood, &Tile::sapling,
            &Tile::unbreakable, &Tile::water, &Tile::calmWater, &Tile::lava, &Tile::calmLava,
            &Tile::sand, &Tile::gravel, &Tile::goldOre, &Tile::ironOre, &Tile::coalOre,
            &Tile::treeTrunk, &Tile::leaves, &Tile::sponge, &Tile::glass, &Tile::lapisOre,
            &Tile::lapisBlock, &Tile::sandStone, &Tile::bed, &Tile::goldenRail, &Tile::web,
            &Tile::tallgrass, &Tile::deadBush, &Tile::cloth, &Tile::flower, &Tile::rose,
            &Tile::mushroom1, &Tile::mushroom2, &Tile::goldBlock, &Tile::ironBlock, &Tile::stoneSlab,
            &Tile::stoneSlabHalf, &Tile::redBrick, &Tile::tnt, &Tile::bookshelf, &Tile::mossStone,
            &Tile::obsidian, &Tile::torch, &Tile::fire, &Tile::stairs_wood, &Tile::chest,
            &Tile::emeraldOre, &Tile::emeraldBlock, &Tile::workBench, &Tile::crops, &Tile::farmland,
            &Tile::furnace, &Tile::furnace_lit, &Tile::sign, &Tile::door_wood, &Tile::ladder,
            &Tile::rail, &Tile::stairs_stone, &Tile::wallSign, &Tile::door_iron, &Tile::redStoneOre,
            &Tile::redStoneOre_lit, &Tile::topSnow, &Tile::ice, &Tile::snow, &Tile::cactus,
            &Tile::clay, &Tile::reeds, &Tile::fence, &Tile::pumpkin, &Tile::netherrack,
            &Tile::lightGem, &Tile::litPumpkin, &Tile::cake, &Tile::invisible_bedrock, &Tile::trapdoor,
            &Tile::stoneBrickSmooth, &Tile::ironFence, &Tile::thinGlass, &Tile::melon,
            &Tile::pumpkinStem, &Tile::melonStem, &Tile::fenceGate, &Tile::stairs_brick,
            &Tile::stairs_stoneBrickSmooth, &Tile::netherBrick, &Tile::stairs_netherBricks,
            &Tile::activatorRail, &Tile::stairs_sandStone, &Tile::woodStairsDark,
            &Tile::woodStairsBirch, &Tile::woodStairsJungle, &Tile::cobbleWall, &Tile::carrots,
            &Tile::potatoes, &Tile::quartzBlock, &Tile::stairs_quartz, &Tile::woodSlab,
            &Tile::woodSlabHalf, &Tile::hayBlock, &Tile::woolCarpet, &Tile::coalBlock, &Tile::beetroot,
            &Tile::stonecutterBench, &Tile::glowingObsidian, &Tile::netherReactor,
            &Tile::info_updateGame1, &Tile::info_updateGame2, &Tile::info_reserved6};
                for (Tile** s : statics) *s = nullptr;
        Tile::_terrainTextureAtlas.reset();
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

    GenerationStorage storage;
    std::unique_ptr<Level> level;
};

} // namespace testworld

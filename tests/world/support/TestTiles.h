/*
 * Fills the static tile tables with a small set of tiles and empties them again on destruction.
 * The constructor prepares the materials, wipes the tables, then passes its tiles through add,
 * which initialises them and keeps them in owned. As the tables are static, two live objects would
 * disturb each other: building or destroying one clears the entries of the other.
 */
#pragma once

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
#include "world/support/TestIds.h"
#include "world/support/RecordingTile.h"
#include "world/support/NoBoxTile.h"
#include "world/support/RecordingLiquidTile.h"

namespace testworld {

// Registers a handful of tiles and clears every per-id table afterwards.
class TestTiles {
public:
    explicit TestTiles(Log* log = nullptr) {
        // The tiles below are built from the Material pointers, so the materials must exist first.
        Material::initMaterials();
        clearTables();
        add(std::make_unique<RecordingTile>(STONE, Material::stone, log));
        add(std::make_unique<RecordingTile>(RECORDER, Material::stone, log));
        Tile* glass = add(std::make_unique<NoBoxTile>(GLASS, Material::glass));
        glass->setLightBlock(0);
        add(std::make_unique<NoBoxTile>(LEAVES, Material::leaves))->setLightBlock(1);
        add(std::make_unique<NoBoxTile>(TALLGRASS, Material::replaceable_plant))->replaceable = true;
        // The named statics have to point at the same objects that were added under these ids.
        Tile::fire = add(std::make_unique<NoBoxTile>(FIRE, Material::fire));
        Tile::topSnow = add(std::make_unique<NoBoxTile>(TOPSNOW, Material::topSnow));
        Tile::invisible_bedrock = add(std::make_unique<Tile>(BEDROCK, Material::stone));
        Tile* slab = add(std::make_unique<Tile>(SLAB, Material::stone));
        // Fills the lower half of its cell, y 0 to 0.5.
        slab->setShape(0, 0, 0, 1, 0.5f, 1);
        slab->setLightBlock(0);
        Tile::stoneSlabHalf = slab;
        Tile::farmland = add(std::make_unique<Tile>(FARMLAND, Material::dirt));
        // 0.9375 of the full 15 is 14.06, in line with the light of 14 noted beside TORCH.
        add(std::make_unique<NoBoxTile>(TORCH, Material::decoration))->setLightEmission(0.9375f);
        add(std::make_unique<RecordingTile>(TICKER, Material::stone, log))->setTicking(true);
        add(std::make_unique<RecordingLiquidTile>(WATER, Material::water, log));
    }
    ~TestTiles() {
        // The tables hold raw pointers to the tiles destroyed here; clearing them straight
        // afterwards leaves none dangling.
        owned.clear();
        clearTables();
    }

    Tile* add(std::unique_ptr<Tile> t) {
        // Taken before the move below, which leaves t empty.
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
            Tile::translucent[i] = i == 0; // light passes the empty cell
            Tile::shouldTick[i] = false;
            Tile::isEntityTile[i] = false;
        }
        Tile::invisible_bedrock = Tile::fire = Tile::topSnow = Tile::farmland = nullptr;
        Tile::stoneSlabHalf = Tile::woodSlabHalf = nullptr;
        Tile::info_updateGame1 = Tile::info_updateGame2 = nullptr;
    }

    std::vector<std::unique_ptr<Tile>> owned;
};

} // namespace testworld

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/NaturalTiles.h"
#include "world/support/TestDimension.h"
#include "world/support/TestLevelStorage.h"

namespace testworld {

// A player whose selected stack the test chooses.
class HandPlayer : public Player {
public:
    ItemInstance* getSelectedItem() override { return held.get(); }
    void hold(const ItemInstance& stack) { held = std::make_unique<ItemInstance>(stack); }
    std::unique_ptr<ItemInstance> held;
};

// One dropped stack: item id, aux value.
struct Drop {
    int id;
    int aux;
    bool operator==(const Drop& o) const { return id == o.id && aux == o.aux; }
};

// A small flat world of the natural tiles: stone up to `ground` (the floor
// top is ground - 1), chunks 0..3 x 0..3 loaded and lit.
class NaturalWorld : public ::testing::Test {
protected:
    static constexpr int GROUND = 64;

    NaturalWorld() { Mth::init(); }

    void makeLevel(int gameType = 0, bool clientSide = false, long long seed = 12345) {
        gen.groundHeight = GROUND;
        level = std::make_unique<Level>(&storage, "test", LevelSettings(seed, gameType),
                                        clientSide, 1, new TestDimension(&gen));
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz);
        }
        settleLight();
    }

    void SetUp() override { makeLevel(); }

    void settleLight() {
        for (int i = 0; i < 100000 && level->updateLights(); i++) {
        }
    }

    // Runs scheduled ticks and falling entities until nothing is pending;
    // answers the number of ticks it took (maxTicks when it never settled).
    int runUntilQuiet(int maxTicks = 20000) {
        for (int t = 0; t < maxTicks; t++) {
            if (level->getPendingTickCount() == 0 && !anyFalling()) return t;
            level->setTime(level->getTime() + 1);
            level->tickPendingTicks(false);
            tickFalling();
        }
        return maxTicks;
    }

    bool anyFalling() {
        for (Entity* e : level->entities) {
            if (dynamic_cast<FallingTile*>(e) != nullptr && !e->removed) return true;
        }
        return false;
    }

    void tickFalling() {
        const std::vector<Entity*> copy = level->entities;
        for (Entity* e : copy) {
            if (auto* f = dynamic_cast<FallingTile*>(e)) f->tick();
        }
    }

    // The stacks dropped so far, in order; the item entities stay.
    std::vector<Drop> drops() {
        std::vector<Drop> out;
        for (Entity* e : level->entities) {
            auto* item = dynamic_cast<ItemEntity*>(e);
            if (item == nullptr || item->removed) continue;
            for (int i = 0; i < std::max(1, item->item.count); i++) {
                out.push_back({item->item.getId(), item->item.getAuxValue()});
            }
        }
        return out;
    }

    int countDrops(int id) {
        int n = 0;
        for (const Drop& d : drops()) n += d.id == id ? 1 : 0;
        return n;
    }

    void clearDrops() {
        for (Entity* e : std::vector<Entity*>(level->entities)) {
            if (dynamic_cast<ItemEntity*>(e) != nullptr) level->removeEntity(e);
        }
    }

    // Fills a box with one tile (no neighbour updates).
    void fill(int x0, int y0, int z0, int x1, int y1, int z1, int id, int data = 0) {
        for (int x = x0; x <= x1; x++) {
            for (int y = y0; y <= y1; y++) {
                for (int z = z0; z <= z1; z++) level->setTileAndDataNoUpdate(x, y, z, id, data);
            }
        }
    }

    // A hollow stone shell with the given outer corners; the inside is
    // emptied and dark once the light settles.
    void shell(int x0, int y0, int z0, int x1, int y1, int z1) {
        for (int x = x0; x <= x1; x++) {
            for (int y = y0; y <= y1; y++) {
                for (int z = z0; z <= z1; z++) {
                    const bool wall = x == x0 || x == x1 || y == y0 || y == y1 || z == z0 || z == z1;
                    level->setTile(x, y, z, wall ? Tile::rock->id : 0, 3);
                }
            }
        }
        settleLight();
    }

    // Sets a tile with all updates and lets the light settle.
    void put(int x, int y, int z, Tile* tile, int data = 0) {
        level->setTileAndData(x, y, z, tile != nullptr ? tile->id : 0, data, 3);
        settleLight();
    }

    // Calls the tile's random tick n times at the position (while it is
    // still there).
    void randomTicks(int x, int y, int z, int n) {
        for (int i = 0; i < n; i++) {
            const int id = level->getTile(x, y, z);
            if (id <= 0 || Tile::tiles[id] == nullptr) return;
            Tile::tiles[id]->tick(level.get(), x, y, z, &level->random);
        }
    }

    NaturalTiles tiles;
    GeneratorLog gen;
    TestLevelStorage storage;
    std::unique_ptr<Level> level;
};

} // namespace testworld

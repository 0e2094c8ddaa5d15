/*
 * Gives tile renderer tests a tiny world in memory and an open batch to draw into. A test places
 * tiles and light, then calls the renderer, which reads the world through the LevelSource
 * interface and writes to the shared tesselator; the vertices are copied out from there. The
 * registries are built once per suite, the batch is begun anew for each test.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "client/renderer/Tesselator.h"
#include "client/renderer/support/BatchVertices.h"
#include "client/renderer/tile/TileRenderer.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/support/RealRegistry.h"
#include "world/tile/Tile.h"

namespace tilerender {

// A few cells of world in memory: tile ids, data and brightness by
// position; everything unset is air at full light.
class CellWorld : public LevelSource {
public:
    void set(int x, int y, int z, Tile* tile, int data = 0) {
        cells[{x, y, z}] = {tile != nullptr ? tile->id : 0, data};
    }
    // Takes a bare id, so a test can place one that no tile is registered for; isEmptyTile then
    // reports the cell as empty although getTile returns the id.
    void setId(int x, int y, int z, int id, int data = 0) { cells[{x, y, z}] = {id, data}; }
    void light(int x, int y, int z, float b) { brightness[{x, y, z}] = b; }

    int getTile(int x, int y, int z) override {
        auto it = cells.find({x, y, z});
        return it == cells.end() ? 0 : it->second.first;
    }
    bool isEmptyTile(int x, int y, int z) override { return tileAt(x, y, z) == nullptr; }
    // Light is kept apart from the tiles: placing an opaque tile does not darken its cell.
    float getBrightness(int x, int y, int z) override {
        auto it = brightness.find({x, y, z});
        return it == brightness.end() ? 1.0f : it->second;
    }
    int getData(int x, int y, int z) override {
        auto it = cells.find({x, y, z});
        return it == cells.end() ? 0 : it->second.second;
    }
    const Material* getMaterial(int x, int y, int z) override {
        Tile* t = tileAt(x, y, z);
        return t != nullptr ? t->material : Material::air;
    }
    bool isSolidRenderTile(int x, int y, int z) override {
        Tile* t = tileAt(x, y, z);
        return t != nullptr && t->isSolidRender();
    }
    bool isSolidBlockingTile(int x, int y, int z) override {
        Tile* t = tileAt(x, y, z);
        return t != nullptr && t->material->isSolidBlocking() && t->isCubeShaped();
    }
    Biome* getBiome(int, int) override { return nullptr; }

private:
    // The mask keeps the index within 0 to 255, so id 256 reads slot 0 and -1 reads slot 255.
    Tile* tileAt(int x, int y, int z) { return Tile::tiles[getTile(x, y, z) & 255]; }
    using Key = std::tuple<int, int, int>;
    std::map<Key, std::pair<int, int>> cells;
    std::map<Key, float> brightness;
};

using batchread::Vertex;

// The game's registries, a small world and an open quad batch on the shared
// tesselator; tests read back the vertices the renderer left in it.
class TileRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        Tesselator::instance.offset(0, 0, 0);
        Tesselator::instance.begin(0);
    }
    void TearDown() override {
        Tesselator::instance.cancel();
        // The tesselator outlives the test, so an offset left in it would carry over to the next
        // user.
        Tesselator::instance.offset(0, 0, 0);
    }

    std::vector<Vertex> vertices() const {
        return batchread::vertices();
    }
    // Drops what the batch holds so far.
    void restart() {
        Tesselator::instance.cancel();
        Tesselator::instance.begin(0);
    }

    // Declared before the renderer, which is given its address, so that it is built first and
    // destroyed last.
    CellWorld world;
    TileRenderer renderer{&world};
};

} // namespace tilerender

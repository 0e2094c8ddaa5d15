#pragma once

#include <string>
#include <vector>

#include "world/entity/Entity.h"
#include "world/entity/pathfinder/Path.h"
#include "world/support/RealLevel.h"

namespace testworld {

// An entity (or mob) of a chosen size whose water and lava answers the
// test sets.
template <typename Base>
class Standing : public Base {
public:
    using Base::Base;
    bool isInWater() override { return inWater; }
    bool isInLava() override { return inLava; }

    // Puts the feet at `feet` and the box around (px, pz).
    void place(float px, float feet, float pz) {
        this->x = px;
        this->y = feet;
        this->z = pz;
        this->box = AABB(px - this->boxWidth * 0.5f, feet, pz - this->boxWidth * 0.5f, px + this->boxWidth * 0.5f,
                         feet + this->boxHeight, pz + this->boxWidth * 0.5f);
    }
    // Stands in the middle of the tile column with its feet at y.
    void standAt(int tx, int ty, int tz) { place((float)tx + 0.5f, (float)ty, (float)tz + 0.5f); }

    bool inWater = false;
    bool inLava = false;
};
using TestMover = Standing<Entity>;

// The real tiles over a level of stone up to y 63 (feet stand at 64), with
// helpers that build obstacles and read paths back as text.
class PathWorldTest : public RealLevelTest {
protected:
    static constexpr int FEET = GROUND; // the first air layer

    void SetUp() override {
        RealLevelTest::SetUp();
        loadChunks();
    }

    // A fresh flat level, for tables whose rows build different worlds.
    void resetWorld() {
        level = makeLevel(false);
        loadChunks();
    }
    void loadChunks() {
        for (int cx = 0; cx < 6; cx++) {
            for (int cz = 0; cz < 6; cz++) level->getChunk(cx, cz);
        }
    }

    void put(int x, int y, int z, Tile* tile, int data = 0) {
        level->setTileAndDataNoUpdate(x, y, z, tile != nullptr ? tile->id : 0, data);
    }
    // Fills the box (inclusive corners) with the tile.
    void fill(int x0, int y0, int z0, int x1, int y1, int z1, Tile* tile, int data = 0) {
        for (int x = x0; x <= x1; x++) {
            for (int y = y0; y <= y1; y++) {
                for (int z = z0; z <= z1; z++) put(x, y, z, tile, data);
            }
        }
    }
    // A wooden door, lower and upper half, at feet height.
    void door(int x, int z) {
        put(x, FEET, z, Tile::door_wood, 0);
        put(x, FEET + 1, z, Tile::door_wood, 8);
    }

    // "x,y,z x,y,z ..." over the counted nodes of the path.
    static std::string nodes(const Path* path) {
        if (path == nullptr) return "null";
        std::string out;
        for (int i = 0; i < path->getSize(); i++) {
            const Node* n = path->get(i);
            if (!out.empty()) out += " ";
            out += std::to_string(n->x) + "," + std::to_string(n->y) + "," + std::to_string(n->z);
        }
        return out;
    }
    // "x,y,z" of the last counted node, or "null" for no path.
    static std::string end(const Path* path) {
        if (path == nullptr) return "null";
        const Node* n = path->last();
        return n == nullptr ? "empty"
                            : std::to_string(n->x) + "," + std::to_string(n->y) + "," +
                                  std::to_string(n->z);
    }
};

} // namespace testworld

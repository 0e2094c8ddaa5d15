/*
 * Declares a tile that acts on entities from inside its cell instead of blocking them at its edge.
 */
#pragma once

#include <string>

#include "world/tile/Tile.h"

// A cobweb: no collision, slows whatever enters it, drops string.
class WebTile : public Tile {
public:
    WebTile(int id, const std::string& texture, const Material* material);

    bool isCubeShaped() override;
    int getRenderShape() override;
    // Returns null; with a solid box, entities could not get inside.
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    int getResource(int data, Random* random) override;
    int getRenderLayer() override;
    void entityInside(Level* level, int x, int y, int z, Entity* entity) override;
};

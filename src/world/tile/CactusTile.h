/*
 * Cactus tile with separate boxes for collision and for the tile itself, and one survival rule
 * shared by placement and neighbour changes.
 */
#pragma once

#include "world/tile/Tile.h"

// Cactus: grows on sand up to three high, hurts what touches it, breaks
// beside anything solid. Data: the growth counter 0..10.
class CactusTile : public Tile {
public:
    explicit CactusTile(int id);

    bool isCubeShaped() override;
    bool isSolidRender() override;
    int getRenderShape() override;
    int getRenderLayer() override;
    using Tile::getTexture;
    using Tile::mayPlace;
    const TextureUVCoordinateSet& getTexture(int face) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    AABB getTileAABB(Level* level, int x, int y, int z) override;
    void entityInside(Level* level, int x, int y, int z, Entity* entity) override;
    bool canSurvive(Level* level, int x, int y, int z) override;
    // Adds canSurvive to the base test, so a cactus cannot be placed where the next neighbour
    // change would break it.
    bool mayPlace(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;

    // getTexture returns references to these three, so they have to live as long as the tile.
    TextureUVCoordinateSet topTexture;
    TextureUVCoordinateSet sideTexture;
    TextureUVCoordinateSet bottomTexture;
};

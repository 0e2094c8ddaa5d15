#pragma once

#include "world/tile/Tile.h"

// Farmland: moist (data up to 7) near water, dries back to dirt; trampled by
// falls and turned to dirt by a solid tile above.
class FarmTile : public Tile {
public:
    explicit FarmTile(int id);

    bool isCubeShaped() override;
    bool isSolidRender() override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void fallOn(Level* level, int x, int y, int z, Entity* entity, float fallDistance) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;

    TextureUVCoordinateSet sideTexture;
    TextureUVCoordinateSet wetTopTexture;
    TextureUVCoordinateSet dryTopTexture;

private:
    void turnToDirt(Level* level, int x, int y, int z);
};

#pragma once

#include "world/tile/CropTile.h"

// Beetroot: drops its own seeds and roots by stage.
class BeetrootTile : public CropTile {
public:
    explicit BeetrootTile(int id);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    Item* getBaseSeed() override;
    int getBasePlantId() override;
    using Tile::spawnResources;
    void spawnResources(Level* level, int x, int y, int z, int data, float chance) override;

    // A copy of the stack placed like a popped resource, in every game type.
    void spawnItem(Level* level, int x, int y, int z, const ItemInstance& stack);

    TextureAtlasTextureItem growthTextures;
};

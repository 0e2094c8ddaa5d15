#pragma once

#include "math/Random.h"
#include "world/tile/EntityTile.h"

// A furnace, unlit (61) or lit (62). Data: the front face 2..5. Starting
// and stopping to burn swaps the tile and keeps the tile entity.
class FurnaceTile : public EntityTile {
public:
    FurnaceTile(int id, bool lit);

    const TextureUVCoordinateSet& getTexture(int face) override;
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    using Tile::getTexture;
    int getTileEntityType() override;
    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    void onRemove(Level* level, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;

    // Swaps between the lit and unlit furnace, carrying the tile entity and
    // its contents across.
    static void setLit(bool lit, Level* level, int x, int y, int z);

    // Set while the furnace swaps its tile, so the old tile drops nothing.
    static bool noDrop;

    Random random;
    unsigned char lit;
    TextureUVCoordinateSet frontTexture, frontLitTexture, sideTexture, topTexture;
};

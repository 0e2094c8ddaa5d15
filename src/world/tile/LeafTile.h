#pragma once

#include <memory>

#include "world/tile/TransparentTile.h"

// Leaves. Data bits 0-1 the tree kind, bit 2 (4) marks a decay check, bit 3
// (8) placed by a player, which exempts the tile from decay.
//
// checkBuffer is shared by every leaf in every level and rewritten by each
// decay check: decay checks run on the thread that ticks the level.
class LeafTile : public TransparentTile {
public:
    LeafTile(int id, const std::string& texture);
    ~LeafTile() override;

    bool isSolidRender() override;
    int getRenderLayer() override;
    void onGraphicsModeChanged(bool fancy) override;
    using Tile::getTexture;
    using Tile::getColor;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    const TextureUVCoordinateSet& getCarriedTexture(int face, int data) override;
    int getColor(LevelSource* source, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    int getSpawnResourcesAuxValue(int data) override;
    using Tile::spawnResources;
    void spawnResources(Level* level, int x, int y, int z, int data, float chance) override;
    void onRemove(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void playerDestroy(Level* level, Player* player, int x, int y, int z, int data) override;

    static constexpr int BUFFER_SIZE = 32 * 32 * 32;

    std::unique_ptr<int[]> checkBuffer;
    bool fancyLeaves = false;
    TextureUVCoordinateSet fastTextures[4];
    TextureUVCoordinateSet carriedTextures[4];
    TextureUVCoordinateSet fancyTextures[4];
};

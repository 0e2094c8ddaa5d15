/*
 * Declares a crop that grows by ticks and fertilizer, with its drops left to virtual item hooks.
 */
#pragma once

#include "world/tile/Bush.h"

class Item;

// Wheat: eight growth stages (7 mature) on farmland.
class CropTile : public Bush {
public:
    CropTile(int id, const std::string& texture);

    int getRenderShape() override;
    bool mayPlaceOn(int tileId) override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    bool onFertilized(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    using Tile::spawnResources;
    void spawnResources(Level* level, int x, int y, int z, int data, float chance) override;
    // The seed dropped by spawnResources; override it together with getBasePlantId for another
    // crop.
    virtual Item* getBaseSeed();
    // Item id of the mature drop, 0 while the item is unset.
    virtual int getBasePlantId();

    // 1 plus the farmland under and around, halved when crowded.
    static float getGrowthSpeed(Level* level, int x, int y, int z, int plantId);
    // Uses this tile's own id as the plant that counts for crowding.
    float getGrowthSpeed(Level* level, int x, int y, int z);

    // Indexed by growth stage, so it needs an entry for each data value in use.
    TextureAtlasTextureItem stageTextures;
};

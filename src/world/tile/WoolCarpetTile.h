/*
 * Declares the carpet together with the conversion between tile data and item values.
 */
#pragma once

#include "world/tile/Tile.h"

// A thin coloured carpet lying on the tile below. Data: the wool colour.
class WoolCarpetTile : public Tile {
public:
    explicit WoolCarpetTile(int id);

    bool isCubeShaped() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    void updateDefaultShape() override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    float getThickness() override;
    // True for any non-empty tile below, solid or not.
    bool canSurvive(Level* level, int x, int y, int z) override;
    int getSpawnResourcesAuxValue(int data) override;

    // The argument is ignored; both other shape methods end here.
    void updateShape(int data);
    // On false the carpet has already been dropped and removed.
    bool checkCanSurvive(Level* level, int x, int y, int z);

    // Inverts the low four bits, so 0 becomes 15 and 14 becomes 1. The same operation undoes
    // itself, which is why both directions share one formula.
    static int getItemAuxValueForTileData(int data) { return (~data) & 15; }
    static int getTileDataForItemAuxValue(int aux) { return (~aux) & 15; }
};

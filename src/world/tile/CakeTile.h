/*
 * Cake tile that keeps its state in the data value alone, with the shape recomputed from it for
 * each position.
 */
#pragma once

#include "world/tile/Tile.h"

// A cake eaten a slice at a time; data is the number of slices eaten (0..5).
class CakeTile : public Tile {
public:
    explicit CakeTile(int id);

    bool isCubeShaped() override;
    // Changes the shape held by this tile object, so it describes the last position asked for and
    // must be refreshed before use at another.
    void updateShape(LevelSource* source, int x, int y, int z) override;
    // Goes back to the whole cake, for use where there is no position to read data from.
    void updateDefaultShape() override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    bool isSolidRender() override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z, unsigned char face) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    int getResourceCount(Random* random) override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    bool canSurvive(Level* level, int x, int y, int z) override;

    TextureUVCoordinateSet topTexture, bottomTexture, innerTexture, sideTexture;

private:
    void setSlicesShape(int eaten);
};

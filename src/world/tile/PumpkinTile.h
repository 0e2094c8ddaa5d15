/*
 * Declares a block whose facing lives in the level's data but whose lit state lives in the tile
 * object, so the two forms are separate tiles.
 */
#pragma once

#include "world/tile/DirectionalTile.h"

// A pumpkin (or lit pumpkin): data 0-3 the side its carved face shows.
class PumpkinTile : public DirectionalTile {
public:
    PumpkinTile(int id, bool lit);

    using Tile::getTexture;
    using Tile::mayPlace;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;
    bool mayPlace(Level* level, int x, int y, int z) override;
    void onPlace(Level* level, int x, int y, int z) override;

    bool lit;
    // Shown on the bottom as well.
    TextureUVCoordinateSet topTexture;
    TextureUVCoordinateSet sideTexture;
    // Picture 3 of the atlas entry when lit, otherwise picture 2.
    TextureUVCoordinateSet faceTexture;
};

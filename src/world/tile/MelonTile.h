/*
 * Declares a block textured by face alone, with both textures held as fields.
 */
#pragma once

#include "world/tile/Tile.h"

// The melon block: breaks into three to seven slices.
class MelonTile : public Tile {
public:
    explicit MelonTile(int id);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face) override;
    // Position is ignored; this forwards to the overload above, so changing that one changes both.
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;

    TextureUVCoordinateSet sideTexture;
    TextureUVCoordinateSet topTexture;
};

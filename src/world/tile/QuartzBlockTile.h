#pragma once

#include "world/tile/Tile.h"

// The quartz block: plain (data 0), chiselled (1) and pillar (2).
class QuartzBlockTile : public Tile {
public:
    explicit QuartzBlockTile(int id);

    using Tile::getTexture;
    using Tile::getDescriptionId;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getSpawnResourcesAuxValue(int data) override;
    std::string getDescriptionId(const ItemInstance* stack) override;

    // 0 plain bottom, 1 plain top, 2 plain side, 3 pillar side, 4 pillar
    // ends, 5 chiselled side, 6 chiselled ends.
    TextureUVCoordinateSet textures[7];
};

#pragma once

#include "world/tile/Tile.h"

// The base of see-through cubes: the faces between two tiles of the same id
// are hidden unless drawSameFaces is set.
class TransparentTile : public Tile {
public:
    TransparentTile(int id, const std::string& texture, const Material* material);

    bool isSolidRender() override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;

    bool drawSameFaces = false;
};

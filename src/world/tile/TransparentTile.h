#pragma once

#include <string>

#include "world/tile/Tile.h"

// A see-through cube that hides the faces between two tiles of its kind,
// unless drawSameFaces is set.
class TransparentTile : public Tile {
public:
    TransparentTile(int id, const std::string& texture, const Material* material);

    bool isSolidRender() override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;

    bool drawSameFaces = false;
};

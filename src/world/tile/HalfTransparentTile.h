#pragma once

#include "world/tile/Tile.h"

// A see-through cube; unless allowSame is set, no face is drawn between two
// tiles of the same id.
class HalfTransparentTile : public Tile {
public:
    HalfTransparentTile(int id, std::string texture, const Material* material);

    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    bool isSolidRender() override;
    int getRenderLayer() override;

    bool allowSame = false;
};

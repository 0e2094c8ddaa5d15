#pragma once

#include <string>

#include "world/tile/Tile.h"

// Iron bars and glass panes: thin slabs that attach to solid tiles, glass
// and panes of their own kind.
class ThinFenceTile : public Tile {
public:
    ThinFenceTile(int id, const std::string& texture, const std::string& edgeTexture,
                  const Material* material, bool dropsItself);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    void updateDefaultShape() override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    void addAABBs(Level* level, int x, int y, int z, const AABB* box,
                  std::vector<AABB>& out) override;
    bool isSolidRender() override;
    int getResource(int data, Random* random) override;
    int getRenderLayer() override;

    bool attachsTo(int id);

    TextureUVCoordinateSet edgeTexture;
    bool dropsItself;
};

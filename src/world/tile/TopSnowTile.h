/*
 * Declares a ticking ground layer that is removed by the same rule that admits it.
 */
#pragma once

#include "world/tile/Tile.h"

// The thin snow layer on solid ground.
class TopSnowTile : public Tile {
public:
    TopSnowTile(int id, const std::string& texture, const Material* material);

    int getTileType() override;
    bool isCubeShaped() override;
    bool isSolidRender() override;
    // Returns null, so the layer adds no collision box.
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    using Tile::mayPlace;
    // Needs a tile at y - 1 that renders solid and whose material blocks motion.
    bool mayPlace(Level* level, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    float getThickness() override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void playerDestroy(Level* level, Player* player, int x, int y, int z, int data) override;

    // False means the layer has already been dropped and replaced by air, so a caller must not
    // treat the position as snow afterwards.
    bool checkCanSurvive(Level* level, int x, int y, int z);
};

#pragma once

#include <string>

#include "world/tile/Tile.h"

// A wooden fence post that reaches toward fences, gates and solid cubes.
// It collides 1.5 tiles high but is drawn and picked 1 high.
class FenceTile : public Tile {
public:
    FenceTile(int id, const std::string& texture, const Material* material);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool mayPlace(Level* level, int x, int y, int z) override;

    bool connectsTo(LevelSource* source, int x, int y, int z);
    // The joining rule fences and walls share: the same kind, a fence gate,
    // or a full solid block that is not a plant block.
    static bool joins(LevelSource* source, int selfId, int x, int y, int z);
};

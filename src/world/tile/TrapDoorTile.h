#pragma once

#include "world/tile/Tile.h"

// A hatch hinged to the side of a block. Data: the hinge side in bits 0-1
// (0 the hinge block at z + 1, 1 at z - 1, 2 at x + 1, 3 at x - 1), open
// in bit 4. Wooden trapdoors open by hand; any trapdoor follows a signal.
class TrapDoorTile : public Tile {
public:
    TrapDoorTile(int id, const Material* material);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    void updateDefaultShape() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    AABB getTileAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z, unsigned char face) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) override;
    int getRenderLayer() override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    void attack(Level* level, int x, int y, int z, Player* player) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;

    void _setShape(int data);
    void setOpen(Level* level, int x, int y, int z, bool open);
    bool blocksLight() const { return false; }

    static bool isOpen(int data) { return (data & 4) != 0; }
    static bool attachesTo(int tileId);
};

#pragma once

#include "world/tile/Tile.h"

// A door: two tiles of one kind stacked in a column. The lower half holds
// the facing (bits 0-1) and the open bit (4); the upper half has bit 8 set
// and the hinge flag in bit 1. Iron doors open only by signal.
class DoorTile : public Tile {
public:
    DoorTile(int id, const Material* material);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    AABB getTileAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool mayPlace(Level* level, int x, int y, int z) override;
    void playerWillDestroy(Level* level, int x, int y, int z, int data, Player* player) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    int getResource(int data, Random* random) override;
    HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) override;
    int getRenderLayer() override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    void attack(Level* level, int x, int y, int z, Player* player) override;

    bool blocksLight() const { return false; }
    bool isIron() const;

    // Which of the side faces shows its texture mirrored, from the
    // composite data; faces 0 and 1 are never mirrored.
    static bool isMirrored(int compositeData, int face);

    static int getCompositeData(LevelSource* source, int x, int y, int z);
    static int getDir(LevelSource* source, int x, int y, int z);
    static bool isOpen(LevelSource* source, int x, int y, int z);
    static void setOpen(Level* level, int x, int y, int z, bool open);

    // The four sides of the atlas entry "door", and their mirror images
    // (u exchanged), so that side textures are returned, never written into
    // the shared tile.
    TextureUVCoordinateSet woodUpperTexture, woodLowerTexture;
    TextureUVCoordinateSet ironUpperTexture, ironLowerTexture;
    TextureUVCoordinateSet woodUpperMirrored, woodLowerMirrored;
    TextureUVCoordinateSet ironUpperMirrored, ironLowerMirrored;

private:
    static void toggle(Level* level, int x, int y, int z, Player* player);
    void setPanelShape(int compositeData);
};

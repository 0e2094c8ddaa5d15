#pragma once

#include "math/Pos.h"
#include "world/tile/DirectionalTile.h"

// A bed: a foot and a head side by side. Data: the direction in bits 0-1
// (an index into HEAD_DIRECTION_OFFSETS), occupied in bit 2, head in bit 3.
class BedTile : public DirectionalTile {
public:
    explicit BedTile(int id);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    bool isSolidRender() override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    int getResource(int data, Random* random) override;
    using Tile::spawnResources;
    void spawnResources(Level* level, int x, int y, int z, int data, float chance) override;
    int getRenderLayer() override;
    bool use(Level* level, int x, int y, int z, Player* player) override;

    void _setShape();

    static bool isHeadPiece(int data) { return (data & 8) != 0; }
    static bool isOccupied(int data) { return (data & 4) != 0; }
    static void setOccupied(Level* level, int x, int y, int z, bool occupied);
    // A free place to stand next to the bed whose head is at (x, y, z),
    // passing over `skip` places first.
    static bool findStandUpPosition(Level* level, int x, int y, int z, int skip, Pos& out);

    // Where the head lies from the foot, (dx, dz) by direction.
    static const int HEAD_DIRECTION_OFFSETS[4][2];
    // Which side of the bed a face shows, by direction and face.
    static const int RELATIVE_DIRECTION_FACING[4][6];

    TextureUVCoordinateSet frames[6];
};

#pragma once

#include "math/Random.h"
#include "world/tile/EntityTile.h"

// A chest: faces the player who placed it (data: the front face 2..5),
// opens through the player and scatters its contents when removed.
class ChestTile : public EntityTile {
public:
    explicit ChestTile(int id);

    bool isCubeShaped() override;
    int getRenderShape() override;
    const TextureUVCoordinateSet& getTexture(int face) override;
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    using Tile::getTexture;
    bool isSolidRender() override;
    int getTileEntityType() override;
    void onRemove(Level* level, int x, int y, int z) override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;

    // The front face for a placer's yaw: 2, 5, 3, 4 by quadrant.
    static int facingForYaw(float yaw);

    // Scatters the stacks in stacks of 10..30 from one point per slot.
    static void scatter(Level* level, int x, int y, int z, Random& random, ItemInstance* stack);

    Random random;
    TextureUVCoordinateSet topTexture, sideTexture, frontTexture;
};

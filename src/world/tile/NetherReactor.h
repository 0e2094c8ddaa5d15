#pragma once

#include <string>

#include "world/tile/EntityTile.h"

// The reactor core. Using it in survival checks the structure around it,
// the players' distance and the height, then starts its tile entity. Data:
// the phase, 0 new, 1 active, 2 used up.
class NetherReactor : public EntityTile {
public:
    NetherReactor(int id, const std::string& texture, const Material* material);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getTileEntityType() override;
    bool use(Level* level, int x, int y, int z, Player* player) override;

    bool canSpawnStartNetherReactor(Level* level, int x, int y, int z, Player* player);

    static void setPhase(Level* level, int x, int y, int z, int phase);
    static bool allPlayersCloseToReactor(Level* level, int x, int y, int z);

    TextureUVCoordinateSet frames[3];
};

#pragma once

#include "world/tile/Tile.h"

// Redstone ore: touching lights it, random ticks darken it again.
class RedStoneOreTile : public Tile {
public:
    RedStoneOreTile(int id, const std::string& texture, bool lit);

    int getTickDelay() override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    void stepOn(Level* level, int x, int y, int z, Entity* entity) override;
    void attack(Level* level, int x, int y, int z, Player* player) override;

    // The touch: red dust, and the dark ore lights up.
    void interact(Level* level, int x, int y, int z);
    static void poofParticles(Level* level, int x, int y, int z);

    unsigned char lit;
};

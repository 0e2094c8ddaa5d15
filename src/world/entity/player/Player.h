#pragma once

#include "world/entity/Mob.h"

class Tile;

// The player base, with what tiles and tile entities ask of a player; the
// entity subsystem grows it.
class Player : public Mob {
public:
    bool isPlayer() const override { return true; }

    // Whether the held stack can harvest the tile.
    virtual bool canDestroy(Tile* tile);
    // The digging speed for the tile.
    virtual float getDestroySpeed(Tile* tile);
    // A tile entity went away; a menu open on it closes.
    virtual void tileEntityDestroyed(int runId);
};

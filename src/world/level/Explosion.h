#pragma once

#include <unordered_set>
#include <vector>

#include "math/Random.h"
#include "math/TilePos.h"

class Entity;
class Level;

// One explosion, alive for the call that runs it. explode() sends 1,352
// rays out of the centre to find the cells whose tiles give way and hurts
// and pushes the entities near it; finalizeExplosion() plays the sound and
// particles, drops some of the tiles and removes them. A client replays a
// received explosion by filling the blast set and running only the second
// half.
class Explosion {
public:
    Explosion(Level* level, Entity* source, float x, float y, float z, float radius);

    void explode();
    void finalizeExplosion();
    // Adds a cell once; the cells keep the order they were first reached in,
    // so drops and particles do not depend on hashing.
    void addToBlow(const TilePos& pos);
    const std::vector<TilePos>& getToBlow() const { return blowOrder; }

    float x, y, z;
    float radius;
    std::unordered_set<TilePos> toBlow;
    bool fire = false;
    Entity* source; // not owned, may be null
    Random random;
    Level* level;

private:
    void castRays();
    void hurtEntities();
    void lightFires();

    std::vector<TilePos> blowOrder;
};

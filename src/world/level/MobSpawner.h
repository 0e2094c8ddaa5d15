#pragma once

class Level;

// Places monsters and animals around the players of a host level.
class MobSpawner {
public:
    // One spawning pass; returns the number of mobs placed.
    static int tick(Level* level, bool spawnEnemies, bool spawnFriendlies);
};

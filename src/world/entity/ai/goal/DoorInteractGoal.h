#pragma once

#include "world/entity/ai/Goal.h"

class DoorTile;
class Mob;

// Notices a wooden door on the mob's path after the mob bumped into
// something, and when the mob has passed the door's centre.
class DoorInteractGoal : public Goal {
public:
    explicit DoorInteractGoal(Mob* mob) : mob(mob) {}
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void tick() override;

    // The wooden door tile at the position, else null.
    DoorTile* getDoorTile(int x, int y, int z);

protected:
    Mob* mob; // not owned
    int doorX = 0, doorY = 0, doorZ = 0;
    DoorTile* doorTile = nullptr; // not owned
    bool passed = false;
    float doorOpenDirX = 0, doorOpenDirZ = 0;
};

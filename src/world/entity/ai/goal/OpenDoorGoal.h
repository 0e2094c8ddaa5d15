#pragma once

#include "world/entity/ai/goal/DoorInteractGoal.h"

// Opens a wooden door in the mob's way and, when asked, closes it again
// behind the mob.
class OpenDoorGoal : public DoorInteractGoal {
public:
    OpenDoorGoal(Mob* mob, bool closeDoor) : DoorInteractGoal(mob), closeDoor(closeDoor) {}
    bool canContinueToUse() override;
    void start() override;
    void stop() override;
    void tick() override;

private:
    bool closeDoor;
    int openTime = 0;
};

#include "world/entity/ai/goal/OpenDoorGoal.h"

#include "world/entity/Mob.h"
#include "world/tile/DoorTile.h"

bool OpenDoorGoal::canContinueToUse() {
    return closeDoor && openTime > 0 && DoorInteractGoal::canContinueToUse();
}

void OpenDoorGoal::start() {
    // Fresh crossing state, or a second door would count as passed at once.
    DoorInteractGoal::start();
    openTime = 20;
    DoorTile::setOpen(mob->level, doorX, doorY, doorZ, true);
}

void OpenDoorGoal::stop() {
    if (closeDoor) DoorTile::setOpen(mob->level, doorX, doorY, doorZ, false);
}

void OpenDoorGoal::tick() {
    openTime--;
    DoorInteractGoal::tick();
}

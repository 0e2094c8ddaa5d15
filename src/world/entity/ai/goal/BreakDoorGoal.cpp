/*
 * Adds a countdown to the door search of the base class. canUse relies on the base call to fill in
 * the door position, which the other methods then use.
 */
#include "world/entity/ai/goal/BreakDoorGoal.h"

#include "world/entity/Mob.h"
#include "world/level/Level.h"
#include "world/tile/DoorTile.h"

namespace {
constexpr int TILE_BREAK_EVENT = 2001;
constexpr int HARDEST = 3;
} // namespace

bool BreakDoorGoal::canUse() {
    if (!DoorInteractGoal::canUse()) return false;
    return !DoorTile::isOpen(mob->level, doorX, doorY, doorZ);
}

void BreakDoorGoal::start() {
    DoorInteractGoal::start();
    breakTime = BREAK_STEPS;
}

bool BreakDoorGoal::canContinueToUse() {
    if (breakTime < 0) return false;
    if (DoorTile::isOpen(mob->level, doorX, doorY, doorZ)) return false;
    // Ends the goal at 2 blocks or more; having passed the door does not matter here, unlike in
    // the base class.
    return mob->distanceToSqr((float)doorX, (float)doorY, (float)doorZ) < 4.0f;
}

void BreakDoorGoal::tick() {
    DoorInteractGoal::tick();
    breakTime--;
    // The count is 0 in one step only, the 240th; after that it is negative and canContinueToUse
    // refuses.
    if (breakTime != 0 || mob->level->difficulty != HARDEST) return;
    // Read before the tile is cleared, because the event needs the old id.
    const int doorId = mob->level->getTile(doorX, doorY, doorZ);
    mob->level->setTile(doorX, doorY, doorZ, 0, 4);
    mob->level->levelEvent(TILE_BREAK_EVENT, doorX, doorY, doorZ, doorId);
}

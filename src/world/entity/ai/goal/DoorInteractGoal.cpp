/*
 * Finds a wooden door near a mob that bumped into something, and tells when the mob has gone
 * through. canUse leaves the position in the door fields, start stores the direction from the mob
 * to the door's centre, and tick compares later directions with it.
 */
#include "world/entity/ai/goal/DoorInteractGoal.h"

#include <algorithm>

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/pathfinder/Node.h"
#include "world/level/Level.h"
#include "world/tile/DoorTile.h"
#include "world/tile/Tile.h"

bool DoorInteractGoal::canUse() {
    if (!mob->collidedHorizontally) return false;
    PathNavigation* nav = mob->getNavigation();
    Path* path = nav->getPath();
    if (path == nullptr || path->isDone() || !nav->canOpenDoors()) return false;
    // Ends after the node that follows the current one: index 3 in a path of 10 checks nodes 0 to
    // 4.
    const int end = std::min(path->getIndex() + 2, path->getSize());
    for (int i = 0; i < end; i++) {
        const Node* node = path->get(i);
        doorX = node->x;
        // One above the node, where a door standing on it has its upper half.
        doorY = node->y + 1;
        doorZ = node->z;
        // Passing the mob's own y leaves only the horizontal distance, at most 1.5 blocks.
        if (mob->distanceToSqr((float)doorX, mob->y, (float)doorZ) > 2.25f) continue;
        doorTile = getDoorTile(doorX, doorY, doorZ);
        if (doorTile != nullptr) return true;
    }
    // No node had a door, so the mob's own column is tried, again one block up.
    doorX = Mth::floor(mob->x);
    doorY = Mth::floor(mob->y + 1.0f);
    doorZ = Mth::floor(mob->z);
    doorTile = getDoorTile(doorX, doorY, doorZ);
    return doorTile != nullptr;
}

DoorTile* DoorInteractGoal::getDoorTile(int x, int y, int z) {
    if (Tile::door_wood == nullptr || mob->level->getTile(x, y, z) != Tile::door_wood->id) return nullptr;
    return static_cast<DoorTile*>(Tile::door_wood);
}

bool DoorInteractGoal::canContinueToUse() { return !passed; }

void DoorInteractGoal::start() {
    passed = false;
    doorOpenDirX = (float)doorX + 0.5f - mob->x;
    doorOpenDirZ = (float)doorZ + 0.5f - mob->z;
}

void DoorInteractGoal::tick() {
    const float dx = (float)doorX + 0.5f - mob->x;
    const float dz = (float)doorZ + 0.5f - mob->z;
    // A negative dot product means the door now lies behind: (1, 0) at the start and (-0.2, 0) now
    // give -0.2.
    if (doorOpenDirX * dx + doorOpenDirZ * dz < 0.0f) passed = true;
}

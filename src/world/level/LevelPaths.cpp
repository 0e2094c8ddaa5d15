/*
 * Searches a path for an entity, either to another entity or to a tile position. Both overloads
 * span a cubic Region around the mover, run a PathFinder over it that also works on the level's
 * own pathNodes, and hand the caller the resulting path. Region and finder live only for the call,
 * and the region comes first because the finder is given its address.
 */
#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/entity/pathfinder/PathFinder.h"
#include "world/level/Level.h"
#include "world/level/Region.h"

std::unique_ptr<Path> Level::findPath(Entity* mover, Entity* target, float maxDist,
                                      bool canPassDoors, bool canOpenDoors, bool avoidWater,
                                      bool canFloat) {
    const int x = Mth::floor(mover->x);
    const int y = Mth::floor(mover->y + 1.0f);
    const int z = Mth::floor(mover->z);
    // The cube reaches 16 tiles past maxDist: a maxDist of 16 gives r = 32. The fraction is cut
    // off.
    const int r = (int)(maxDist + 16.0f);
    Region region(this, x - r, y - r, z - r, x + r, y + r, z + r);
    PathFinder finder(&region, &pathNodes, canPassDoors, canOpenDoors, avoidWater, canFloat);
    finder.shareAnswersOver(&region);
    return finder.findPath(mover, target, maxDist);
}

std::unique_ptr<Path> Level::findPath(Entity* mover, int tx, int ty, int tz, float maxDist,
                                      bool canPassDoors, bool canOpenDoors, bool avoidWater,
                                      bool canFloat) {
    const int x = Mth::floor(mover->x);
    const int y = Mth::floor(mover->y);
    const int z = Mth::floor(mover->z);
    // The margin here is 8 tiles, and the cube is centred on the mover's own y, not one above it.
    const int r = (int)(maxDist + 8.0f);
    Region region(this, x - r, y - r, z - r, x + r, y + r, z + r);
    PathFinder finder(&region, &pathNodes, canPassDoors, canOpenDoors, avoidWater, canFloat);
    finder.shareAnswersOver(&region);
    return finder.findPath(mover, tx, ty, tz, maxDist);
}

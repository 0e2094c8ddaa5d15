#pragma once

#include <memory>

#include "math/Vec3.h"
#include "world/entity/pathfinder/Path.h"

class Level;
class Mob;

// Walks a mob along a path: once a tick it skips the nodes the mob has
// reached or can reach in a straight walk, drops the path when the mob has
// been stuck for more than 100 ticks, and hands the next point to the mob's
// move control. Paths come from the level's path search with this
// navigation's four flags.
class PathNavigation {
public:
    PathNavigation(Mob* mob, Level* level, float range);
    ~PathNavigation();
    PathNavigation(const PathNavigation&) = delete;
    PathNavigation& operator=(const PathNavigation&) = delete;

    // Each returns true when the navigation now follows a non-empty path.
    // A point that cannot be planned for clears the current path; a mob
    // that cannot be reached keeps it.
    bool moveTo(float x, float y, float z, float speed);
    bool moveTo(Mob* target, float speed);
    // Takes the path; the same route as the current one keeps the current
    // one and its progress.
    bool moveTo(std::unique_ptr<Path> path, float speed);
    // A new path without following it; null when the mob may not plan now.
    std::unique_ptr<Path> createPath(Mob* target);
    std::unique_ptr<Path> createPath(float x, float y, float z);

    void tick();
    void stop() { path.reset(); }
    bool isDone() const { return path == nullptr || path->isDone(); }
    Path* getPath() { return path.get(); }

    bool canOpenDoors() const { return openDoors; }
    bool canPassDoors() const { return passDoors; }
    bool getAvoidWater() const { return avoidWater; }
    void setAvoidWater(bool value) { avoidWater = value; }
    void setCanOpenDoors(bool value) { openDoors = value; }
    void setCanPassDoors(bool value) { passDoors = value; }
    void setCanFloat(bool value) { canFloat = value; }
    void setAvoidSun(bool value) { avoidSun = value; }
    void setSpeed(float value) { speed = value; }
    void setLevel(Level* value) { level = value; }

    // The height the mob counts as standing at: its feet, or the water's
    // surface for a floating swimmer.
    int getSurfaceY();
    // Whether the mob can walk straight from `from` to `to` on the
    // horizontal grid with a footprint of sx by sy by sz tiles.
    bool canMoveDirectly(const Vec3& from, const Vec3& to, int sx, int sy, int sz);

private:
    // The level given, else the mob's own (a mob made before it was put
    // into a level).
    Level* world() const;
    // The mob stands on the ground, or floats in water or lava.
    bool canUpdatePath();
    bool isInLiquid();
    Vec3 getTempMobPos();
    void updatePath();
    void trimPathFromSun();
    bool canWalkOn(int x, int y, int z, int sx, int sy, int sz, const Vec3& from, float dx,
                   float dz);
    bool canWalkAbove(int x, int y, int z, int sx, int sy, int sz, const Vec3& from, float dx,
                      float dz);

    Mob* mob;     // not owned
    Level* level; // not owned
    std::unique_ptr<Path> path;
    float speed = 0;
    float range;
    bool avoidSun = false;
    int tickCount = 0;
    int lastStuckCheck = 0;
    Vec3 lastStuckCheckPos = Vec3(0, 0, 0);
    bool passDoors = true;
    bool openDoors = false;
    bool avoidWater = false;
    bool canFloat = false;
};

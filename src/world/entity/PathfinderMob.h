#pragma once

#include <memory>

#include "world/entity/Mob.h"
#include "world/entity/pathfinder/Path.h"

// A mob that walks by paths: the base of the animals and monsters. It keeps
// an attack target (as a runtime id), rates positions by a walk-target
// value, strolls at random, runs from danger for a while (flee ticks), and
// drives mobs without goals through the older AI step, planning its own
// path through the level's path search.
class PathfinderMob : public Mob {
public:
    explicit PathfinderMob(Level* level = nullptr);
    ~PathfinderMob() override;

    bool canSpawn() override;
    void updateAi() override;
    float getWalkingSpeedModifier() override;

    // The entity with the stored id, null for none (or when it is gone).
    virtual Entity* getAttackTarget();
    virtual void setAttackTarget(Entity* target);
    // How much the mob would like to stand at the tile; animals and monsters
    // override it.
    virtual float getWalkTargetValue(int x, int y, int z);
    virtual Entity* findAttackTarget() { return nullptr; }
    // Monsters attack here.
    virtual void checkHurtTarget(Entity*, float) {}
    // Forgets a target farther than 32 tiles.
    virtual void checkCantSeeTarget(Entity* target, float distance);
    virtual bool shouldHoldGround() { return false; }
    // Ten random tries around the mob; the best-rated one gets a path.
    virtual void findRandomStrollLocation();

    int getNoActionTime() const { return noActionTime; }
    bool isPathFinding() const { return path != nullptr; }
    void setPath(std::unique_ptr<Path> newPath) { path = std::move(newPath); }
    Path* getPath() { return path.get(); }

    int attackTargetId = 0;
    bool holdGround = false;
    // While positive: double walking speed and frequent strolls.
    int fleeTicks = 0;

protected:
    std::unique_ptr<Path> findPathTo(Entity* target);
    // A fresh draw of the mob's generator hits one in n.
    bool chance(unsigned n) { return random.genrand_int32() % n == 0; }

    std::unique_ptr<Path> path;

private:
    // Steers along the path (or runs the plain mob step without one).
    void moveAlongPath(Entity* target);
};

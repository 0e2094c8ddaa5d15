#pragma once

#include <memory>

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"
#include "world/entity/pathfinder/Path.h"

class Level;
class Mob;

// Chases the mob's target and hits it once it is within reach, at most
// once every 20 steps. With trackTarget the chase goes on out of sight.
class MeleeAttackGoal : public Goal {
public:
    static constexpr int ATTACK_INTERVAL = 20;

    MeleeAttackGoal(Mob* mob, float speed, bool trackTarget);
    ~MeleeAttackGoal() override;
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void stop() override;
    void tick() override;
    void setLevel(Level* value) { level = value; }

private:
    Level* level; // not owned
    Mob* mob;     // not owned
    TempEPtr<Mob> target;
    int attackTime = 0;
    float speed;
    bool trackTarget;
    std::unique_ptr<Path> path; // prepared by canUse, handed over by start
    int timeToRecalcPath = 0;
};

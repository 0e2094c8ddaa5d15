#pragma once

#include <vector>

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"

class PathfinderMob;
class Player;

// An animal follows a player within 10 blocks who holds one of its
// favourite items, stopping 2.5 blocks short; a scaring goal gives up when
// the player moves or turns sharply while close. After each time it waits
// 100 steps before it may start again.
class TemptGoal : public Goal {
public:
    static constexpr int CALM_DOWN_STEPS = 100;

    TemptGoal(PathfinderMob* mob, float speed, std::vector<int> items, bool canScare);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void stop() override;
    void tick() override;

    bool isRunning() const { return running; }

private:
    PathfinderMob* mob; // not owned
    float speed;
    float px = 0, py = 0, pz = 0;
    float pRotX = 0, pRotY = 0;
    TempEPtr<Player> player;
    int calmDown = 0;
    bool running = false;
    std::vector<int> items;
    bool canScare;
    bool oldAvoidWater = false;
    int timeToRecalcPath = 0;
};

#pragma once

#include "world/entity/ai/goal/TargetGoal.h"

// Picks the nearest player in sight and within reach as the mob's target.
class NearestAttackableTargetGoal : public TargetGoal {
public:
    static constexpr int PLAYERS = 1;

    NearestAttackableTargetGoal(Mob* mob, float within);
    bool canUse() override;
    void start() override;

private:
    Mob* target = nullptr; // not owned; only between canUse and start
    int targetType = PLAYERS;
    int randomInterval = 0;
};

#pragma once

#include "world/entity/ai/goal/DoorInteractGoal.h"

// A mob beats on a closed wooden door in its way for 240 steps; on the
// hardest difficulty the door then breaks.
class BreakDoorGoal : public DoorInteractGoal {
public:
    static constexpr int BREAK_STEPS = 240;

    explicit BreakDoorGoal(Mob* mob) : DoorInteractGoal(mob) {}
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void tick() override;

private:
    int breakTime = 0;
};

#pragma once

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"

class Animal;

// A baby keeps near the closest adult of its kind: it follows one that is
// 3 to 16 blocks away.
class FollowParentGoal : public Goal {
public:
    FollowParentGoal(Animal* animal, float speed);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void stop() override;
    void tick() override;

private:
    Animal* animal; // not owned
    TempEPtr<Animal> parent;
    float speed;
    int timeToRecalcPath = 0;
};

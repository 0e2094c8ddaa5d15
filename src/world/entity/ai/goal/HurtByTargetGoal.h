#pragma once

#include "world/entity/ai/goal/TargetGoal.h"

// Retaliation: the mob targets whoever hurt it last.
class HurtByTargetGoal : public TargetGoal {
public:
    HurtByTargetGoal(Mob* mob, float within);
    bool canUse() override;
    void start() override;
};

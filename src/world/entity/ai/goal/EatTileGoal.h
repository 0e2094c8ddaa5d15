#pragma once

#include "world/entity/ai/Goal.h"

class Level;
class Mob;

// Grazing: now and then a mob standing in tall grass or on grass lowers
// its head for 40 steps; near the end the grass below becomes dirt and the
// mob has eaten. Tall grass itself is never removed.
class EatTileGoal : public Goal {
public:
    static constexpr int EAT_STEPS = 40;
    static constexpr int EATING_EVENT = 10;

    explicit EatTileGoal(Mob* mob);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void stop() override;
    void tick() override;

    int getEatAnimationTick() const { return eatAnimationTick; }
    void setLevel(Level* value) { level = value; }

private:
    // The level given, else the mob's own (a mob made before it was put
    // into a level).
    Level* world() const;

    Mob* mob;     // not owned
    Level* level; // not owned
    int eatAnimationTick = 0;
};

#pragma once

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"

class Animal;
class Level;

// Two animals of a kind in love walk to each other; after 60 steps
// together they have a baby and rest for 6000 ticks.
class BreedGoal : public Goal {
public:
    static constexpr int BREED_STEPS = 60;

    BreedGoal(Animal* animal, float speed);
    bool canUse() override;
    bool canContinueToUse() override;
    void stop() override;
    void tick() override;
    void setLevel(Level* value) { level = value; }

    // The first animal within 8 blocks that can mate with this one.
    Animal* getFreePartner();
    void breed();

private:
    // The level given, else the mob's own (a mob made before it was put
    // into a level).
    Level* world() const;

    Animal* animal; // not owned
    Level* level;   // not owned
    TempEPtr<Animal> partner;
    int loveTime = 0;
    float speed;
};

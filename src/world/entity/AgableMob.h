#pragma once

#include "world/entity/PathfinderMob.h"

// A mob that is born young: a negative age counts up to 0, when it grows up.
class AgableMob : public PathfinderMob {
public:
    int getAge() const { return age; }
    void setAge(int a) { age = a; }
    bool isBaby() const { return age < 0; }

private:
    int age = 0;
};

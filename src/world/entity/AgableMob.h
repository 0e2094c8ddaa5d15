#pragma once

#include "world/entity/PathfinderMob.h"

// A mob with an age: a negative age is a baby with that many ticks left to
// grow, 0 an adult ready to breed, a positive age a breeding cool-down. Each
// AI step moves the age one tick toward 0. Clients read the baby flag from
// bit 0 of synchronised byte 14.
class AgableMob : public PathfinderMob {
public:
    static constexpr int DATA_AGE_FLAGS_ID = 14;

    explicit AgableMob(Level* level = nullptr);

    bool isBaby() const override;
    float getShadowRadius() override;
    void aiStep() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    int getAge() const { return age; }
    // Moves the baby flag along when the age crosses 0.
    void setAge(int a);

private:
    int age = 0;
};

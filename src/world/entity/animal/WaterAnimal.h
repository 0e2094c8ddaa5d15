#pragma once

#include "world/entity/PathfinderMob.h"

class Player;

// The base of creatures that live in water: they never drown, spawn where
// nothing is in the way and may despawn when far from everyone.
class WaterAnimal : public PathfinderMob {
public:
    explicit WaterAnimal(Level* level = nullptr) : PathfinderMob(level) {}

    int getCreatureBaseType() const override { return 3; }
    bool isWaterMob() override { return true; }
    int getAmbientSoundInterval() override { return 120; }
    float getBaseSpeed() override { return 0.2f; }
    bool canSpawn() override;
    bool removeWhenFarAway() override { return true; }

    // 1 to 3 from the mob's own generator; the player plays no part.
    int getExperienceReward(Player* player);
};

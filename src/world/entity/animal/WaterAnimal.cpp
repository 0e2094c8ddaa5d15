/*
 * Checks for free space before spawning and rolls a small experience reward.
 */
#include "world/entity/animal/WaterAnimal.h"

#include "world/level/Level.h"

bool WaterAnimal::canSpawn() { return level != nullptr && level->isUnobstructed(box); }

int WaterAnimal::getExperienceReward(Player*) { return 1 + static_cast<int>(random.genrand_int32() % 3u); }

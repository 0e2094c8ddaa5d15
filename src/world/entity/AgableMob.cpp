/*
 * Counts a mob's age toward 0 and mirrors its sign into a synchronised flag bit, which clients
 * read while the server side reads the age itself. Loading and ticking both go through setAge, so
 * the flag and the age stay in step.
 */
#include "world/entity/AgableMob.h"

#include "nbt/CompoundTag.h"
#include "world/level/Level.h"

AgableMob::AgableMob(Level* level) : PathfinderMob(level) {
    entityData.define<signed char>(DATA_AGE_FLAGS_ID, 0);
    setAge(0);
}

bool AgableMob::isBaby() const {
    if (level != nullptr && level->isClientSide) return (entityData.getByte(DATA_AGE_FLAGS_ID) & 1) != 0;
    return age < 0;
}

float AgableMob::getShadowRadius() {
    const float radius = boxWidth * 0.8f;
    return isBaby() ? radius * 0.5f : radius;
}

void AgableMob::setAge(int a) {
    const signed char flags = entityData.getByte(DATA_AGE_FLAGS_ID);
    // Only a crossing of 0 writes the flag: -1 to 0 clears bit 0, 0 to -5 sets it, and -5 to -4
    // leaves it alone.
    if (age >= 0 && a < 0) {
        entityData.set<signed char>(DATA_AGE_FLAGS_ID, static_cast<signed char>(flags | 1));
    } else if (age < 0 && a >= 0) {
        entityData.set<signed char>(DATA_AGE_FLAGS_ID, static_cast<signed char>(flags & ~1));
    }
    age = a;
}

void AgableMob::aiStep() {
    PathfinderMob::aiStep();
    if (age < 0) {
        setAge(age + 1);
    } else if (age > 0) {
        setAge(age - 1);
    }
}

void AgableMob::readAdditionalSaveData(CompoundTag* tag) {
    PathfinderMob::readAdditionalSaveData(tag);
    setAge(tag->getInt("Age"));
}

void AgableMob::addAdditonalSaveData(CompoundTag* tag) {
    PathfinderMob::addAdditonalSaveData(tag);
    tag->putInt("Age", age);
}

/*
 * Counts down and detonates a falling explosive. Both constructors share initShape(), and the
 * positioned one adds the starting motion. tick() moves it and burns one fuse step, and on a host
 * level it ends with remove() and explode().
 */
#include "world/entity/item/PrimedTnt.h"

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"

PrimedTnt::PrimedTnt(Level* lvl) : Entity(lvl) { initShape(); }

PrimedTnt::PrimedTnt(Level* lvl, float px, float py, float pz) : Entity(lvl) {
    initShape();
    setPos(px, py, pz);
    // A small kick sideways; the angle stays below 0.11 radians.
    const float a = Mth::random() * 3.1416f * 2.0f * 0.017453f;
    motionX = -Mth::sin(a) * 0.02f;
    motionY = 0.2f;
    motionZ = -Mth::cos(a) * 0.02f;
    makesStepSounds = false;
    prevX = px;
    prevY = py;
    prevZ = pz;
}

void PrimedTnt::initShape() {
    setSize(0.98f, 0.98f);
    // Must follow setSize(), which supplies boxHeight: 0.98 gives 0.49.
    positionHeight = boxHeight * 0.5f;
    blocksBuilding = true;
    rendererId = 2;
}

void PrimedTnt::tick() {
    prevX = x;
    prevY = y;
    prevZ = z;
    fallAndSettle();
    // With the default fuse of 80, the 80th tick reaches 0 and explodes at once, without a last
    // particle.
    fuse--;
    if (level == nullptr) return;
    if (!level->isClientSide && fuse <= 0) {
        remove();
        explode();
        return;
    }
    level->addParticle((ParticleType)3, x, y + 0.5f, z, 0, 0, 0, 0);
}

void PrimedTnt::explode() {
    if (level != nullptr) level->explode(nullptr, x, y, z, POWER);
}

void PrimedTnt::addAdditonalSaveData(CompoundTag* tag) { tag->putByte("Fuse", (signed char)fuse); }

void PrimedTnt::readAdditionalSaveData(CompoundTag* tag) { fuse = tag->getByte("Fuse"); }

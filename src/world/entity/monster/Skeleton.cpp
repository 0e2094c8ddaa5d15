#include "world/entity/monster/Skeleton.h"

#include <cmath>

#include "math/Mth.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/monster/SunBurning.h"
#include "world/item/Item.h"
#include "world/level/Level.h"

Skeleton::Skeleton(Level* level) : Monster(level) {
    rendererId = 12;
    texture = "mob/skeleton.png";
    if (Item::bow != nullptr) carriedItem = ItemInstance(Item::bow, 1);
}

void Skeleton::aiStep() {
    SunBurning::check(*this, burnCheckCounter);
    Monster::aiStep();
}

void Skeleton::checkHurtTarget(Entity* target, float distance) {
    if (distance >= 10.0f) return;
    const float dx = target->x - x;
    const float dz = target->z - z;
    if (attackTime == 0 && level != nullptr) {
        Entity* arrow = EntityMaker::get()->createArrow(level, this, 1.0f, false);
        level->playSound(this, "random.bow", 1.0f, 1.0f / (random.nextFloat() * 0.4f + 0.8f));
        if (arrow != nullptr && !level->addEntity(arrow)) delete arrow;
        attackTime = 60;
    }
    holdGround = true;
    yaw = std::atan2(dz, dx) * 57.296f - 90.0f;
}

void Skeleton::dropDeathLoot() {
    const int arrows = (int)(random.genrand_int32() % 3u);
    for (int i = 0; i < arrows && Item::arrow != nullptr; i++) spawnAtLocation(Item::arrow->id, 1);
    const int bones = (int)(random.genrand_int32() % 3u);
    for (int i = 0; i < bones && Item::bone != nullptr; i++) spawnAtLocation(Item::bone->id, 1);
}

/*
 * Makes a monster fight at range. checkHurtTarget() replaces the base version without calling it,
 * so no melee follows from it: within 10 blocks it shoots when attackTime is 0, and it holds its
 * ground and faces the target on the calls in between as well. aiStep() puts the sunlight check
 * before the ordinary step, and dropDeathLoot() scatters arrows and bones.
 */
#include "world/entity/monster/Skeleton.h"

#include <cmath>

#include "math/Mth.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/ai/goal/ArrowAttackGoal.h"
#include "world/entity/ai/goal/FleeSunGoal.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/HurtByTargetGoal.h"
#include "world/entity/ai/goal/LookAtPlayerGoal.h"
#include "world/entity/ai/goal/NearestAttackableTargetGoal.h"
#include "world/entity/ai/goal/RandomLookAroundGoal.h"
#include "world/entity/ai/goal/RandomStrollGoal.h"
#include "world/entity/ai/goal/RestrictSunGoal.h"
#include "world/entity/monster/SunBurning.h"
#include "world/entity/projectile/Arrow.h"
#include "world/item/Item.h"
#include "world/level/Level.h"

Skeleton::Skeleton(Level* level) : Monster(level) {
    rendererId = 12;
    texture = "mob/skeleton.png";
    if (Item::bow != nullptr) carriedItem = ItemInstance(Item::bow, 1);
    // Skeletons run the older AI step (useNewAi() is false), so these goals
    // stay registered but idle; they only run under the goal AI.
    goalSelector.addGoal(1, new FloatGoal(this));
    goalSelector.addGoal(2, new RestrictSunGoal(this));
    goalSelector.addGoal(3, new FleeSunGoal(this, 1.0f));
    goalSelector.addGoal(4, new ArrowAttackGoal(this, 1.0f, ArrowAttackGoal::ARROW, 60));
    goalSelector.addGoal(5, new RandomStrollGoal(this, 1.0f));
    goalSelector.addGoal(6, new LookAtPlayerGoal(this, 8.0f));
    goalSelector.addGoal(6, new RandomLookAroundGoal(this));
    targetSelector.addGoal(1, new HurtByTargetGoal(this, 16.0f));
    targetSelector.addGoal(2, new NearestAttackableTargetGoal(this, 16.0f));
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
        // A refused arrow still belongs to this method and has to be deleted here; after a
        // successful add the level holds it.
        if (arrow != nullptr && !level->addEntity(arrow)) {
            delete arrow;
        } else if (arrow != nullptr && arrow->getEntityTypeId() == Arrow::TYPE_ID) {
            // Aimed a little above the target's eyes, more so the farther it is.
            const float dy = target->y + target->getHeadHeight() - 0.7f - arrow->y +
                             std::sqrt(dx * dx + dz * dz) * 0.2f;
            // At 8 blocks the distance term adds 1.6, which after the 0.7 taken off leaves the aim
            // 0.9 above head height.
            static_cast<Arrow*>(arrow)->shoot(dx, dy, dz, 1.6f, 32.0f);
        }
        // Set even when no arrow came out, so a failed shot also costs the full wait.
        attackTime = 60;
    }
    holdGround = true;
    // Turns radians into degrees, less a quarter turn: a target straight along +z gives 90 - 90 =
    // 0, one along +x gives -90.
    yaw = std::atan2(dz, dx) * 57.296f - 90.0f;
}

void Skeleton::dropDeathLoot() {
    // Zero to two of each, drawn separately.
    const int arrows = (int)(random.genrand_int32() % 3u);
    for (int i = 0; i < arrows && Item::arrow != nullptr; i++) spawnAtLocation(Item::arrow->id, 1);
    const int bones = (int)(random.genrand_int32() % 3u);
    for (int i = 0; i < bones && Item::bone != nullptr; i++) spawnAtLocation(Item::bone->id, 1);
}

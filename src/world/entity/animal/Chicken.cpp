/*
 * The constructor sets up the chicken's looks, size, goals and first egg time. Each aiStep runs
 * the animal's step, then the wing motion and slow fall, and finally, for adults outside the
 * client, the egg countdown. drawEggTime serves both the first egg and each later one.
 */
#include "world/entity/animal/Chicken.h"

#include <algorithm>

#include "world/entity/ai/goal/BreedGoal.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/FollowParentGoal.h"
#include "world/entity/ai/goal/LookAtPlayerGoal.h"
#include "world/entity/ai/goal/PanicGoal.h"
#include "world/entity/ai/goal/RandomLookAroundGoal.h"
#include "world/entity/ai/goal/RandomStrollGoal.h"
#include "world/entity/ai/goal/TemptGoal.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

namespace {
// Gives -1 when the item does not exist, so the goal list can be built without it.
int idOf(const Item* item) { return item != nullptr ? item->id : -1; }
} // namespace

Chicken::Chicken(Level* level) : Animal(level) {
    texture = "mob/chicken.png";
    rendererId = 6;
    setSize(0.3f, 0.7f);
    eggTime = drawEggTime();
    goalSelector.addGoal(0, new FloatGoal(this));
    goalSelector.addGoal(1, new PanicGoal(this, 1.5f));
    goalSelector.addGoal(2, new BreedGoal(this, 1.0f));
    goalSelector.addGoal(3, new TemptGoal(this, 1.0f, {idOf(Item::seeds_wheat)}, false));
    goalSelector.addGoal(4, new FollowParentGoal(this, 1.1f));
    goalSelector.addGoal(5, new RandomStrollGoal(this, 1.0f));
    goalSelector.addGoal(6, new LookAtPlayerGoal(this, 6.0f));
    goalSelector.addGoal(7, new RandomLookAroundGoal(this));
}

// Gives 6000 to 11999 steps between eggs.
int Chicken::drawEggTime() { return static_cast<int>(random.genrand_int32() % 6000u) + 6000; }

Animal* Chicken::getBreedOffspring(Animal*) { return new Chicken(level); }

bool Chicken::isFood(const ItemInstance* item) {
    // Any seed feeds a chicken, though the tempt goal above follows only seeds_wheat.
    return item != nullptr && item->item != nullptr && item->item->isSeed();
}

void Chicken::aiStep() {
    Animal::aiStep();
    // Keeps the previous step's values, so this must come before the changes below.
    oFlap = flap;
    oFlapSpeed = flapSpeed;
    if (onGround) {
        // On the ground a full flapSpeed falls to 0 in four steps: 0.7, 0.4, 0.1, 0.
        flapSpeed = std::clamp(flapSpeed - 0.3f, 0.0f, 1.0f);
        flapping *= 0.9f;
    } else {
        flapSpeed = std::clamp(flapSpeed + 1.2f, 0.0f, 1.0f);
        // In the air flapping is raised to at least 1 and then cut to 0.9, so flap advances by at
        // least 1.8 a step.
        if (flapping < 1.0f) flapping = 1.0f;
        flapping *= 0.9f;
        // A fall of -0.5 becomes -0.3, while upward motion is left alone.
        if (motionY < 0.0f) motionY *= 0.6f; // slow falling
    }
    flap += flapping * 2.0f;

    // Babies return before the countdown, so their egg time stands still until they grow up.
    if (isBaby() || level == nullptr || level->isClientSide) return;
    if (--eggTime > 0) return;
    const float r1 = random.nextFloat();
    const float r2 = random.nextFloat();
    // The difference of two draws centres the pitch on 1, between 0.8 and 1.2.
    level->playSound(this, "mob.chickenplop", 1.0f, (r1 - r2) * 0.2f + 1.0f);
    if (Item::egg != nullptr) spawnAtLocation(Item::egg->id, 1);
    eggTime = drawEggTime();
}

void Chicken::dropDeathLoot() {
    // Drops 0 to 2 feathers, plus one piece of meat, cooked if the chicken is burning at death.
    const int feathers = static_cast<int>(random.genrand_int32() % 3u);
    for (int i = 0; i < feathers && Item::feather != nullptr; i++) spawnAtLocation(Item::feather->id, 1);
    const Item* meat = isOnFire() ? Item::chicken_cooked : Item::chicken_raw;
    if (meat != nullptr) spawnAtLocation(meat->id, 1);
}

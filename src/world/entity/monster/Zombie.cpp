/*
 * Sets up a plain melee zombie and the hooks PigZombie builds on. aiStep() runs the sunlight check
 * with this zombie's own counter before the ordinary step, and die() adds rare drops after the
 * base class has handled the death. getAttackDamage() asks the virtual getCarriedItem(), so a
 * subclass changes the result just by carrying something.
 */
#include "world/entity/monster/Zombie.h"

#include <algorithm>

#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/goal/BreakDoorGoal.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/HurtByTargetGoal.h"
#include "world/entity/ai/goal/LookAtPlayerGoal.h"
#include "world/entity/ai/goal/MeleeAttackGoal.h"
#include "world/entity/ai/goal/NearestAttackableTargetGoal.h"
#include "world/entity/ai/goal/RandomLookAroundGoal.h"
#include "world/entity/ai/goal/RandomStrollGoal.h"
#include "world/entity/monster/SunBurning.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

// A PigZombie runs this constructor too, then replaces texture and attackDamage but keeps the door
// setting and renderer.
Zombie::Zombie(Level* level) : Monster(level) {
    rendererId = 11;
    texture = "mob/zombie.png";
    attackDamage = 4;
    navigation->setCanOpenDoors(true);
    // Nothing switches a zombie to the goal AI (newAi stays false), so
    // these goals stay registered but idle in their selectors.
    goalSelector.addGoal(0, new FloatGoal(this));
    goalSelector.addGoal(1, new BreakDoorGoal(this));
    goalSelector.addGoal(2, new MeleeAttackGoal(this, 1.0f, false));
    goalSelector.addGoal(6, new RandomStrollGoal(this, 1.0f));
    goalSelector.addGoal(7, new LookAtPlayerGoal(this, 8.0f));
    goalSelector.addGoal(7, new RandomLookAroundGoal(this));
    targetSelector.addGoal(1, new HurtByTargetGoal(this, 16.0f));
    targetSelector.addGoal(2, new NearestAttackableTargetGoal(this, 16.0f));
}

// Comes to 2; the cap of 20 has no effect on so small a sum.
int Zombie::getArmorValue() { return std::min(20, 0 + 2); }

void Zombie::aiStep() {
    if (!isBaby()) SunBurning::check(*this, burnCheckCounter);
    Monster::aiStep();
}

void Zombie::die(Entity* source) {
    Monster::die(source);
    if (level == nullptr || level->isClientSide) return;
    // Three independent rare extras.
    if ((random.genrand_int32() & 3u) == 0 && Item::feather != nullptr) spawnAtLocation(Item::feather->id, 1);
    // This and the next are 1 in 40 each, against 1 in 4 for the feather; one death can yield all
    // three.
    if (random.genrand_int32() % 40u == 0 && Item::carrot != nullptr) spawnAtLocation(Item::carrot->id, 1);
    if (random.genrand_int32() % 40u == 0 && Item::potato != nullptr) spawnAtLocation(Item::potato->id, 1);
}

int Zombie::getAttackDamage(Entity*) {
    ItemInstance* carried = getCarriedItem();
    // Empty hands add 0, leaving the plain attackDamage: 4 here, 5 for a PigZombie.
    return attackDamage + (carried != nullptr ? carried->getAttackDamage(this) : 0);
}

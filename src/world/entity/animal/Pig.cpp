/*
 * Gives a rideable animal its goals, loot and food, and keeps its saddle flag in synchronised
 * entity data. The constructor defines the slot that hasSaddle and setSaddle share. Food is named
 * twice, once as ids for the tempting goal and once as items in isFood.
 */
#include "world/entity/animal/Pig.h"

#include "world/entity/ai/PathNavigation.h"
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

namespace {
int idOf(const Item* item) { return item != nullptr ? item->id : -1; }
} // namespace

Pig::Pig(Level* level) : Animal(level) {
    texture = "mob/pig.png";
    rendererId = 8;
    setSize(0.9f, 0.9f);
    entityData.define<signed char>(DATA_SADDLE_ID, 0);
    getNavigation()->setAvoidWater(true);
    goalSelector.addGoal(0, new FloatGoal(this));
    goalSelector.addGoal(1, new PanicGoal(this, 1.5f));
    goalSelector.addGoal(2, new BreedGoal(this, 1.0f));
    // The ids are read once, here: an item still null at this point stays -1 in the goal. Keep the
    // three foods in step with isFood.
    goalSelector.addGoal(3, new TemptGoal(this, 1.0f, {idOf(Item::potato), idOf(Item::carrot), idOf(Item::beetroot)},
                                          false));
    goalSelector.addGoal(4, new FollowParentGoal(this, 1.1f));
    goalSelector.addGoal(5, new RandomStrollGoal(this, 1.0f));
    goalSelector.addGoal(6, new LookAtPlayerGoal(this, 6.0f));
    goalSelector.addGoal(7, new RandomLookAroundGoal(this));
}

Animal* Pig::getBreedOffspring(Animal*) { return new Pig(level); }

// Bit 0 alone counts: a stored 3 reads as saddled, a stored 2 does not.
bool Pig::hasSaddle() const { return (entityData.getByte(DATA_SADDLE_ID) & 1) != 0; }

void Pig::setSaddle(unsigned char value) {
    entityData.set<signed char>(DATA_SADDLE_ID, static_cast<signed char>(value));
}

bool Pig::canBeControlledByRider() {
    // The static_cast below checks nothing itself, so the rider must be known to be a player
    // before it is treated as a Mob.
    if (rider == nullptr || !rider->isPlayer()) return false;
    return static_cast<Mob*>(rider)->getCarriedItem() != nullptr;
}

int Pig::getDeathLoot() {
    const Item* chop = isOnFire() ? Item::porkChop_cooked : Item::porkChop_raw;
    return idOf(chop);
}

bool Pig::isFood(const ItemInstance* item) {
    // Without the second test, a stack with no item would equal a food whose static pointer is
    // null.
    if (item == nullptr || item->item == nullptr) return false;
    return item->item == Item::potato || item->item == Item::carrot || item->item == Item::beetroot;
}

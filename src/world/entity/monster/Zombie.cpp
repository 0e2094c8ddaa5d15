#include "world/entity/monster/Zombie.h"

#include <algorithm>

#include "world/entity/ai/PathNavigation.h"
#include "world/entity/monster/SunBurning.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

Zombie::Zombie(Level* level) : Monster(level) {
    rendererId = 11;
    texture = "mob/zombie.png";
    attackDamage = 4;
    navigation->setCanOpenDoors(true);
}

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
    if (random.genrand_int32() % 40u == 0 && Item::carrot != nullptr) spawnAtLocation(Item::carrot->id, 1);
    if (random.genrand_int32() % 40u == 0 && Item::potato != nullptr) spawnAtLocation(Item::potato->id, 1);
}

int Zombie::getAttackDamage(Entity*) {
    ItemInstance* carried = getCarriedItem();
    return attackDamage + (carried != nullptr ? carried->getAttackDamage(this) : 0);
}

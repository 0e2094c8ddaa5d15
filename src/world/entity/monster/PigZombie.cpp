/*
 * Turns the zombie into a neutral mob with a group grudge. hurt() finds out whether a player is
 * behind the blow and, if so, has alert() give nearby pig zombies a target, a lasting anger and a
 * delayed growl that tick() plays. findAttackTarget() reads that anger to decide whether distance
 * matters.
 */
#include "world/entity/monster/PigZombie.h"

#include <vector>

#include "nbt/CompoundTag.h"
#include "world/entity/projectile/Arrow.h"
#include "world/item/Item.h"
#include "world/level/Level.h"

PigZombie::PigZombie(Level* level) : Zombie(level) {
    texture = "mob/pigzombie.png";
    attackDamage = 5;
    fireImmune = true;
    if (Item::sword_gold != nullptr) carriedItem = ItemInstance(Item::sword_gold, 1);
}

void PigZombie::tick() {
    if (targetDelay > 0) targetDelay--;
    // The decrement happens inside the test, so the sound plays once, on the step from 1 to 0; a
    // counter already at 0 stays silent.
    if (playAngrySoundIn > 0 && --playAngrySoundIn == 0 && level != nullptr) {
        const float a = random.nextFloat();
        const float b = random.nextFloat();
        level->playSound(this, "mob.zombiepig.zpigangry", getSoundVolume() * 2.0f, ((a - b) * 0.2f + 1.0f) * 1.8f);
    }
    Zombie::tick();
}

Entity* PigZombie::findAttackTarget() {
    if (targetDelay != 0) return nullptr;
    Entity* candidate = Zombie::findAttackTarget();
    if (anger != 0 || candidate == nullptr) return candidate;
    return candidate->distanceTo(this) < 5.0f ? candidate : nullptr;
}

void PigZombie::alert(Entity* entity) {
    setAttackTarget(entity);
    // Kept within 400 .. 799 so that it fits the saved short.
    anger = 400 + (int)(random.genrand_int32() % 400u);
    playAngrySoundIn = (int)(random.genrand_int32() % 40u);
}

bool PigZombie::isPlayerAttack(Entity* source) const {
    if (source->isPlayer()) return true;
    if (source->getEntityTypeId() != Arrow::TYPE_ID) return false;
    const int shooterId = static_cast<Arrow*>(source)->ownerId;
    // Owner id 0 means no shooter. The level is not checked here, since hurt() has done so.
    Entity* shooter = shooterId != 0 ? level->getEntity(shooterId) : nullptr;
    return shooter != nullptr && !shooter->removed && shooter->isPlayer();
}

bool PigZombie::hurt(Entity* source, int damage) {
    if (source != nullptr && level != nullptr && isPlayerAttack(source)) {
        AABB around = box;
        around.minX -= 12.0f; around.minY -= 12.0f; around.minZ -= 12.0f;
        around.maxX += 12.0f; around.maxY += 12.0f; around.maxZ += 12.0f;
        // Copied: the level reuses its query buffer.
        const std::vector<Entity*> near = *level->getEntities(this, around);
        for (Entity* e : near) {
            // The type id is compared first because static_cast itself checks nothing.
            if (e->getEntityTypeId() == TYPE_ID) static_cast<PigZombie*>(e)->alert(source);
        }
    }
    // Runs after the alert, so the neighbours are roused even when the damage is refused here.
    return Zombie::hurt(source, damage);
}

bool PigZombie::canSpawn() {
    // Replaces the darkness rule of Monster::canSpawn(); the difficulty test matters because
    // Monster::tick() removes monsters at difficulty 0.
    return level != nullptr && level->difficulty > 0 && level->isUnobstructed(box) &&
           level->getCubes(this, box, nullptr).empty();
}

void PigZombie::dropDeathLoot() {
    if ((random.genrand_int32() & 1u) != 0 && Item::goldIngot != nullptr) spawnAtLocation(Item::goldIngot->id, 1);
}

void PigZombie::readAdditionalSaveData(CompoundTag* tag) {
    Zombie::readAdditionalSaveData(tag);
    anger = tag->getShort("Anger");
}

void PigZombie::addAdditonalSaveData(CompoundTag* tag) {
    Zombie::addAdditonalSaveData(tag);
    tag->putShort("Anger", (short)anger);
}

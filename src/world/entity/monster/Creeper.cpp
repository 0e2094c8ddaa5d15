/*
 * Drives the creeper's explosion through swell, a counter steered by the synchronised direction.
 * On the host checkHurtTarget() raises the counter near a target and sets off the blast, while
 * checkCantSeeTarget() lowers it; tick() calls the latter itself when there is no target. On a
 * client, tick() only reads the direction and counts up for the animation. Flint and steel sets
 * direction 2, which both host methods leave in place.
 */
#include "world/entity/monster/Creeper.h"

#include <algorithm>

#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/HurtByTargetGoal.h"
#include "world/entity/ai/goal/LookAtPlayerGoal.h"
#include "world/entity/ai/goal/MeleeAttackGoal.h"
#include "world/entity/ai/goal/NearestAttackableTargetGoal.h"
#include "world/entity/ai/goal/RandomLookAroundGoal.h"
#include "world/entity/ai/goal/RandomStrollGoal.h"
#include "world/entity/ai/goal/SwellGoal.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

Creeper::Creeper(Level* level) : Monster(level) {
    rendererId = 14;
    texture = "mob/creeper.png";
    entityData.define<signed char>(DATA_SWELL_DIR, -1);
    // Creepers run the older AI step (useNewAi() is false), so these goals
    // stay registered but idle; they only run under the goal AI.
    goalSelector.addGoal(1, new FloatGoal(this));
    goalSelector.addGoal(2, new SwellGoal(this));
    goalSelector.addGoal(4, new MeleeAttackGoal(this, 1.25f, false));
    goalSelector.addGoal(5, new RandomStrollGoal(this, 1.0f));
    goalSelector.addGoal(6, new LookAtPlayerGoal(this, 8.0f));
    goalSelector.addGoal(6, new RandomLookAroundGoal(this));
    targetSelector.addGoal(2, new NearestAttackableTargetGoal(this, 16.0f));
    targetSelector.addGoal(2, new HurtByTargetGoal(this, 16.0f));
}

int Creeper::getDeathLoot() { return Item::sulphur != nullptr ? Item::sulphur->id : 0; }

int Creeper::getSwellDir() const { return entityData.getByte(DATA_SWELL_DIR); }

void Creeper::setSwellDir(int dir) { entityData.set<signed char>(DATA_SWELL_DIR, (signed char)dir); }

// Goes above 1 near the end: from 29 to 30 with a = 0.5 it gives 29.5 / 28, about 1.05.
float Creeper::getSwelling(float a) const {
    return ((float)oldSwell + (float)(swell - oldSwell) * a) / 28.0f;
}

void Creeper::tick() {
    oldSwell = swell;
    if (level != nullptr && level->isClientSide && getSwellDir() > 0) {
        // The client animates on its own between the host's updates.
        if (swell == 0) level->playSound(this, "random.fuse", 1.0f, 0.5f);
        swell = std::clamp(swell + 1, 0, MAX_SWELL);
    }
    Monster::tick();
    if (level != nullptr && !level->isClientSide && getAttackTarget() == nullptr) {
        checkCantSeeTarget(nullptr, 0.0f);
    }
}

void Creeper::checkCantSeeTarget(Entity*, float) {
    if (level == nullptr || level->isClientSide) return;
    // An ignited creeper keeps its swell when the target is lost, so the count resumes where it
    // stopped.
    if (swell > 0 && getSwellDir() != 2) {
        setSwellDir(-1);
        swell = std::max(0, swell - 1);
    }
}

void Creeper::checkHurtTarget(Entity* target, float distance) {
    if (level == nullptr || level->isClientSide) return;
    const int dir = getSwellDir();
    // Starting needs a distance below 3, stopping one of 7 or more: at distance 5 an idle creeper
    // stays idle, but one already swelling carries on. Direction 2 matches neither test.
    if ((dir <= 0 && distance >= 3.0f) || (dir == 1 && distance >= 7.0f)) {
        setSwellDir(-1);
        checkCantSeeTarget(target, distance);
        return;
    }
    if (swell == 0) level->playSound(this, "random.fuse", 1.0f, 0.5f);
    setSwellDir(dir == 2 ? 2 : 1);
    swell++;
    // Counting from 0 without a break, the 30th call gets here with swell at 30.
    if (swell > MAX_SWELL - 1) {
        level->explode(this, x, y, z, 2.4f);
        remove();
    }
    holdGround = true;
}

bool Creeper::interactWithPlayer(Player* player) {
    ItemInstance* held = player != nullptr ? player->getSelectedItem() : nullptr;
    // Anything but flint and steel, an empty hand or a null player included, is left to the base
    // class.
    if (held == nullptr || held->isNull() || Item::flintAndSteel == nullptr ||
        held->getId() != Item::flintAndSteel->id) {
        return Monster::interactWithPlayer(player);
    }
    if (level != nullptr && !level->isClientSide && getSwellDir() != 2) {
        level->playSound(player->x + 0.5f, player->y + 0.5f, player->z + 0.5f, "fire.ignite", 1.0f,
                         level->random.nextFloat() * 0.4f + 0.8f);
        setSwellDir(2);
    }
    held->hurtAndBreak(1, player);
    return true;
}

#include "world/entity/monster/Creeper.h"

#include <algorithm>

#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

Creeper::Creeper(Level* level) : Monster(level) {
    rendererId = 14;
    texture = "mob/creeper.png";
    entityData.define<signed char>(DATA_SWELL_DIR, -1);
}

int Creeper::getDeathLoot() { return Item::sulphur != nullptr ? Item::sulphur->id : 0; }

int Creeper::getSwellDir() const { return entityData.getByte(DATA_SWELL_DIR); }

void Creeper::setSwellDir(int dir) { entityData.set<signed char>(DATA_SWELL_DIR, (signed char)dir); }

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
    if (swell > 0 && getSwellDir() != 2) {
        setSwellDir(-1);
        swell = std::max(0, swell - 1);
    }
}

void Creeper::checkHurtTarget(Entity* target, float distance) {
    if (level == nullptr || level->isClientSide) return;
    const int dir = getSwellDir();
    if ((dir <= 0 && distance >= 3.0f) || (dir == 1 && distance >= 7.0f)) {
        setSwellDir(-1);
        checkCantSeeTarget(target, distance);
        return;
    }
    if (swell == 0) level->playSound(this, "random.fuse", 1.0f, 0.5f);
    setSwellDir(dir == 2 ? 2 : 1);
    swell++;
    if (swell > MAX_SWELL - 1) {
        level->explode(this, x, y, z, 2.4f);
        remove();
    }
    holdGround = true;
}

bool Creeper::interactWithPlayer(Player* player) {
    ItemInstance* held = player != nullptr ? player->getSelectedItem() : nullptr;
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

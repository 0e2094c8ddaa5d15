#include "world/entity/player/Player.h"

#include "math/Mth.h"
#include "world/entity/item/ItemEntity.h"
#include "world/inventory/Inventory.h"
#include "world/item/ArmorItem.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

Player::Player() : inventory(std::make_unique<Inventory>(this, false)) {}

Player::~Player() = default;

bool Player::canDestroy(Tile* tile) {
    return tile != nullptr && tile->material != nullptr && tile->material->isAlwaysDestroyable();
}

float Player::getDestroySpeed(Tile*) { return 1.0f; }

void Player::tileEntityDestroyed(int) {}

void Player::drop(const ItemInstance* item, bool randomly) {
    if (item == nullptr || item->isNull() || level == nullptr) return;
    auto* entity = new ItemEntity(level, x, y - 0.3f + 1.62f - positionHeight, z, *item);
    entity->pickupDelay = 40;
    const float k = 0.017453f;
    if (randomly) {
        const float power = random.nextFloat() * 0.5f;
        const float angle = random.nextFloat() * 3.1416f * 2.0f;
        entity->motionX = -Mth::sin(angle) * power;
        entity->motionZ = Mth::cos(angle) * power;
        entity->motionY = 0.2f;
    } else {
        const float power = 0.3f;
        entity->motionX = -Mth::sin(yaw * k) * Mth::cos(pitch * k) * power;
        entity->motionZ = Mth::cos(yaw * k) * Mth::cos(pitch * k) * power;
        entity->motionY = -Mth::sin(pitch * k) * power + 0.1f;
    }
    if (!level->addEntity(entity)) delete entity;
}

void Player::displayClientMessage(const std::string&) {}

int Player::startSleepInBed(int x, int y, int z) {
    if (sleeping || !isAlive()) return 4;
    const float dx = this->x - (float)x, dy = this->y - (float)y, dz = this->z - (float)z;
    if (dx < -3 || dx > 3 || dy < -4 || dy > 4 || dz < -3 || dz > 3) return 3;
    if (level != nullptr && level->isDay()) return 2;
    sleeping = true;
    sleepCounter = 0;
    bedX = x;
    bedY = y;
    bedZ = z;
    return 0;
}

void Player::stopSleepInBed(bool, bool, bool) {
    sleeping = false;
    sleepCounter = 0;
    allPlayersSleeping = false;
}

void Player::startCrafting(int, int, int, int) {}

void Player::startStonecutting(int, int, int) {}

void Player::openFurnace(FurnaceTileEntity*) {}

void Player::openContainer(ChestTileEntity*) {}

ItemInstance* Player::getSelectedItem() { return inventory->getSelected(); }

bool Player::hasResource(int itemId) { return inventory->hasResource(itemId); }

void Player::openTextEdit(TileEntity*) {}

void Player::startUsingItem(const ItemInstance& stack, int ticks) {
    useItem = stack;
    useItemDuration = ticks;
}

void Player::stopUsingItem() {
    useItem = ItemInstance();
    useItemDuration = 0;
}

void Player::updateUsingItem() {
    if (useItemDuration <= 0) return;
    if (--useItemDuration == 0) completeUsingItem();
}

void Player::copyBackUseItem(const Item* used, bool auxOnly) {
    ItemInstance* selected = getSelectedItem();
    if (selected == nullptr || selected->item != used) return;
    if (auxOnly) {
        selected->setAuxValue(useItem.getAuxValue());
        return;
    }
    *selected = useItem;
    if (selected->count <= 0) inventory->clearSlot(inventory->selectedSlot);
}

void Player::completeUsingItem() {
    if (useItem.item == nullptr) {
        stopUsingItem();
        return;
    }
    // The item may change (a soup leaves a bowl); the slot is matched by
    // what was being used.
    const Item* used = useItem.item;
    useItem.useTimeDepleted(level, this);
    copyBackUseItem(used, false);
    stopUsingItem();
}

void Player::releaseUsingItem() {
    if (useItem.item != nullptr) {
        const Item* used = useItem.item;
        useItem.releaseUsing(level, this, useItemDuration);
        copyBackUseItem(used, true);
    }
    stopUsingItem();
}

ItemInstance* Player::getArmor(int slot) {
    if (slot < 0 || slot >= 4 || armor[slot].item == nullptr) return nullptr;
    return &armor[slot];
}

void Player::setArmor(int slot, const ItemInstance* stack) {
    if (slot >= 0 && slot < 4) armor[slot] = ItemInstance::cloneSafe(stack);
}

int Player::getArmorValue() {
    int total = 0;
    for (ItemInstance& piece : armor) {
        if (ItemInstance::isArmorItem(&piece)) total += static_cast<ArmorItem*>(piece.item)->defense;
    }
    return total;
}

void Player::hurtArmor(int damage) {
    const int wear = damage >= 4 ? damage / 4 : 1;
    for (ItemInstance& piece : armor) {
        if (!ItemInstance::isArmorItem(&piece)) continue;
        piece.hurtAndBreak(wear, this);
        if (piece.count <= 0) piece = ItemInstance();
    }
}

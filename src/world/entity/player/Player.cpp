#include "world/entity/player/Player.h"

#include "math/Mth.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

Player::Player() = default;

Player::~Player() = default;

bool Player::canDestroy(Tile* tile) {
    return tile != nullptr && tile->material != nullptr && tile->material->isAlwaysDestroyable();
}

float Player::getDestroySpeed(Tile*) { return 1.0f; }

void Player::tileEntityDestroyed(int) {}

void Player::drop(const ItemInstance* item, bool randomly) {
    if (item == nullptr || item->isNull() || level == nullptr) return;
    auto* entity = new ItemEntity(level, x, y - 0.3f + 1.62f - heightOffset, z, *item);
    entity->pickupDelay = 40;
    const float k = 0.017453f;
    if (randomly) {
        const float power = random.nextFloat() * 0.5f;
        const float angle = random.nextFloat() * 3.1416f * 2.0f;
        entity->xd = -Mth::sin(angle) * power;
        entity->zd = Mth::cos(angle) * power;
        entity->yd = 0.2f;
    } else {
        const float power = 0.3f;
        entity->xd = -Mth::sin(yRot * k) * Mth::cos(xRot * k) * power;
        entity->zd = Mth::cos(yRot * k) * Mth::cos(xRot * k) * power;
        entity->yd = -Mth::sin(xRot * k) * power + 0.1f;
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

#include "world/entity/player/Player.h"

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

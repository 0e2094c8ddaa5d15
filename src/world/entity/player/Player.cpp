#include "world/entity/player/Player.h"

#include "world/material/Material.h"
#include "world/tile/Tile.h"

Player::Player() = default;

Player::~Player() = default;

bool Player::canDestroy(Tile* tile) {
    return tile != nullptr && tile->material != nullptr && tile->material->isAlwaysDestroyable();
}

float Player::getDestroySpeed(Tile*) { return 1.0f; }

void Player::tileEntityDestroyed(int) {}

void Player::stopSleepInBed(bool, bool, bool) {
    sleeping = false;
    sleepCounter = 0;
    allPlayersSleeping = false;
}

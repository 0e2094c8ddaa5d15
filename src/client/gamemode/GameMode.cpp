#include "client/gamemode/GameMode.h"

#include "client/Cubeshire.h"
#include "client/player/LocalPlayer.h"

GameMode::GameMode(Cubeshire* game) : game(game) {}

void GameMode::startDestroyBlock(int, int, int, int) {}
bool GameMode::destroyBlock(int, int, int, int) { return false; }
void GameMode::tick() { oDestroyProgress = destroyProgress; }
void GameMode::render(float) {}
bool GameMode::useItem(Player*, Level*, ItemInstance*) { return false; }
bool GameMode::useItemOn(Player*, Level*, ItemInstance*, int, int, int, int, const Vec3&) { return false; }
LocalPlayer* GameMode::createPlayer(Level*) { return nullptr; }
void GameMode::initPlayer(Player*) {}
void GameMode::interact(Player*, Entity*) {}
void GameMode::attack(Player*, Entity*) {}
void GameMode::releaseUsingItem(Player*) {}
Tile* GameMode::tileAt(int, int, int) const { return nullptr; }
bool GameMode::carriesBow() const { return false; }
void GameMode::playTileSound(Tile*, bool, int, int, int) {}

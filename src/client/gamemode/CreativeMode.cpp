#include "client/gamemode/CreativeMode.h"

CreativeMode::CreativeMode(Cubeshire* game) : GameMode(game) {}
void CreativeMode::startDestroyBlock(int, int, int, int) {}
void CreativeMode::continueDestroyBlock(int, int, int, int) {}
void CreativeMode::initAbilities(Abilities&) {}
void CreativeMode::releaseUsingItem(Player* player) { GameMode::releaseUsingItem(player); }
void CreativeMode::creativeDestroyBlock(int x, int y, int z, int face) { destroyBlock(x, y, z, face); }

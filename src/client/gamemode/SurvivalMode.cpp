#include "client/gamemode/SurvivalMode.h"

SurvivalMode::SurvivalMode(Cubeshire* game) : GameMode(game) {}
void SurvivalMode::startDestroyBlock(int, int, int, int) {}
bool SurvivalMode::destroyBlock(int x, int y, int z, int face) { return GameMode::destroyBlock(x, y, z, face); }
void SurvivalMode::continueDestroyBlock(int, int, int, int) {}
void SurvivalMode::stopDestroyBlock() {}
void SurvivalMode::initAbilities(Abilities&) {}

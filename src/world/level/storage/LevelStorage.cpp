#include "world/level/storage/LevelStorage.h"

void LevelStorage::saveLevelData(LevelData& data) { saveLevelData(data, nullptr); }

bool LevelStorage::load(Player*) { return false; }

bool LevelStorage::save(Player*) { return false; }

void LevelStorage::saveGame(Level*) {}

void LevelStorage::loadEntities(Level*, LevelChunk*) {}

/*
 * Default behaviour for storages: the shorter saves forward to the two-argument saveLevelData, and
 * load and save report that nothing was done.
 */
#include "world/level/storage/LevelStorage.h"

void LevelStorage::saveLevelData(LevelData& data) { saveLevelData(data, nullptr); }

void LevelStorage::saveLevelDataBehind(LevelData& data, std::vector<Player*>* players) {
    saveLevelData(data, players);
}

bool LevelStorage::load(Player*) { return false; }

bool LevelStorage::save(Player*) { return false; }

void LevelStorage::saveGame(Level*) {}

void LevelStorage::loadEntities(Level*, LevelChunk*) {}

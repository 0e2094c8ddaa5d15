/*
 * Empty defaults for sources without a list or cache, and the id of the joined world's folder.
 */
#include "world/level/storage/LevelStorageSource.h"

const std::string LevelStorageSource::TempLevelId = "_LastJoinedServer";

void LevelStorageSource::getLevelList(std::vector<LevelSummary>&) {}

void LevelStorageSource::storeToCache(LevelData*, const std::string&) {}

void LevelStorageSource::loadFromCache(LevelData*, const std::string&) {}

void LevelStorageSource::clearCache() {}

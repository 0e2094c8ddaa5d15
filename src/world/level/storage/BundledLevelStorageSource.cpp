/*
 * Makes a new storage for each call, without checking the id; the bool is ignored.
 */
#include "world/level/storage/BundledLevelStorageSource.h"

#include "world/level/storage/BundledLevelStorage.h"

std::string BundledLevelStorageSource::getName() { return "Bundled Level Storage"; }

LevelStorage* BundledLevelStorageSource::selectLevel(const std::string& levelId, bool) {
    return new BundledLevelStorage(game, levelId);
}

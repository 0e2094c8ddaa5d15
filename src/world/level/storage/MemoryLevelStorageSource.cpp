/*
 * Opens an empty in-memory world for any id and remembers none of them, so there is nothing to
 * delete, rename or convert.
 */
#include "world/level/storage/MemoryLevelStorageSource.h"

#include "world/level/storage/MemoryLevelStorage.h"

std::string MemoryLevelStorageSource::getName() { return "Memory Storage"; }

CompoundTag* MemoryLevelStorageSource::getDataTagFor(const std::string&) { return nullptr; }

LevelStorage* MemoryLevelStorageSource::selectLevel(const std::string&, bool) {
    // Each call gives the caller a separate world, even for the same id. It holds no chunk storage
    // until createChunkStorage is called.
    return new MemoryLevelStorage(nullptr);
}

bool MemoryLevelStorageSource::isNewLevelIdAcceptable(const std::string&) { return true; }

void MemoryLevelStorageSource::clearAll() {}

void MemoryLevelStorageSource::deleteLevel(const std::string&) {}

void MemoryLevelStorageSource::renameLevel(const std::string&, const std::string&) {}

bool MemoryLevelStorageSource::isConvertible(const std::string&) { return false; }

bool MemoryLevelStorageSource::requiresConversion(const std::string&) { return false; }

bool MemoryLevelStorageSource::convertLevel(const std::string&, ProgressListener*) {
    return false;
}

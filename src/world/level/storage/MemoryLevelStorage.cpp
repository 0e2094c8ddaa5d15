/*
 * Acts as a world with nothing stored: prepareLevel returns null and saves are dropped.
 */
#include "world/level/storage/MemoryLevelStorage.h"

#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/MemoryChunkStorage.h"

MemoryLevelStorage::MemoryLevelStorage(ChunkStorage* chunks) : chunkStorage(chunks) {}

MemoryLevelStorage::~MemoryLevelStorage() = default;

LevelData* MemoryLevelStorage::prepareLevel(Level*) { return nullptr; }

ChunkStorage* MemoryLevelStorage::createChunkStorage(Dimension*) {
    // Frees the storage held before, so a pointer from an earlier call is no longer valid.
    chunkStorage = std::make_unique<MemoryChunkStorage>();
    return chunkStorage.get();
}

void MemoryLevelStorage::saveLevelData(LevelData&, std::vector<Player*>*) {}

void MemoryLevelStorage::closeAll() {}

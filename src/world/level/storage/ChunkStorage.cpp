/*
 * Gives a world that stores nothing; saveAll goes through the virtual save, so a subclass that
 * overrides save alone is still reached.
 */
#include "world/level/storage/ChunkStorage.h"

LevelChunk* ChunkStorage::load(Level*, int, int) { return nullptr; }

void ChunkStorage::save(Level*, LevelChunk*) {}

void ChunkStorage::saveEntities(Level*, LevelChunk*) {}

void ChunkStorage::saveAll(Level* level, std::vector<LevelChunk*>& chunks) {
    for (LevelChunk* chunk : chunks) save(level, chunk);
}

void ChunkStorage::tick() {}

void ChunkStorage::flush() {}

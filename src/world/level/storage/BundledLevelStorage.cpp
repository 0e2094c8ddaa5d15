/*
 * Serves as level storage and chunk storage in one object: createChunkStorage hands out the object
 * itself, so the chunk storage lives no longer than the level storage. prepareLevel sets the game
 * type and mobs from the level id, while loading a chunk or player finds nothing.
 */
#include "world/level/storage/BundledLevelStorage.h"

#include <cstdio>

#include "util/Util.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/level/storage/BinaryBlob.h"
#include "world/level/storage/LevelData.h"

BundledLevelStorage::BundledLevelStorage(Cubeshire* owner, const std::string& id)
    : MemoryLevelStorage(nullptr), game(owner), levelId(id),
      levelData(std::make_unique<LevelData>()) {}

BundledLevelStorage::~BundledLevelStorage() = default;

LevelData* BundledLevelStorage::prepareLevel(Level* lvl) {
    level = lvl;
    // The seed comes from a fixed string, so it is the same whatever the level id.
    generator = std::make_unique<RandomLevelSource>(lvl, Util::hashCode("Nya1n"), 0, true);
    const bool survival = levelId.find("survival") != std::string::npos;
    levelData->setGameType(survival ? 0 : 1);
    levelData->setSpawnMobs(survival);
    return levelData.get();
}

ChunkStorage* BundledLevelStorage::createChunkStorage(Dimension*) { return this; }

bool BundledLevelStorage::load(Player*) { return false; }

LevelChunk* BundledLevelStorage::load(Level*, int, int) {
    std::printf("BundledLevelStorage::save2 - not implemented\n");
    return nullptr;
}

void BundledLevelStorage::save2(Level*, LevelChunk*) {
    std::printf("BundledLevelStorage::save2 - not implemented\n");
}

BinaryBlob* BundledLevelStorage::getChunkData(int, int) {
    std::printf("BundledLevelStorage::save2 - not implemented\n");
    return nullptr;
}

// Frees only the bytes, which must come from new[]; the blob itself stays with the caller. A
// second call on the same blob does no harm, as its data is null by then.
void BundledLevelStorage::freeChunkData(int, int, BinaryBlob* blob) {
    if (blob == nullptr) return;
    delete[] blob->data;
    blob->data = nullptr;
    blob->size = -1;
}

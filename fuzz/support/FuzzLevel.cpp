/*
 * Builds a throwaway level in which the storage exists before the level and outlives it.
 */
#include "support/FuzzLevel.h"

#include "support/FuzzRegistry.h"
#include "support/LatticeDimension.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/MemoryLevelStorage.h"

FuzzLevel::FuzzLevel() : storage(std::make_unique<MemoryLevelStorage>(nullptr)) {
    FuzzRegistry::build();
    // Made in the body, not the initialiser list, so that the registries are built first.
    level = std::make_unique<Level>(storage.get(), "fuzz", LevelSettings(4711, 0), false, 1,
                                    new LatticeDimension());
}

// The level goes before the storage it writes to.
FuzzLevel::~FuzzLevel() { level.reset(); }

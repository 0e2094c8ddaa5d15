// A chunk record stored in a world's chunks.dat, read back into the level as
// the game reads it: its tiles, with whatever data, light and update map
// the record holds, then lit and ticked (scheduled and random tile ticks,
// liquids, entities) for a few seconds of play.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/FuzzRegistry.h"
#include "support/FuzzWorld.h"
#include "support/FuzzWorldFolder.h"
#include "util/BitStream.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/RegionFile.h"

namespace {
constexpr int TICKS = 40;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string folder = FuzzWorldFolder::fresh("world");
    // A world of the current version whose spawn stands in the fuzzed chunk;
    // creative, so that no mob spawner walks the whole world every tick.
    LevelData header(LevelSettings(1, 1), "fuzz", 1);
    header.setSpawn(8, 64, 8);
    ExternalFileLevelStorage::saveLevelData(folder, header, nullptr);
    {
        RegionFile file(folder);
        if (!file.open() || !file.writeChunk(0, 0, data, size)) return 0;
    }
    FuzzWorld world(folder);
    if (!world.storage.isUsable()) return 0;
    Level& level = world.level;
    level.getChunk(0, 0);
    level.getChunk(1, 0);
    level.getChunk(0, 1);
    for (int i = 0; i < TICKS; i++) {
        level.tickEntities();
        level.tick();
        level.updateLights();
    }
    return 0;
}

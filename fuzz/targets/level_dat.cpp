// level.dat in either form (the first four bytes are its version: 1 the
// oldest big-endian record, above that tagged data). A header that parses
// keeps its values through a save and a read, and the world opens with it:
// the level, its spawn, its entities and the player saved in it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"
#include "support/FuzzWorld.h"
#include "support/FuzzWorldFolder.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"

namespace {
void expectSameHeader(const LevelData& a, const LevelData& b) {
    FUZZ_CHECK(a.getSeed() == b.getSeed());
    FUZZ_CHECK(a.getXSpawn() == b.getXSpawn());
    FUZZ_CHECK(a.getYSpawn() == b.getYSpawn());
    FUZZ_CHECK(a.getZSpawn() == b.getZSpawn());
    FUZZ_CHECK(a.getTime() == b.getTime());
    // Tagged text ends at its first NUL; the oldest form stored raw bytes.
    FUZZ_CHECK(std::string(a.getLevelName().c_str()) == b.getLevelName());
    FUZZ_CHECK(a.getGameType() == b.getGameType());
    FUZZ_CHECK(a.getSpawnMobs() == b.getSpawnMobs());
    FUZZ_CHECK(a.dayCycleStopTime == b.dayCycleStopTime);
    FUZZ_CHECK((a.getLoadedPlayerTag() == nullptr) == (b.getLoadedPlayerTag() == nullptr));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = FuzzWorldFolder::with("world", "level.dat", data, size);
    LevelData header;
    bool parsed = false;
    FUZZ_CHECK(ExternalFileLevelStorage::readLevelData(folder, header, &parsed));
    if (parsed) {
        const std::string copyFolder = FuzzWorldFolder::fresh("copy");
        LevelData saved = header;
        FUZZ_CHECK(ExternalFileLevelStorage::saveLevelData(copyFolder, saved, nullptr));
        LevelData back;
        FUZZ_CHECK(ExternalFileLevelStorage::readLevelData(copyFolder, back, &parsed) && parsed);
        expectSameHeader(saved, back);
    }

    FuzzWorld world(folder);
    if (world.storage.isUsable()) world.play();
    return 0;
}

// The oldest worlds' player.dat beside a level.dat of their own form: the
// record is read when the world opens and given to the player who joins.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzRegistry.h"
#include "support/FuzzWorld.h"
#include "support/FuzzWorldFolder.h"
#include "util/BitStream.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/StorageFile.h"

namespace {
// level.dat as the oldest version wrote it.
std::vector<uint8_t> oldLevelFile() {
    LevelData data;
    data.setLevelName("old world");
    BitStream stream;
    data.v1_write(stream);
    return StorageFile::frame(nullptr, 1,
                              std::vector<uint8_t>(stream.getData(),
                                                   stream.getData() + stream.getNumberOfBytesUsed()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> levelFile = oldLevelFile();
    const std::string folder = FuzzWorldFolder::with("world", "player.dat", data, size);
    FuzzWorldFolder::put("world", "level.dat", levelFile.data(), levelFile.size());
    FuzzWorld world(folder);
    if (world.storage.isUsable()) world.play();
    return 0;
}

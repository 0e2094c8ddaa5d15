// A remote player's file in the world's "players" folder. A loaded player
// saves and loads again to the same saved tags, and survives a tick in the
// level.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "nbt/NbtTestTrees.h"
#include "support/FuzzCheck.h"
#include "support/FuzzLevel.h"
#include "support/FuzzWorldFolder.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/storage/ExternalFileLevelStorage.h"

namespace {
const char* const NAME = "Fuzzer";

Bytes savedTags(Player& player) {
    CompoundTag tag;
    player.saveWithoutId(&tag);
    return namedTagBytes(tag);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    delete new FuzzLevel(); // builds the registries
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = FuzzWorldFolder::fresh("world");
    ExternalFileLevelStorage storage("world", folder);
    const std::string path = ExternalFileLevelStorage::playerFilePath(folder + "/players", NAME);
    FuzzWorldFolder::put("world", path.substr(folder.size() + 1), data, size);
    FuzzLevel level;
    auto* player = new Player(level.get());
    player->name = NAME;
    const bool loaded = storage.load(player);
    level.get()->addEntity(player);
    if (loaded) {
        const Bytes once = savedTags(*player);
        FUZZ_CHECK(storage.save(player));
        Player back(level.get());
        back.name = NAME;
        FUZZ_CHECK(storage.load(&back));
        FUZZ_CHECK(savedTags(back) == once);
    }
    level.get()->tickEntities();
    return 0;
}

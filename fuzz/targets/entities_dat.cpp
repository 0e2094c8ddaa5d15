// entities.dat of a world: every entity and tile entity it holds is loaded
// into the level. What was loaded saves and loads again to as many
// entities, and the loaded entities survive a tick.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"
#include "support/FuzzWorld.h"
#include "support/FuzzWorldFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = FuzzWorldFolder::with("world", "entities.dat", data, size);
    auto world = std::make_unique<FuzzWorld>(folder);
    world->level.loadEntities();
    const size_t loaded = world->level.getAllEntities().size();
    world->storage.saveGame(&world->level);
    {
        FuzzWorld again(folder);
        again.level.loadEntities();
        FUZZ_CHECK(again.level.getAllEntities().size() == loaded);
    }
    world->level.tickEntities();
    return 0;
}

// An entity's saved compound, as entities.dat, level.dat's player and the
// mounts under "Riding" hold them, read from tagged data. A loaded entity
// saves to a compound that loads again and saves the same, and the entity
// with its mounts survives a tick in the level.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "nbt/NbtTestTrees.h"
#include "support/FuzzCheck.h"
#include "support/FuzzLevel.h"
#include "world/entity/Entity.h"
#include "world/entity/EntityFactory.h"
#include "world/level/Level.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    delete new FuzzLevel(); // builds the registries
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<CompoundTag> tag = readRoot(Bytes(data, data + size));
    if (tag == nullptr) return 0;
    FuzzLevel level;
    Entity* entity = EntityFactory::loadEntity(tag.get(), level.get());
    if (entity == nullptr) return 0;
    level.get()->addEntity(entity);
    EntityFactory::loadMounts(entity, tag.get(), level.get());

    CompoundTag saved;
    if (entity->save(&saved)) {
        Entity* back = EntityFactory::loadEntity(&saved, level.get());
        FUZZ_CHECK(back != nullptr);
        level.get()->addEntity(back);
        EntityFactory::loadMounts(back, &saved, level.get());
        CompoundTag again;
        FUZZ_CHECK(back->save(&again));
        FUZZ_CHECK(namedTagBytes(again) == namedTagBytes(saved));
    }
    level.get()->tickEntities();
    return 0;
}

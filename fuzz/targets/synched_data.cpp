// The synchronised entity data's wire form as a peer sends it. The items
// read pack to bytes that read back to the same items, and every kind of
// entity that keeps a table takes them and survives a tick with them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "StreamBytes.h"
#include "support/FuzzCheck.h"
#include "support/FuzzLevel.h"
#include "util/RakDataInput.h"
#include "world/entity/MobFactory.h"
#include "world/entity/Mob.h"
#include "world/entity/SynchedEntityData.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

namespace {
const int MOB_TYPES[] = {10, 11, 12, 13, 32, 33, 34, 35, 36};

SynchedEntityData::OwnedList unpacked(const Bytes& bytes) {
    BitStream stream = streamOf(bytes);
    RakDataInput in(&stream);
    return SynchedEntityData::unpack(&in);
}

Bytes packed(const SynchedEntityData::OwnedList& items) {
    SynchedEntityData::DataList list;
    for (const auto& item : items) list.push_back(item.get());
    return writtenBy([&](IDataOutput& out) { SynchedEntityData::pack(&list, &out); });
}

void place(Level* level, Entity* entity, const SynchedEntityData::OwnedList& items) {
    entity->setPos(8.5f, 70.0f, 8.5f);
    level->addEntity(entity);
    if (SynchedEntityData* table = entity->getEntityData()) table->assignValues(items);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    delete new FuzzLevel(); // builds the registries
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SynchedEntityData::OwnedList items = unpacked(Bytes(data, data + size));
    const Bytes once = packed(items);
    FUZZ_CHECK(packed(unpacked(once)) == once);

    FuzzLevel level;
    for (int type : MOB_TYPES) {
        Mob* mob = MobFactory::CreateMob(type, level.get());
        FUZZ_CHECK(mob != nullptr);
        place(level.get(), mob, items);
    }
    place(level.get(), new Player(level.get()), items);
    level.get()->tickEntities();
    return 0;
}

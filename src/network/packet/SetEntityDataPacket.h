#pragma once

#include <utility>

#include "network/Packet.h"
#include "world/entity/SynchedEntityData.h"

// Changed synchronised values of one entity, from the host.
class SetEntityDataPacket : public Packet {
public:
    static constexpr int ID = 167;

    SetEntityDataPacket() = default;
    // Keeps the pointers; the items stay the entity's.
    SetEntityDataPacket(int entityId, signed char ownsItems, SynchedEntityData::DataList items)
        : entityId(entityId), ownsItems(ownsItems), items(std::move(items)) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    signed char ownsItems = 0;  // not carried
    // Sender side: the entity's own items, not owned.
    SynchedEntityData::DataList items;
    // Receiver side: the items read.
    SynchedEntityData::OwnedList unpacked;
};

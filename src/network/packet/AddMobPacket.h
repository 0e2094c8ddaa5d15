#pragma once

#include "network/Packet.h"
#include "world/entity/SynchedEntityData.h"

class Mob;

// A mob appears: its id, kind, position (entity y), rotation as bytes and
// all its synchronised values.
class AddMobPacket : public Packet {
public:
    static constexpr int ID = 136;

    AddMobPacket() = default;
    explicit AddMobPacket(Mob* mob);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    int type = 0;
    float x = 0, y = 0, z = 0;
    float pitch = 0, yaw = 0;
    // Sender side: the mob's table, not owned.
    const SynchedEntityData* entityData = nullptr;
    // Receiver side: the values read.
    SynchedEntityData::OwnedList unpack;
};

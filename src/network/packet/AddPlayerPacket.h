#pragma once

#include <string>

#include "network/Packet.h"
#include "world/entity/SynchedEntityData.h"

class Player;

// A player appears: who controls it, its name, id, position (feet y),
// rotation as bytes, the item in its hand and its synchronised values.
class AddPlayerPacket : public Packet {
public:
    static constexpr int ID = 137;

    AddPlayerPacket() = default;
    explicit AddPlayerPacket(const Player* player);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    RakNet::RakNetGUID owner;
    std::string name;
    int entityId = 0;
    float x = 0, y = 0, z = 0;
    float pitch = 0, yaw = 0;
    unsigned short itemId = 0;
    unsigned short itemAuxValue = 0;
    const SynchedEntityData* entityData = nullptr;  // sender side, not owned
    SynchedEntityData::OwnedList unpack;             // receiver side
};

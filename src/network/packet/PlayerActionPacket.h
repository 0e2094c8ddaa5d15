#pragma once

#include "network/Packet.h"

// A player asks the host to act for it: 5 release the item in use, 6 get up
// from a bed.
class PlayerActionPacket : public Packet {
public:
    static constexpr int ID = 164;
    static constexpr int RELEASE_USE_ITEM = 5;
    static constexpr int STOP_SLEEPING = 6;

    PlayerActionPacket() = default;
    PlayerActionPacket(int entityId, int x, int y, int z, int face, int action)
        : x(x), y(y), z(z), face(face), action(action), entityId(entityId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0, y = 0, z = 0;
    int face = 0;
    int action = 0;
    int entityId = 0;
};

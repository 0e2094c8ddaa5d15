#pragma once

#include "nbt/CompoundTag.h"
#include "network/Packet.h"

// A tile entity's state (a chest's lid, a sign's text) as one named tag in
// the little-endian file form, after its position.
class EntityDataPacket : public Packet {
public:
    static constexpr int ID = 184;

    EntityDataPacket() = default;
    // Copies the tag.
    EntityDataPacket(int x, int y, int z, CompoundTag* tag);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0, y = 0, z = 0;
    CompoundTag tag;
};

#pragma once

#include "network/Packet.h"

// A progress value of an open menu (the furnace's cook time 0, lit time 1,
// lit duration 2).
class ContainerSetDataPacket : public Packet {
public:
    static constexpr int ID = 179;

    ContainerSetDataPacket() = default;
    ContainerSetDataPacket(short id, short value, unsigned char windowId) : id(id), value(value), windowId(windowId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    short id = 0;
    short value = 0;
    unsigned char windowId = 0;
};

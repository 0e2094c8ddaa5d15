#pragma once

#include "network/Packet.h"

// The host opens a container on its owner's screen: window id, type
// (0 chest, 2 furnace), number of slots and the container's tile.
class ContainerOpenPacket : public Packet {
public:
    static constexpr int ID = 176;
    static constexpr unsigned char TYPE_CHEST = 0;
    static constexpr unsigned char TYPE_FURNACE = 2;

    ContainerOpenPacket() = default;
    ContainerOpenPacket(unsigned char windowId, unsigned char type, unsigned char size, int x, int y, int z)
        : windowId(windowId), type(type), size(size), x(x), y(y), z(z) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    unsigned char windowId = 0;
    unsigned char type = 0;
    unsigned char size = 0;
    int x = 0, y = 0, z = 0;
};

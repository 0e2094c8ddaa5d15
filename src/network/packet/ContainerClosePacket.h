/*
 * Declares the message that names a closing window by one byte.
 */
#pragma once

#include "network/Packet.h"

// The container window with this id closes.
class ContainerClosePacket : public Packet {
public:
    static constexpr int ID = 177;

    ContainerClosePacket() = default;
    // Explicit, so a bare number never turns into a packet by implicit conversion.
    explicit ContainerClosePacket(unsigned char windowId) : windowId(windowId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    unsigned char windowId = 0;
};

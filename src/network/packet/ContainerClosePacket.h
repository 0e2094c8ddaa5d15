#pragma once

#include "network/Packet.h"

// The player closed the container window with this id.
class ContainerClosePacket : public Packet {
public:
    ContainerClosePacket() = default;
    explicit ContainerClosePacket(unsigned char windowId) : windowId(windowId) {}

    unsigned char windowId = 0;
};

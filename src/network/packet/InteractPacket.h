#pragma once

#include "network/Packet.h"

// The player interacts with (1) or attacks (2) an entity.
class InteractPacket : public Packet {
public:
    static constexpr int INTERACT = 1;
    static constexpr int ATTACK = 2;

    InteractPacket(int sourceId, int targetId, int action) : sourceId(sourceId), targetId(targetId), action(action) {}

    int sourceId;
    int targetId;
    int action;
};

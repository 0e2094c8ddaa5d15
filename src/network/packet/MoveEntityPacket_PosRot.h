#pragma once

#include "network/packet/MoveEntityPacket.h"

class Entity;

// An entity's position (feet y) and rotation, from the host.
class MoveEntityPacket_PosRot : public MoveEntityPacket {
public:
    static constexpr int ID = 147;

    MoveEntityPacket_PosRot() : MoveEntityPacket(true) {}
    explicit MoveEntityPacket_PosRot(Entity* entity);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
};

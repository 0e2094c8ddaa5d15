#pragma once

#include "network/Packet.h"

// A joining client's progress: 1 its level and player are built, 2 every
// chunk has arrived.
class ReadyPacket : public Packet {
public:
    static constexpr int ID = 132;
    static constexpr signed char READY_UNDEFINED = 0;
    static constexpr signed char READY_LEVEL_GENERATED = 1;
    static constexpr signed char READY_CHUNKS_RECEIVED = 2;

    ReadyPacket() = default;
    explicit ReadyPacket(signed char type) : type(type) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    signed char type = READY_UNDEFINED;
};

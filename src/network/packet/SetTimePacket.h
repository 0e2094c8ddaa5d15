#pragma once

#include "network/Packet.h"

// The level time in ticks and whether the day cycle runs (one bit).
class SetTimePacket : public Packet {
public:
    static constexpr int ID = 134;

    SetTimePacket() = default;
    SetTimePacket(int time, bool dayCycleActive) : time(time), dayCycleActive(dayCycleActive) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int time = 0;
    bool dayCycleActive = false;
};

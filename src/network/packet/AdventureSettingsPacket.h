#pragma once

#include "network/Packet.h"

// A set of world rules as bits. Nothing in the game sends it; clients take
// the bits into their level's rules.
class AdventureSettingsPacket : public Packet {
public:
    static constexpr int ID = 183;
    enum Flags : unsigned int {
        WorldImmutable = 1,
        NoPvP = 2,
        NoPvM = 4,
        NoMvP = 8,
        StaticTime = 16,
        ShowNameTags = 32,
    };

    AdventureSettingsPacket() = default;

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;
    // Sets the bits of flag when on is non-zero, clears them otherwise.
    void set(Flags flag, unsigned char on);

    unsigned int flags = 0;
};

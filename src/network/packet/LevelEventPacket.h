/*
 * Declares the message in two ways: empty, for read to fill, or with values, for write to send.
 */
#pragma once

#include "network/Packet.h"

// A level event at a place (sounds, particles; 9800 all players asleep).
class LevelEventPacket : public Packet {
public:
    static constexpr int ID = 155;
    static constexpr short ALL_PLAYERS_SLEEPING = 9800;

    LevelEventPacket() = default;
    // The coordinates are shorts, so a caller's ints must lie within -32768 to 32767 to survive.
    LevelEventPacket(short eventId, short x, short y, short z, int data) : eventId(eventId), x(x), y(y), z(z), data(data) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    short eventId = 0;
    short x = 0, y = 0, z = 0;
    int data = 0;
};

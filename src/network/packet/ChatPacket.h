#pragma once

#include <string>

#include "network/Packet.h"

// A line for one player's chat, from the host.
class ChatPacket : public Packet {
public:
    static constexpr int ID = 182;

    ChatPacket() = default;
    // Cuts the text to its first 116 characters; the byte is not carried.
    ChatPacket(std::string message, unsigned char);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    std::string message;
};

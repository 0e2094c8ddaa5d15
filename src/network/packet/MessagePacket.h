#pragma once

#include <string>

#include "network/Packet.h"

// A chat line and who said it; the text comes first in the constructor and
// second on the wire.
class MessagePacket : public Packet {
public:
    static constexpr int ID = 133;

    MessagePacket() = default;
    MessagePacket(std::string message, std::string source);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    std::string source;
    std::string message;
};

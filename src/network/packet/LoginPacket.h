#pragma once

#include <cstddef>
#include <string>

#include "network/Packet.h"

// A joining player's first message: its name, the protocol versions it
// speaks, its client id and, for an online server, the join payload.
class LoginPacket : public Packet {
public:
    static constexpr int ID = 130;
    // The join payload is a short encoded text.
    static constexpr size_t MAX_JOIN_PAYLOAD_LENGTH = 1024;

    LoginPacket() = default;
    // Both versions are this build's protocol version.
    LoginPacket(std::string userName, int clientId, std::string joinPayload);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    std::string userName;
    int networkVersion = -1;
    int lowestCompatibleVersion = -1;
    int clientId = 0;
    std::string joinPayload;
};

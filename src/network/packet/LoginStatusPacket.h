#pragma once

#include "network/Packet.h"

// The host's answer to a login.
class LoginStatusPacket : public Packet {
public:
    static constexpr int ID = 131;
    static constexpr int STATUS_SUCCESS = 0;
    static constexpr int STATUS_CLIENT_OUTDATED = 1;
    static constexpr int STATUS_SERVER_OUTDATED = 2;

    LoginStatusPacket() = default;
    explicit LoginStatusPacket(int status) : status(status) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int status = 0;
};

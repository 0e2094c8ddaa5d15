#pragma once

#include "network/Packet.h"

// The host's answer to a login.
class LoginStatusPacket : public Packet {
public:
    static constexpr int ID = 131;
    static constexpr int STATUS_SUCCESS = 0;
    static constexpr int STATUS_CLIENT_OUTDATED = 1;
    static constexpr int STATUS_SERVER_OUTDATED = 2;
    // Refusals of this host beyond the versions; a client that knows none
    // of them ignores them.
    static constexpr int STATUS_NAME_TAKEN = 5;
    static constexpr int STATUS_INVALID_NAME = 6;

    LoginStatusPacket() = default;
    explicit LoginStatusPacket(int status) : status(status) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int status = 0;
};

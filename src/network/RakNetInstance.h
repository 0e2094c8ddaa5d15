#pragma once

#include <string>

#include "network/IRakNetInstance.h"
#include "world/level/LevelBroadcaster.h"

// The network session. For now it opens no socket: hosting and connecting
// are remembered and answered, and everything sent is dropped, as it is
// without a connection. The session proper comes with the network code.
class RakNetInstance : public IRakNetInstance, public LevelBroadcaster {
public:
    bool host(const std::string& name, int port, int maxConnections) override;
    bool connect(const char* host, int port) override;
    void disconnect() override;
    void pingForHosts(int port) override;
    void stopPingForHosts() override;
    bool isServer() override { return hosting; }

    // LevelBroadcaster: nobody is connected, so nothing goes out.
    void sendSetTime(int, bool) override {}
    void sendEntityData(int entityId, SynchedEntityData& data) override;
    void sendEntityEvent(int, signed char) override {}
    void sendSetHealth(int) override {}

    bool isPinging() const { return pinging; }

private:
    bool hosting = false;
    bool pinging = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/IRakNetInstance.h"
#include "network/PingedCompatibleServer.h"

class BitStream;

namespace RakNet {
struct Packet;
}  // namespace RakNet

// The network session: makes this machine a host or a client over the
// transport, sends packets to the right peers, and once a frame turns what
// has arrived into calls on the current network handler. It also answers
// and sends the LAN discovery pings.
class RakNetInstance : public IRakNetInstance {
public:
    // Milliseconds of a clock that only moves forward (wrapping at 32 bits).
    using Clock = std::function<uint32_t()>;

    static constexpr const char* ADVERTISEMENT_PREFIX = "KUBIX;Demo;";
    static constexpr const char* SPECIAL_PREFIX = "KUBIX;FANFAIR;";
    static constexpr const char* BROADCAST_ADDRESS = "255.255.255.255";
    static constexpr int PING_PORT_COUNT = 4;
    static constexpr uint32_t PING_INTERVAL_MS = 1000;
    static constexpr uint32_t SERVER_TIMEOUT_MS = 3000;
    // The most games listed: answers from more hosts (or forged ones) push
    // out the one that answered longest ago.
    static constexpr size_t MAX_SERVER_LIST = 32;

    // Over ENet, with the program's clock.
    RakNetInstance();
    // Over the given transport and clock (tests drive time by hand).
    RakNetInstance(std::unique_ptr<RakNet::RakPeerInterface> peer, Clock clock);
    ~RakNetInstance() override;

    bool host(const std::string& name, int port, int maxConnections) override;
    bool connect(const char* host, int port) override;
    void setIsLoggedIn(bool value) override { loggedIn = value; }
    void pingForHosts(int port) override;
    void stopPingForHosts() override;
    std::vector<PingedCompatibleServer>* getServerList() override { return &serverList; }
    void clearServerList() override { serverList.clear(); }
    void disconnect() override;
    void announceServer(const std::string& name) override;
    RakNet::RakPeerInterface* getPeer() override { return peer.get(); }
    bool isMyLocalGuid(const RakNet::RakNetGUID& guid) override;
    void runEvents(NetEventCallback* callback) override;
    void send(Packet& packet) override;
    void send(const RakNet::RakNetGUID& guid, Packet& packet) override;
    void send(Packet* packet) override;
    void send(const RakNet::RakNetGUID& guid, Packet* packet) override;
    bool isServer() override { return hosting; }
    bool isProbablyBroken() override;
    void resetIsBroken() override;

    // Where LAN pings go; the broadcast address unless a test keeps them on
    // the loopback.
    void setPingAddress(const std::string& address) { pingAddress = address; }
    bool isPinging() const { return pinging; }
    bool isLoggedIn() const { return loggedIn; }
    const RakNet::RakNetGUID& getServerGuid() const { return serverGuid; }

    // Lists or refreshes the host whose answer text starts with prefix;
    // -1 when it does not. Returns the entry's index.
    int handleUnconnectedPong(const std::string& text, const RakNet::Packet* message, const char* prefix,
                              bool atFront);

private:
    void dispatch(const RakNet::Packet& message, NetEventCallback* callback);
    void decode(int id, const RakNet::RakNetGUID& source, BitStream& stream, NetEventCallback* callback);
    void onUnconnectedPong(const RakNet::Packet& message, BitStream& stream);
    void refreshServerList();
    void sendTo(Packet& packet, const RakNet::RakNetGUID& target, bool broadcast);

    std::unique_ptr<RakNet::RakPeerInterface> peer;
    Clock clock;
    RakNet::RakNetGUID serverGuid;
    std::vector<PingedCompatibleServer> serverList;
    bool pinging = false;
    int pingPort = 0;
    uint32_t lastPingTime = 0;
    bool hosting = false;
    bool loggedIn = false;
    std::string pingAddress = BROADCAST_ADDRESS;
};

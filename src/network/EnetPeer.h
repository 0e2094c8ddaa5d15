#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "network/RakPeerInterface.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

// The transport over ENet. Reliable messages travel on one ordered reliable
// channel, unreliable ones on a second. When a peer connects, the host
// gives it a random identity in a hello message before anything else, and
// the peer reports the connection only once that hello is in; messages
// whose first byte belongs to the transport are never passed up from a
// peer. Unconnected pings and their answers are plain datagrams with a
// prefix of their own, taken out of the socket before ENet sees them.
class EnetPeer : public RakNet::RakPeerInterface {
public:
    // The largest message accepted from a peer; a full chunk is under 50 kB.
    static constexpr size_t MAX_MESSAGE_SIZE = 256 * 1024;
    // Transport message that carries the identities (never passed up).
    static constexpr unsigned char ID_HELLO = 0x7E;

    EnetPeer();
    ~EnetPeer() override;

    RakNet::StartupResult Startup(unsigned maxConnections, unsigned short port) override;
    void Shutdown(unsigned blockDurationMs) override;
    bool IsActive() const override { return host != nullptr; }
    RakNet::ConnectionAttemptResult Connect(const char* address, unsigned short port, unsigned attempts,
                                            unsigned timeBetweenAttemptsMs, unsigned timeoutMs) override;
    bool Send(const BitStream* stream, int priority, int reliability, int orderingChannel,
              const RakNet::RakNetGUID& target, bool broadcast) override;
    std::unique_ptr<RakNet::Packet> Receive() override;
    void Flush() override;
    bool Ping(const char* address, unsigned short port) override;
    void SetOfflinePingResponse(const unsigned char* data, unsigned length) override;
    void SetTimeoutTime(unsigned timeMs) override { timeoutMs = timeMs; }
    void SetOccasionalPing(bool) override {}
    void SetMaximumIncomingConnections(unsigned count) override { maxIncoming = count; }
    RakNet::RakNetGUID GetMyGUID() const override { return myGuid; }
    void CloseConnection(const RakNet::RakNetGUID& target, bool sendDisconnectionNotification) override;
    void RefuseConnection(const RakNet::RakNetGUID& target) override;

    // The UDP port the socket is bound to; 0 while not started.
    unsigned short getBoundPort() const;

    // Called by ENet for every datagram before it parses it.
    int interceptDatagram();

private:
    // What this side knows of one connection.
    struct Link {
        RakNet::RakNetGUID guid;
        // An incoming connection (we are its host) or the one we opened.
        bool incoming = false;
        // The connection has been reported as made.
        bool announced = false;
    };

    void service();
    void onConnected(_ENetPeer* peer);
    void onReceived(_ENetPeer* peer, const unsigned char* bytes, size_t length);
    void onDisconnected(_ENetPeer* peer, uint32_t reason);
    void queueEvent(unsigned char id, const Link& link, _ENetPeer* peer);
    void sendDatagram(uint32_t host, uint16_t port, const std::vector<unsigned char>& bytes);
    RakNet::RakNetGUID newGuid();
    _ENetPeer* findPeer(const RakNet::RakNetGUID& guid) const;
    bool guidInUse(uint64_t value) const;
    std::vector<_ENetPeer*> announcedPeers() const;
    void applyTimeout(_ENetPeer* peer, unsigned limitMs);
    void forgetLink(_ENetPeer* peer);
    bool anyPeerLinked() const;

    _ENetHost* host = nullptr;
    std::deque<std::unique_ptr<RakNet::Packet>> queue;
    std::vector<unsigned char> pingResponse;
    std::mt19937_64 random;
    RakNet::RakNetGUID myGuid;
    unsigned timeoutMs = 10000;
    unsigned maxIncoming = 0;
};

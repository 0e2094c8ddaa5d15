/*
 * Stands in for the RakNet peer without opening a socket. Outgoing traffic lands in sent and
 * pings, while start-up, shut-down, connecting and limits are logged as text in calls, in the
 * order they happen. Incoming messages wait in a queue until Receive() hands them out, oldest
 * first. Flush(), SetOccasionalPing() and CloseConnection() do nothing and leave no trace.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "network/RakPeerInterface.h"
#include "util/BitStream.h"

// A transport that keeps everything in memory: tests queue the messages it
// will deliver and read what was sent, pinged and registered.
class FakePeer : public RakNet::RakPeerInterface {
public:
    struct Sent {
        std::vector<unsigned char> bytes;
        int priority;
        int reliability;
        int channel;
        RakNet::RakNetGUID target;
        bool broadcast;
    };

    RakNet::StartupResult Startup(unsigned maxConnections, unsigned short port) override {
        calls.push_back("startup " + std::to_string(maxConnections) + " " + std::to_string(port));
        // A failed start leaves active as it was, so a peer that is already running stays active.
        // The attempt is logged either way; Startup(4, 19132) adds \"startup 4 19132\".
        active = failStartup ? active : true;
        return failStartup ? RakNet::SOCKET_FAILED_TO_BIND : RakNet::RAKNET_STARTED;
    }
    void Shutdown(unsigned blockDurationMs) override {
        calls.push_back("shutdown " + std::to_string(blockDurationMs));
        active = false;
    }
    bool IsActive() const override { return active; }
    RakNet::ConnectionAttemptResult Connect(const char* host, unsigned short port, unsigned attempts, unsigned between,
                                            unsigned timeout) override {
        // The log reads host:port, then attempts x pause, then timeout, as in \"connect host:19132
        // 6x500 0\". Only the attempt is reported as started; a test must deliver any reply from
        // the other side itself.
        calls.push_back("connect " + std::string(host) + ":" + std::to_string(port) + " " + std::to_string(attempts) +
                        "x" + std::to_string(between) + " " + std::to_string(timeout));
        return RakNet::CONNECTION_ATTEMPT_STARTED;
    }
    bool Send(const BitStream* stream, int priority, int reliability, int channel, const RakNet::RakNetGUID& target,
              bool broadcast) override {
        // The bytes are copied because the stream belongs to the caller. The values follow the
        // field order of Sent, so reordering that struct would mix up the three ints unnoticed.
        sent.push_back({std::vector<unsigned char>(stream->getData(), stream->getData() + stream->getNumberOfBytesUsed()),
                        priority, reliability, channel, target, broadcast});
        return true;
    }
    std::unique_ptr<RakNet::Packet> Receive() override {
        if (incoming.empty()) return nullptr;
        // Ownership moves out before the pop, which destroys the emptied queue entry.
        auto next = std::move(incoming.front());
        incoming.pop_front();
        return next;
    }
    void Flush() override {}
    bool Ping(const char* host, unsigned short port) override {
        pings.push_back(std::string(host) + ":" + std::to_string(port));
        return true;
    }
    void SetOfflinePingResponse(const unsigned char* data, unsigned length) override {
        pingResponse.assign(data, data + length);
    }
    void SetTimeoutTime(unsigned timeMs) override { calls.push_back("timeout " + std::to_string(timeMs)); }
    void SetOccasionalPing(bool) override {}
    void SetMaximumIncomingConnections(unsigned count) override {
        calls.push_back("max incoming " + std::to_string(count));
    }
    RakNet::RakNetGUID GetMyGUID() const override { return myGuid; }
    void CloseConnection(const RakNet::RakNetGUID&, bool) override {}

    // Queues a message from a peer.
    void deliver(std::vector<unsigned char> bytes, uint64_t guid = 5,
                 RakNet::SystemAddress from = RakNet::SystemAddress(0x7F000001, 19132)) {
        // Neither this nor Receive() looks at active, so messages can be queued before Startup()
        // and outlast Shutdown().
        auto message = std::make_unique<RakNet::Packet>();
        message->data = std::move(bytes);
        message->guid = RakNet::RakNetGUID(guid);
        message->systemAddress = from;
        incoming.push_back(std::move(message));
    }

    bool active = false;
    bool failStartup = false;
    RakNet::RakNetGUID myGuid{42};
    std::vector<std::string> calls;
    std::vector<Sent> sent;
    std::vector<std::string> pings;
    std::vector<unsigned char> pingResponse;
    std::deque<std::unique_ptr<RakNet::Packet>> incoming;
};

#pragma once

#include <memory>

#include "network/MessageIdentifiers.h"
#include "network/RakPacket.h"

class BitStream;

namespace RakNet {

// The transport under the network session: connections with reliable and
// unreliable delivery, identities handed out by the host, unconnected
// pings with a registered answer, and a queue of arrived messages. Only
// copies of this program need to understand each other.
class RakPeerInterface {
public:
    virtual ~RakPeerInterface() = default;

    // Opens one UDP socket on `port` of every local address (0: any free
    // port) for at most maxConnections connections.
    virtual StartupResult Startup(unsigned maxConnections, unsigned short port) = 0;
    // Says goodbye to every connection, waiting up to blockDurationMs for
    // the goodbyes to be seen, and closes the socket. Queued messages are
    // dropped.
    virtual void Shutdown(unsigned blockDurationMs) = 0;
    virtual bool IsActive() const = 0;
    // The outcome arrives later as ID_CONNECTION_REQUEST_ACCEPTED or
    // ID_CONNECTION_ATTEMPT_FAILED.
    virtual ConnectionAttemptResult Connect(const char* host, unsigned short port, unsigned attempts,
                                            unsigned timeBetweenAttemptsMs, unsigned timeoutMs) = 0;
    // Sends the stream's bytes to target, or with broadcast to every
    // connection except target (an unassigned target: to all).
    virtual bool Send(const BitStream* stream, int priority, int reliability, int orderingChannel,
                      const RakNetGUID& target, bool broadcast) = 0;
    // The next arrived message, or null.
    virtual std::unique_ptr<Packet> Receive() = 0;
    // Pushes out whatever is queued for sending.
    virtual void Flush() = 0;
    // An unconnected ping; a host that answers shows up as
    // ID_UNCONNECTED_PONG followed by a 32-bit time and its registered answer.
    virtual bool Ping(const char* host, unsigned short port) = 0;
    virtual void SetOfflinePingResponse(const unsigned char* data, unsigned length) = 0;
    // How long a connection may stay silent before it counts as lost.
    virtual void SetTimeoutTime(unsigned timeMs) = 0;
    virtual void SetOccasionalPing(bool doPing) = 0;
    virtual void SetMaximumIncomingConnections(unsigned count) = 0;
    virtual RakNetGUID GetMyGUID() const = 0;
    // With the notification, what was sent to the target before still
    // reaches it first.
    virtual void CloseConnection(const RakNetGUID& target, bool sendDisconnectionNotification) = 0;
    // Closes the connection after what was sent to it, telling the target
    // there is no room for it (ID_NO_FREE_INCOMING_CONNECTIONS).
    virtual void RefuseConnection(const RakNetGUID& target) { CloseConnection(target, true); }
};

}  // namespace RakNet

#pragma once

#include <string>
#include <vector>

#include "util/RakNetGUID.h"

class NetEventCallback;
class Packet;
struct PingedCompatibleServer;

namespace RakNet {
class RakPeerInterface;
}  // namespace RakNet

// The program's one connection to the network. On the host `send` goes to
// every joined peer, on a client to the host. Every operation has a harmless
// default, so a game without a network session runs unchanged.
class IRakNetInstance {
public:
    virtual ~IRakNetInstance() = default;

    virtual bool host(const std::string& /*name*/, int /*port*/, int /*maxConnections*/) { return false; }
    virtual bool connect(const char* /*host*/, int /*port*/) { return false; }
    virtual void setIsLoggedIn(bool) {}
    virtual void pingForHosts(int /*port*/) {}
    virtual void stopPingForHosts() {}
    virtual std::vector<PingedCompatibleServer>* getServerList() { return nullptr; }
    virtual void clearServerList() {}
    virtual void disconnect() {}
    virtual void announceServer(const std::string& /*name*/) {}
    virtual RakNet::RakPeerInterface* getPeer() { return nullptr; }
    virtual bool isMyLocalGuid(const RakNet::RakNetGUID&) { return true; }
    virtual void runEvents(NetEventCallback*) {}
    virtual void send(Packet&) {}
    virtual void send(const RakNet::RakNetGUID&, Packet&) {}
    // Takes the packet: it is deleted once sent (a null one is ignored).
    virtual void send(Packet* packet);
    virtual void send(const RakNet::RakNetGUID&, Packet* packet);
    virtual bool isServer() { return true; }
    virtual bool isProbablyBroken() { return false; }
    virtual void resetIsBroken() {}
};

#pragma once

#include "network/NetEventCallback.h"

class Cubeshire;
class IRakNetInstance;
class Level;

// The host's network handler: admits peers, serves them the world and
// relays what changes in it. For now it only follows the level it hosts.
class ServerSideNetworkHandler : public NetEventCallback {
public:
    ServerSideNetworkHandler(Cubeshire* cubeshire, IRakNetInstance* raknetInstance)
        : cubeshire(cubeshire), raknetInstance(raknetInstance) {}

    void levelGenerated(Level* newLevel) override { level = newLevel; }
    void allowIncomingConnections(bool allow) { allowIncoming = allow; }

    Level* level = nullptr;
    bool allowIncoming = true;

private:
    Cubeshire* cubeshire;
    IRakNetInstance* raknetInstance;
};

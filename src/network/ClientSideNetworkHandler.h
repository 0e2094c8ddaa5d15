#pragma once

#include "network/NetEventCallback.h"

class Cubeshire;
class IRakNetInstance;

// The network handler of a game joined from another machine; the joining
// and the world download come with the network code.
class ClientSideNetworkHandler : public NetEventCallback {
public:
    ClientSideNetworkHandler(Cubeshire* cubeshire, IRakNetInstance* raknetInstance)
        : cubeshire(cubeshire), raknetInstance(raknetInstance) {}

    // The game joined is an online server.
    void setHavensServer() { havensServer = true; }

    bool havensServer = false;

private:
    Cubeshire* cubeshire;
    IRakNetInstance* raknetInstance;
};

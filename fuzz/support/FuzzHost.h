#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "network/BareHost.h"
#include "network/FakePeer.h"
#include "network/RakNetInstance.h"
#include "network/ServerSideNetworkHandler.h"
#include "support/FuzzLevel.h"

class Packet;

// A hosting game for the targets that play the host's side: a fuzz level,
// the session over an in-memory transport with a clock the target moves,
// and the host handler; clients are GUIDs whose messages go through the
// session's real decoding.
class FuzzHost {
public:
    FuzzHost();
    ~FuzzHost();
    FuzzHost(const FuzzHost&) = delete;
    FuzzHost& operator=(const FuzzHost&) = delete;

    // The packet as one message from the client, queued for the next run.
    void deliver(Packet& packet, uint64_t guid);
    // Logs the client in under the name and takes its player into the level.
    void join(const std::string& name, uint64_t guid);
    // One frame of the session's events.
    void run() { session.runEvents(&handler); }

    Level* level() const { return world.get(); }

    uint32_t now = 0;
    FuzzLevel world;
    FakePeer* peer;
    RakNetInstance session;
    BareHost game;
    ServerSideNetworkHandler handler;
};

#pragma once

class Level;

// The current network handler (the host's or a client's): every arrived
// packet is handed to it. The main game object is online while it has one.
class NetEventCallback {
public:
    virtual ~NetEventCallback() = default;

    // The game's level is prepared and about to be played.
    virtual void levelGenerated(Level*) {}
};

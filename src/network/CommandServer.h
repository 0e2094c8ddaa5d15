#pragma once

// A remote command server; the game builds none, so nothing ticks it.
class CommandServer {
public:
    void tick() {}
};

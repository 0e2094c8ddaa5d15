#pragma once

// One message between a host and its peers. Every kind starts out reliable
// and at high priority; a sender may lower both before sending. The wire
// form (read, write, handle) is added by the packet framework.
class Packet {
public:
    static constexpr int HIGH_PRIORITY = 1;
    static constexpr int MEDIUM_PRIORITY = 2;
    static constexpr int UNRELIABLE = 0;
    static constexpr int RELIABLE = 2;

    virtual ~Packet() = default;

    int priority = HIGH_PRIORITY;
    int reliability = RELIABLE;
};

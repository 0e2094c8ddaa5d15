#pragma once

#include "util/RakNetGUID.h"

class BitStream;
class NetEventCallback;

// One message between a host and its peers. Every kind starts out reliable
// and at high priority; a sender may lower both before sending.
//
// `write` puts the id byte and then the fields on the stream; `read` gets
// the stream just after the id and fills the fields in the same order. A
// read that runs out of data returns false and the message is dropped
// whole, so no handler ever sees a packet that is half there.
class Packet {
public:
    static constexpr int HIGH_PRIORITY = 1;
    static constexpr int MEDIUM_PRIORITY = 2;
    static constexpr int UNRELIABLE = 0;
    static constexpr int RELIABLE = 2;

    virtual ~Packet() = default;

    virtual bool read(BitStream* stream) = 0;
    virtual void write(BitStream* stream) = 0;
    // Calls the callback's overload for this packet's own class.
    virtual void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) = 0;

    int priority = HIGH_PRIORITY;
    int reliability = RELIABLE;
};

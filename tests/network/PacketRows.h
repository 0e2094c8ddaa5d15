#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/Packet.h"

// One packet kind's golden wire form: a packet as a sender builds it and
// the exact bytes it writes. `shortestRead` is the byte count after the id
// from which a read may succeed (the whole message unless the kind has
// optional trailing parts); -1 means the whole message.
struct PacketRow {
    const char* name;
    std::function<std::unique_ptr<Packet>()> make;
    std::string bytes;
    int shortestRead = -1;
};

// Every packet kind once, in id order; a few kinds have a second row.
// Needs the tile and item registries (stacks of id 1 are stone).
const std::vector<PacketRow>& packetRows();

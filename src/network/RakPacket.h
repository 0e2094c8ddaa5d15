#pragma once

#include <vector>

#include "network/SystemAddress.h"
#include "util/RakNetGUID.h"

namespace RakNet {

// One message taken off the transport: its bytes (the first is the message
// id), the connection it came from and the address it came from.
struct Packet {
    SystemAddress systemAddress;
    RakNetGUID guid;
    std::vector<unsigned char> data;
};

}  // namespace RakNet

#pragma once

#include <cstdint>
#include <string>

#include "network/SystemAddress.h"

// A game found on the local network: the name it advertises, where its
// answer came from and when it last answered.
struct PingedCompatibleServer {
    std::string name;
    RakNet::SystemAddress address;
    uint32_t pingTime = 0;
    // Advertised with the second prefix; the game list gives it a badge.
    bool isSpecial = false;
};

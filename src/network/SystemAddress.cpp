#include "network/SystemAddress.h"

#include <cstdio>

namespace RakNet {

std::string SystemAddress::ToString(bool writePort) const {
    char text[32];
    const unsigned a = host >> 24, b = (host >> 16) & 0xFF, c = (host >> 8) & 0xFF, d = host & 0xFF;
    if (writePort) std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", a, b, c, d, static_cast<unsigned>(port));
    else std::snprintf(text, sizeof text, "%u.%u.%u.%u", a, b, c, d);
    return text;
}

}  // namespace RakNet

#include "network/SystemAddress.h"

#include <arpa/inet.h>

#include <cstdio>

namespace RakNet {

std::string SystemAddress::ToString(bool writePort) const {
    char text[32];
    const unsigned a = host >> 24, b = (host >> 16) & 0xFF, c = (host >> 8) & 0xFF, d = host & 0xFF;
    if (writePort) std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", a, b, c, d, static_cast<unsigned>(port));
    else std::snprintf(text, sizeof text, "%u.%u.%u.%u", a, b, c, d);
    return text;
}

bool SystemAddress::fromString(const std::string& text, uint16_t port, SystemAddress& out) {
    in_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) return false;
    out = SystemAddress(ntohl(parsed.s_addr), port);
    return true;
}

}  // namespace RakNet

#pragma once

#include <cstdint>
#include <string>

namespace RakNet {

// An IPv4 address and UDP port that a datagram came from or goes to.
struct SystemAddress {
    static constexpr uint32_t UNASSIGNED_HOST = UINT32_MAX;
    static constexpr uint16_t UNASSIGNED_PORT = UINT16_MAX;

    SystemAddress() = default;
    // host in host byte order (127.0.0.1 is 0x7F000001).
    SystemAddress(uint32_t host, uint16_t port) : host(host), port(port) {}

    // A dotted-quad IPv4 address; false (out unchanged) for anything else.
    static bool fromString(const std::string& text, uint16_t port, SystemAddress& out);

    bool isAssigned() const { return host != UNASSIGNED_HOST || port != UNASSIGNED_PORT; }
    uint16_t GetPort() const { return port; }
    // Dotted quad, with ":port" when writePort.
    std::string ToString(bool writePort = true) const;

    bool operator==(const SystemAddress& other) const { return host == other.host && port == other.port; }
    bool operator!=(const SystemAddress& other) const { return !(*this == other); }

    uint32_t host = UNASSIGNED_HOST;
    uint16_t port = UNASSIGNED_PORT;
};

inline const SystemAddress UNASSIGNED_SYSTEM_ADDRESS{};

}  // namespace RakNet

#pragma once

#include <cstdint>

namespace RakNet {

// The identity of one end of a network session: a 64-bit number the host
// hands out when a peer connects (peers cannot choose their own), unique
// within the session. The system index is a slot number of the local
// transport, not part of the identity.
struct RakNetGUID {
    static constexpr uint64_t UNASSIGNED = UINT64_MAX;

    RakNetGUID() = default;
    explicit RakNetGUID(uint64_t g) : g(g) {}

    bool isAssigned() const { return g != UNASSIGNED; }
    bool operator==(const RakNetGUID& other) const { return g == other.g; }
    bool operator!=(const RakNetGUID& other) const { return g != other.g; }
    bool operator<(const RakNetGUID& other) const { return g < other.g; }

    uint64_t g = UNASSIGNED;
    uint16_t systemIndex = UINT16_MAX;
};

inline const RakNetGUID UNASSIGNED_RAKNET_GUID{};

}  // namespace RakNet

#pragma once

#include <cstdint>
#include <string>

// Opaque data a caller attaches to a REST call; it comes back unchanged in
// whichever callback the call ends with.
struct RestCallTagData {
    // The 64-bit value of the network GUID of the peer the call is made for.
    static constexpr uint64_t UNASSIGNED_GUID = UINT64_MAX;

    uint64_t guid = UNASSIGNED_GUID;
    std::string data;
};

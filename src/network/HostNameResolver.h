#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "network/SystemAddress.h"

// Turns a server's typed address into an IPv4 address without holding the
// main thread for long. A dotted quad is taken as it is; a host name is
// looked up on a thread of its own and the caller waits at most the time-out
// for the answer. A lookup still running then is left to finish by itself
// and its answer is dropped.
class HostNameResolver {
public:
    // Fills host (host byte order) and returns true when the name was found.
    using Lookup = std::function<bool(const std::string& name, uint32_t& host)>;

    static constexpr std::chrono::milliseconds DefaultTimeout{1500};
    // Longer names are no host names.
    static constexpr size_t MaxNameLength = 253;

    explicit HostNameResolver(Lookup lookup = systemLookup, std::chrono::milliseconds timeout = DefaultTimeout);

    // False (out unchanged) when the name is empty, too long, not found or
    // not answered in time.
    bool resolve(const std::string& name, uint16_t port, RakNet::SystemAddress& out) const;

    // The system's resolver, IPv4 answers only.
    static bool systemLookup(const std::string& name, uint32_t& host);

private:
    Lookup lookup;
    std::chrono::milliseconds timeout;
};

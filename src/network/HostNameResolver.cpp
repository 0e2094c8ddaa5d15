/*
 * Splits a lookup between the caller and a detached thread that meet only in a reference-counted
 * LookupState. The thread fills it in and signals; the caller waits on it, and whichever lets go
 * last frees it. The result is written to out only once a found answer is in.
 */
#include "network/HostNameResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared by the waiting caller and the lookup thread, which may outlive it.
struct LookupState {
    std::mutex mutex;
    std::condition_variable answered;
    // Until this is set, found and host hold only their defaults.
    bool done = false;
    bool found = false;
    uint32_t host = 0;
};

} // namespace

HostNameResolver::HostNameResolver(Lookup lookup, std::chrono::milliseconds timeout)
    : lookup(std::move(lookup)), timeout(timeout) {}

bool HostNameResolver::resolve(const std::string& name, uint16_t port, RakNet::SystemAddress& out) const {
    if (name.empty() || name.size() > MaxNameLength || !lookup) return false;
    if (RakNet::SystemAddress::fromString(name, port, out)) return true;

    auto state = std::make_shared<LookupState>();
    try {
        // Captured by value, without this: the thread may still run after resolve has returned.
        std::thread([state, name, find = lookup] {
            uint32_t host = 0;
            // Called before locking, since wait_for must retake the mutex to return and would
            // otherwise be held past its time-out.
            const bool found = find(name, host);
            std::lock_guard<std::mutex> lock(state->mutex);
            state->done = true;
            state->found = found;
            state->host = host;
            state->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false; // no thread to spare: the name stays unknown
    }
    std::unique_lock<std::mutex> lock(state->mutex);
    // The predicate also catches an answer given before the wait began.
    if (!state->answered.wait_for(lock, timeout, [&] { return state->done; })) return false;
    if (!state->found) return false;
    out = RakNet::SystemAddress(state->host, port);
    return true;
}

bool HostNameResolver::systemLookup(const std::string& name, uint32_t& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &results) != 0 || results == nullptr) return false;
    const auto* address = reinterpret_cast<const sockaddr_in*>(results->ai_addr);
    host = ntohl(address->sin_addr.s_addr);
    freeaddrinfo(results);
    return true;
}

#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "network/NetEventCallback.h"
#include "network/RakNetInstance.h"

// Sessions over real sockets on 127.0.0.1 only.
namespace loopback {

// A UDP port on the loopback that nothing holds right now.
inline unsigned short freePort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

using Pump = std::vector<std::pair<IRakNetInstance*, NetEventCallback*>>;

// Runs every session's events until done() holds. Delivery over the loopback
// takes a moment; the long limit only stops a broken test from hanging and
// is not what the test checks.
inline bool pumpUntil(const Pump& sessions, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        for (const auto& [session, callback] : sessions) session->runEvents(callback);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace loopback

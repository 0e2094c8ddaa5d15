#pragma once

#include <cstddef>
#include <string>

// How the transfers to one REST endpoint are made. The defaults are the ones
// the game runs with; tests shorten the time-outs and trust their own server.
struct RestTransferSettings {
    // Replies larger than this are cut off and the call fails as a transfer error.
    static constexpr size_t DEFAULT_MAX_REPLY_BYTES = 1024 * 1024;

    long connectTimeoutMs = 30000;
    // A stalled server must not hold a pool worker for ever.
    long totalTimeoutMs = 60000;
    size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    // PEM file of the authorities to trust; empty means the system's own.
    std::string caBundle;
};

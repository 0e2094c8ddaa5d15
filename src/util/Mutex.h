#pragma once

#include <mutex>

// A mutex held for its lifetime, without lock operations of its own.
class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

private:
    std::mutex mutex;
};

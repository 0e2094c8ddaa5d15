#pragma once

#include <mutex>

// A plain, non-recursive mutex, such as the frame mutex taken around each
// frame's update. Usable with std::lock_guard.
class CMutex {
public:
    CMutex() = default;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // 0 on success, as the system calls report.
    int lock();
    int unlock();

private:
    std::mutex mutex;
};

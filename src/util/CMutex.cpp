/*
 * Forwards to std::mutex; both calls return 0, because a failing lock throws instead.
 */
#include "util/CMutex.h"

int CMutex::lock() {
    mutex.lock();
    return 0;
}

int CMutex::unlock() {
    mutex.unlock();
    return 0;
}

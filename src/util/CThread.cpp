/*
 * Runs a C-style routine on a std::thread and drops the routine's return value.
 */
#include "util/CThread.h"

#include <cerrno>
#include <chrono>

CThread::CThread(StartRoutine start, void* arg) : startRoutine(start) {
    thread = std::thread([start, arg] { start(arg); });
}

CThread::~CThread() {
    // Destroying a std::thread that is still joinable terminates the program; after an earlier
    // join this just gets EINVAL.
    join();
}

int CThread::join() {
    if (!thread.joinable()) return EINVAL;
    thread.join();
    return 0;
}

void CThread::sleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(ms) * 1000));
}

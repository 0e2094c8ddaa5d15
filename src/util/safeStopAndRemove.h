#pragma once

#include <memory>

// Stops a job this holder no longer wants and drops the holder's reference;
// an empty pointer is left alone.
template <typename T>
void safeStopAndRemove(std::shared_ptr<T>& job) {
    if (job) {
        job->stop();
        job.reset();
    }
}

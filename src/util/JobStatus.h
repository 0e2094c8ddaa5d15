#pragma once

#include <cstdint>

// Life of a background job. Stopped is final: once a job is stopped no other
// status is accepted.
enum JobStatus : int32_t {
    JobStatusNew = 0,
    JobStatusRunning = 1,
    JobStatusStopped = 2,
    // The result is ready and waits for finish() on the main thread.
    JobStatusDone = 3,
};

#pragma once

#include <atomic>
#include <memory>

#include "util/JobStatus.h"

class ThreadCollection;

// Background work run by a ThreadCollection worker, always held through a
// shared_ptr. run() sets Running when it starts and Done when its result is
// ready; stop() sets Stopped. Only a job that leaves run() Done gets its
// finish() called, on the main thread.
class Job {
public:
    Job() = default;
    virtual ~Job();

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    virtual void stop() = 0;
    virtual void run() = 0;
    virtual void finish() = 0;

    JobStatus getStatus() const;

    // Sets s unless the job is stopped; returns the status now in force.
    JobStatus trySetStatus(JobStatus s);

    // Hands the job to the pool, whose queue keeps a reference of its own.
    static void addToThreadCollection(std::shared_ptr<Job> job, ThreadCollection& pool);

private:
    // Written by the worker inside run() and by whoever calls stop().
    std::atomic<int32_t> status{JobStatusNew};
};

/*
 * Keeps a job's status in one atomic, so that a worker and a stopping thread can both set it
 * without a lock.
 */
#include "util/Job.h"

#include <utility>

#include "util/ThreadCollection.h"

Job::~Job() = default;

JobStatus Job::getStatus() const {
    return static_cast<JobStatus>(status.load());
}

JobStatus Job::trySetStatus(JobStatus s) {
    int32_t current = status.load();
    // A failed exchange reloads current, so a stop that lands between the load and the exchange is
    // seen here and not overwritten.
    while (current != JobStatusStopped) {
        if (status.compare_exchange_weak(current, s)) return s;
    }
    return JobStatusStopped;
}

void Job::addToThreadCollection(std::shared_ptr<Job> job, ThreadCollection& pool) {
    pool.enqueue(std::move(job));
}

#include "util/Worker.h"

#include <memory>
#include <mutex>

#include "util/Job.h"
#include "util/ThreadCollection.h"

void Worker::operator()() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(pool.queueMutex);
            pool.jobAvailable.wait(lock, [this] { return !pool.jobs.empty() || pool.stopping != 0; });
            if (pool.stopping != 0) return;  // queued jobs are not run
            job = std::move(pool.jobs.front());
            pool.jobs.pop_front();
        }
        if (!job) continue;
        // A job stopped while it was queued still runs; its run() notices
        // through the refused status changes.
        job->run();
        if (job->getStatus() == JobStatusDone) {
            std::lock_guard<std::mutex> lock(pool.finishedMutex);
            pool.finished.push_back(std::move(job));
        }
    }
}

#include "util/ThreadCollection.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "util/Job.h"
#include "util/Worker.h"

ThreadCollection::ThreadCollection(unsigned count) {
    if (count == 0) {
        count = std::thread::hardware_concurrency();
        if (count == 0) count = 1;
    }
    workers.reserve(count);
    try {
        for (unsigned i = 0; i < count; ++i) workers.emplace_back(Worker(*this));
    } catch (const std::system_error& e) {
        // The system may refuse more threads: the pool runs on those that
        // started. Without any it cannot run a job at all.
        if (workers.empty()) throw;
        std::printf("started %zu of %u workers: %s\n", workers.size(), count, e.what());
    }
}

ThreadCollection::~ThreadCollection() {
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        stopping = 1;
    }
    jobAvailable.notify_all();
    for (std::thread& worker : workers) {
        if (worker.joinable()) worker.join();
    }
    // The queues release what is left when they are destroyed.
}

void ThreadCollection::enqueue(std::shared_ptr<Job> job) {
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        jobs.push_back(std::move(job));
    }
    jobAvailable.notify_one();
}

void ThreadCollection::processUIThread() {
    std::deque<std::shared_ptr<Job>> taken;
    {
        std::lock_guard<std::mutex> lock(finishedMutex);
        taken.swap(finished);
    }
    for (const std::shared_ptr<Job>& job : taken) {
        // A job stopped since it was handed back is dropped unfinished.
        if (job->getStatus() == JobStatusDone) job->finish();
    }
}

#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class Job;

// A pool of worker threads running background jobs. Jobs are started in the
// order they were enqueued; those that end done are handed back and finished
// on the thread that calls processUIThread (the main thread), once per frame.
//
// The queue mutex guards the job queue and the stop flag, the finished mutex
// the finished queue; no code holds both at once.
class ThreadCollection {
public:
    // Starts count workers; 0 takes the machine's thread count (at least 1).
    // When the system refuses some, the pool keeps those that started; when
    // it refuses the first, std::system_error is thrown.
    explicit ThreadCollection(unsigned count);
    // Stops the workers, waiting for the jobs they are running; jobs still
    // queued are released without being run, stopped or finished.
    ~ThreadCollection();

    ThreadCollection(const ThreadCollection&) = delete;
    ThreadCollection& operator=(const ThreadCollection&) = delete;

    void enqueue(std::shared_ptr<Job> job);

    // Calls finish() on every handed-back job that is still done, then drops
    // every handed-back job.
    void processUIThread();

private:
    friend class Worker;

    std::vector<std::thread> workers;
    std::deque<std::shared_ptr<Job>> jobs;
    std::deque<std::shared_ptr<Job>> finished;
    std::mutex queueMutex;
    std::mutex finishedMutex;
    std::condition_variable jobAvailable;
    int stopping = 0;
};

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "util/Job.h"

namespace jobtest {

// Polls until the condition holds; false when it never did within the bound.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Holds jobs inside run() until opened.
class Gate {
public:
    void wait() {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return isOpen; });
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            isOpen = true;
        }
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
};

// The order in which jobs began to run.
class StartLog {
public:
    void add(int id) {
        std::lock_guard<std::mutex> lock(mutex);
        ids.push_back(id);
    }
    std::vector<int> get() {
        std::lock_guard<std::mutex> lock(mutex);
        return ids;
    }

private:
    std::mutex mutex;
    std::vector<int> ids;
};

// A job that keeps to the pool's contract and records what happened to it.
// endStatus is the status run() tries to leave: Done, Stopped (through
// stop()), Running (left as it was), or New (run() sets nothing at all).
class ScriptedJob : public Job {
public:
    ScriptedJob(int id, JobStatus endStatus, StartLog* log = nullptr, Gate* gate = nullptr)
        : id(id), endStatus(endStatus), log(log), gate(gate) {}

    void run() override {
        runThread = std::this_thread::get_id();
        if (endStatus != JobStatusNew) trySetStatus(JobStatusRunning);
        if (log != nullptr) log->add(id);
        started = true;
        if (gate != nullptr) gate->wait();
        if (endStatus == JobStatusDone) trySetStatus(JobStatusDone);
        if (endStatus == JobStatusStopped) stop();
        runs++;
        ran = true;
    }

    void stop() override {
        stops++;
        trySetStatus(JobStatusStopped);
    }

    void finish() override {
        finishThread = std::this_thread::get_id();
        finishes++;
    }

    const int id;
    const JobStatus endStatus;
    StartLog* log;
    Gate* gate;
    std::atomic<bool> started{false};
    std::atomic<bool> ran{false};
    std::atomic<int> runs{0};
    std::atomic<int> stops{0};
    std::atomic<int> finishes{0};
    std::thread::id runThread;
    std::thread::id finishThread;
};

}  // namespace jobtest

/*
 * Hands disk jobs through one locked queue to a single thread, started by the first job, so they
 * run in the order asked. `wake` tells that thread of work, and `eased` tells waiting callers that
 * a job is done. Flushes go to a second thread, one at a time, which shares only two atomics with
 * the rest. The thread handles are used without the lock, so calls that queue, flush or wait must
 * not overlap one another.
 */
#include "world/level/storage/BehindWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

#include "world/level/storage/DiskCalls.h"

BehindWriter::~BehindWriter() {
    {
        std::unique_lock<std::mutex> held(lock);
        // Set under the lock, so the thread cannot miss it between its test and its sleep. It ends
        // only once the queue is empty, so jobs still waiting are done first.
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    if (flusher.joinable()) flusher.join();
}

void BehindWriter::write(int fd, long long offset,
                         std::span<const std::span<const uint8_t>> pieces, size_t padTo) {
    std::vector<uint8_t> bytes;
    {
        std::unique_lock<std::mutex> held(lock);
        // The wait for a place comes before the copy, and the copy is made with the lock released,
        // so the writing thread can go on meanwhile.
        eased.wait(held, [this] { return jobs.size() < MAX_WAITING; });
        if (!spare.empty()) {
            bytes = std::move(spare.back());
            spare.pop_back();
        }
    }
    size_t size = 0;
    for (const std::span<const uint8_t>& piece : pieces) size += piece.size();
    // Padding only adds: pieces of 10 and 20 bytes with padTo 64 give 64 bytes, the last 34 zero,
    // while padTo 16 still gives all 30.
    bytes.resize(std::max(size, padTo));
    size_t at = 0;
    for (const std::span<const uint8_t>& piece : pieces) {
        if (!piece.empty()) std::memcpy(bytes.data() + at, piece.data(), piece.size());
        at += piece.size();
    }
    std::memset(bytes.data() + at, 0, bytes.size() - at);
    queue({fd, offset, std::move(bytes), {}});
}

// Work is queued without waiting for a place, so MAX_WAITING does not limit it.
void BehindWriter::run(std::function<void()> work) { queue({-1, 0, {}, std::move(work)}); }

void BehindWriter::flush(int fd) {
    if (flushing.load(std::memory_order_acquire)) return;
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // ends the program.
    if (flusher.joinable()) flusher.join();
    flushing.store(true, std::memory_order_relaxed);
    try {
        flusher = std::thread([this, fd] {
            // The disk reports a lost write to one flush only: this one's
            // failure is kept for whoever commits next.
            if (DiskCalls::syncData(fd) != 0) flushFailed = true;
            flushing.store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // Without a thread the commit's own flush does all the work.
        flushing.store(false, std::memory_order_relaxed);
    }
}

void BehindWriter::queue(Job job) {
    if (!thread.joinable()) {
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // Without a thread of its own the job is done at once.
            doJob(job);
            return;
        }
    }
    {
        std::unique_lock<std::mutex> held(lock);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void BehindWriter::waitForWrites() {
    std::unique_lock<std::mutex> held(lock);
    // A job leaves the queue before it is carried out, so an empty queue alone does not mean its
    // bytes are written.
    eased.wait(held, [this] { return jobs.empty() && !busy; });
}

void BehindWriter::wait() {
    waitForWrites();
    if (flusher.joinable()) flusher.join();
}

size_t BehindWriter::getSpareBuffers() {
    std::lock_guard<std::mutex> held(lock);
    return spare.size();
}

void BehindWriter::run() {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        wake.wait(held, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        held.unlock();
        doJob(job);
        held.lock();
        busy = false;
        // Done buffers serve the writes still waiting; once none waits
        // they go back, so a burst of writes is not held between bursts.
        if (jobs.empty()) {
            spare.clear();
            spare.shrink_to_fit();
        } else if (!job.bytes.empty()) {
            spare.push_back(std::move(job.bytes));
        }
        eased.notify_all();
    }
}

void BehindWriter::doJob(const Job& job) {
    if (job.work) {
        job.work();
        return;
    }
    size_t done = 0;
    while (done < job.bytes.size()) {
        const ssize_t n = ::pwrite(job.fd, job.bytes.data() + done, job.bytes.size() - done,
                                   (off_t)(job.offset + (long long)done));
        // An interrupted call is repeated and a short write goes on from where it stopped; any
        // other failure gives up the rest of the job.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += (size_t)n;
    }
}

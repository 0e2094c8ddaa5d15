#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

// Writes bytes into a file on a thread of its own, in the order asked, and
// flushes the file to the disk on another, while the caller goes on; or
// runs a whole piece of disk work there, in turn with the writes. The
// bytes are copied when a write is asked for, so the caller may change its
// own at once. A write that fails is not reported (whoever relies on the
// bytes reads them back); a flush that fails is, once, through
// takeFlushFailure(). A flush runs beside the writes (a slow disk holds up
// no write): it takes what is written by then.
class BehindWriter {
public:
    // At most this many writes wait at once; asking for more waits.
    static constexpr size_t MAX_WAITING = 8;

    BehindWriter() = default;
    BehindWriter(const BehindWriter&) = delete;
    BehindWriter& operator=(const BehindWriter&) = delete;
    // Waits for everything asked, then ends the thread.
    ~BehindWriter();

    // Writes the pieces, one after another, then zeros up to `padTo` bytes
    // in all, at `offset` of the file `fd`.
    void write(int fd, long long offset, std::span<const std::span<const uint8_t>> pieces,
               size_t padTo);
    // Runs the work on the writing thread once the writes asked before are
    // done; the caller learns of its end from the work itself, or by
    // waitForWrites().
    void run(std::function<void()> work);
    // Starts flushing the file `fd` to the disk, unless a flush is running.
    void flush(int fd);
    // Returns once the writes asked so far are done.
    void waitForWrites();
    // Returns once everything asked so far, the flush too, is done.
    void wait();
    // The buffers of done writes kept for those waiting (none once idle).
    size_t getSpareBuffers();
    // Whether a flush failed since the last call.
    bool takeFlushFailure() { return flushFailed.exchange(false); }

private:
    struct Job {
        int fd;
        long long offset;
        std::vector<uint8_t> bytes;
        std::function<void()> work;
    };

    void queue(Job job);
    void run();
    static void doJob(const Job& job);

    std::mutex lock;
    std::condition_variable wake;  // a job came or the thread is to end
    std::condition_variable eased; // a job is done
    std::deque<Job> jobs;
    std::vector<std::vector<uint8_t>> spare; // buffers of done writes, for those waiting
    bool busy = false;
    bool stopping = false;
    std::thread thread;
    // The flush beside the writes, and whether it still runs.
    std::thread flusher;
    std::atomic<bool> flushing{false};
    std::atomic<bool> flushFailed{false};
};

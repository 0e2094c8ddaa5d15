#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SharedGLContext.h"

// A thread of its own with a shared GL context current, running one job at a
// time for the thread that posts them: that thread hands a job over, goes
// on with its own drawing and waits for the job where it needs its result.
class GLWorker {
public:
    using Job = std::function<void()>;

    GLWorker() = default;
    // Waits for the job in hand and ends the thread.
    ~GLWorker();
    GLWorker(const GLWorker&) = delete;
    GLWorker& operator=(const GLWorker&) = delete;

    // Starts the thread with the context current on it; false (and no
    // thread) when the context cannot be made current there.
    bool start(std::unique_ptr<SharedGLContext> context);
    bool isRunning() const { return thread.joinable(); }
    // Hands a job over, after the one before it is done (dropped once the
    // thread met the loss of the display); answers its ticket (waitFor).
    unsigned long post(Job next);
    // Hands a job over to run after the one in hand, without waiting for
    // that one; waits only while another job is already queued behind it.
    unsigned long postBehind(Job next);
    // Waits until the posted jobs are done; true when they were already.
    bool wait();
    // Waits until the job of that ticket is done (or dropped), not for any
    // job posted after it.
    void waitFor(unsigned long ticket);
    // No job is out: the one posted last is done. Never waits for it.
    bool idle();

private:
    // Posts after the job in hand is done, or behind it without waiting.
    unsigned long enqueue(Job next, bool behindInHand);
    void loop();
    // The display is gone under the job: no one waits for it again, and the
    // next thread to wait or to reach a point where the world is whole ends
    // the game (DisplayWatch).
    void abandon();

    std::unique_ptr<SharedGLContext> context;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    Job job;
    Job behind;                 // to run after job
    bool pending = false;       // a job is posted and not yet done
    bool queuedBehind = false;  // behind holds a job
    unsigned long posted = 0;   // tickets given out
    unsigned long done = 0;     // tickets whose job ended or was dropped
    bool quit = false;
    bool lost = false;
    int startState = 0;   // 0 starting, 1 current, -1 refused
};

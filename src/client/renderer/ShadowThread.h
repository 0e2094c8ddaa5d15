#pragma once

#include <functional>
#include <memory>

#include "client/renderer/FlushGate.h"
#include "client/renderer/GLWorker.h"

class AppPlatform;

// A drawing thread of its own (a GLWorker with a GL context sharing the
// window) for a frame's shadow volumes and their overlay, drawn while this
// thread draws the entities: only where the GL draws every context's work in
// the order it was handed over (GLDrawOrder), and the thread hands its
// shadows over only once this thread has handed the entities over, whose
// depths they read; this thread then waits for that hand-over before it
// queues what goes after the shadows. Made on first use; refused for good
// when no context can be had.
class ShadowThread {
public:
    using Job = std::function<void()>;

    ShadowThread() = default;
    // Shadows out are handed over first: the thread waits for that.
    ~ShadowThread() { handOver(); }
    ShadowThread(const ShadowThread&) = delete;
    ShadowThread& operator=(const ShadowThread&) = delete;

    // The thread is running, started here on first use (platform's
    // contexts), and the GL keeps the order of hand-over.
    bool ready(AppPlatform* platform);
    // Hands a frame's shadows over: the job draws them on the thread, which
    // then waits for handOver before it flushes.
    void post(Job draw);
    bool isOut() const { return out; }
    // Its context was made and the thread runs.
    bool started() const { return worker != nullptr; }
    // Frames whose shadows were handed to the thread.
    long getPosted() const { return posted; }
    // This thread has handed over all that goes before the shadows: the
    // thread flushes them, and this returns once it has.
    void handOver();

private:
    std::unique_ptr<GLWorker> worker;
    FlushGate entitiesHandedOver;
    bool refused = false;
    bool out = false;
    long posted = 0;
};

/*
 * Runs posted jobs one after another on a thread that holds a shared GL context. One mutex guards
 * the flags and counters; one condition variable serves both sides, so changes are told with
 * notify_all and each waiter tests its own predicate. There are two places, job for the one in
 * hand and behind for the next. done follows posted in the order of posting, which lets waitFor
 * compare plain numbers.
 */
#include "client/renderer/GLWorker.h"

#include <utility>

#include "platform/DisplayWatch.h"

GLWorker::~GLWorker() {
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A thread stopped inside the X library never comes back.
        if (lost) {
            thread.detach();
            return;
        }
        quit = true;
    }
    changed.notify_all();
    thread.join();
}

bool GLWorker::start(std::unique_ptr<SharedGLContext> made) {
    if (thread.joinable() || made == nullptr) return false;
    context = std::move(made);
    startState = 0;
    quit = false;
    thread = std::thread(&GLWorker::loop, this);
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return startState != 0; });
    if (startState > 0) return true;
    // loop returns after a refusal and needs no lock for that; the context is dropped only once
    // its thread has ended.
    lock.unlock();
    thread.join();
    context.reset();
    return false;
}

unsigned long GLWorker::post(Job next) {
    return enqueue(std::move(next), false);
}

unsigned long GLWorker::postBehind(Job next) {
    return enqueue(std::move(next), true);
}

unsigned long GLWorker::enqueue(Job next, bool behindInHand) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this, behindInHand] { return behindInHand ? !queuedBehind : !pending; });
    if (lost) return posted;
    // Only postBehind can find a job pending here; post has waited until there was none.
    if (pending) {
        behind = std::move(next);
        queuedBehind = true;
    } else {
        job = std::move(next);
        pending = true;
    }
    const unsigned long ticket = ++posted;
    lock.unlock();
    changed.notify_all();
    return ticket;
}

bool GLWorker::wait() {
    std::unique_lock<std::mutex> lock(mutex);
    if (!pending) return true;
    changed.wait(lock, [this] { return !pending; });
    return false;
}

void GLWorker::waitFor(unsigned long ticket) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this, ticket] { return done >= ticket; });
}

void GLWorker::abandon() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        lost = true;
        pending = false;
        queuedBehind = false;
        behind = nullptr;
        // Dropped jobs count as done, so waitFor returns for every ticket given out.
        done = posted;
    }
    changed.notify_all();
}

bool GLWorker::idle() {
    std::lock_guard<std::mutex> lock(mutex);
    return !pending;
}

void GLWorker::loop() {
    const bool current = context->makeCurrent();
    // A job may put a frame in the window while the posting thread changes
    // the world: a display lost in it is left to that thread to end with.
    DisplayWatch::leaveSaveToOthers([this] { abandon(); });
    {
        std::lock_guard<std::mutex> lock(mutex);
        startState = current ? 1 : -1;
    }
    changed.notify_all();
    if (!current) return;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || quit; });
        // quit alone does not end the loop: posted jobs run first.
        if (!pending) break;
        Job running = std::move(job);
        lock.unlock();
        running();
        lock.lock();
        // Gone under the job: no more X calls from here.
        if (lost) return;
        ++done;
        // pending stays true while behind moves up. With tickets 4 and 5 out, done is now 4:
        // waitFor(4) returns, while wait goes on until 5 is done.
        if (queuedBehind) {
            job = std::move(behind);
            behind = nullptr;
            queuedBehind = false;
        } else {
            pending = false;
        }
        changed.notify_all();
    }
    lock.unlock();
    context->release();
}

#pragma once

class ThreadCollection;

// The body of one worker thread of a ThreadCollection: takes jobs from the
// front of the queue and runs them until the pool stops.
class Worker {
public:
    explicit Worker(ThreadCollection& pool) : pool(pool) {}

    void operator()();

private:
    ThreadCollection& pool;
};

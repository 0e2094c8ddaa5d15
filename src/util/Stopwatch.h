#pragma once

#include <string>

// An interval timer over getTimeS(): counts intervals and keeps their total,
// the last one and the longest.
class Stopwatch {
public:
    Stopwatch() = default;
    virtual ~Stopwatch();

    void start();
    // Ends the running interval; does nothing when not running.
    virtual void stop();
    // Ends the running interval and starts the next one at once; returns the
    // new total, or 0 when not running.
    virtual double stopContinue();
    // Stops without counting and clears total and max (count and last stay).
    void reset();

    int getCount() const { return count; }
    double getLast() const { return last; }
    double getMax() const { return max; }
    double getTotal() const { return total; }
    bool isRunning() const { return startTime != -1.0; }

    // Printing is left out of this build.
    virtual void print(const std::string& name);
    // Calls print(name) on every n-th call.
    void printEvery(int n, const std::string& name);

protected:
    // Books an interval that ended at now.
    void record(double now);

    double startTime = -1.0;  // -1 while not running
    double total = 0.0;
    double last = 0.0;
    double max = 0.0;
    int count = 0;
    int printCounter = 0;
};

#pragma once

#include <memory>
#include <string>

#include "util/Stopwatch.h"

// A stopwatch that also remembers its last n intervals in a ring, with their
// sum.
class StopwatchNLast : public Stopwatch {
public:
    explicit StopwatchNLast(int n);

    void stop() override;
    void print(const std::string& name) override;

    int getSize() const { return n; }
    // The slot written last.
    int getPosition() const { return position; }
    double getSlot(int i) const { return ring[i]; }
    double getSum() const { return sum; }

private:
    int n;
    int position = 0;
    std::unique_ptr<double[]> ring;
    double sum = 0.0;
};

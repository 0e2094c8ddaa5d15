/*
 * Extends stop() to store each interval in a ring and keep a running sum.
 */
#include "util/StopwatchNLast.h"

StopwatchNLast::StopwatchNLast(int size)
    : n(size > 0 ? size : 1), ring(std::make_unique<double[]>(static_cast<size_t>(n))) {}

void StopwatchNLast::stop() {
    const int before = count;
    Stopwatch::stop();
    if (count == before) return;  // was not running
    position = position + 1 >= n ? 0 : position + 1;
    // Swaps the oldest interval for the new one in the sum; slots start at zero, so unfilled ones
    // subtract nothing.
    sum += last - ring[position];
    ring[position] = last;
}

void StopwatchNLast::print(const std::string&) {}

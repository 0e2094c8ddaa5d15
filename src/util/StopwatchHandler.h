#pragma once

#include <map>
#include <memory>
#include <string>

#include "util/Stopwatch.h"

// Stopwatches by name, created on first use.
class StopwatchHandler {
public:
    StopwatchHandler() = default;

    Stopwatch& get(const std::string& name);
    void clear(const std::string& name);
    void clearAll();
    bool has(const std::string& name) const { return watches.count(name) != 0; }
    size_t size() const { return watches.size(); }

    // Prints every stopwatch in name order.
    void print();
    // Prints all on every n-th call.
    void printEvery(int n);

private:
    std::map<std::string, std::unique_ptr<Stopwatch>> watches;
    int printCounter = 0;
};

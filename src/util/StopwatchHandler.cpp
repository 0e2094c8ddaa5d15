/*
 * Owns named stopwatches in a map and hands out references to them.
 */
#include "util/StopwatchHandler.h"

Stopwatch& StopwatchHandler::get(const std::string& name) {
    // Indexing inserts a null pointer for a new name, which the next line fills. The returned
    // reference lasts until clear() or clearAll() destroys the stopwatch.
    std::unique_ptr<Stopwatch>& watch = watches[name];
    if (!watch) watch = std::make_unique<Stopwatch>();
    return *watch;
}

void StopwatchHandler::clear(const std::string& name) {
    watches.erase(name);
}

void StopwatchHandler::clearAll() {
    watches.clear();
}

void StopwatchHandler::print() {
    for (auto& [name, watch] : watches) watch->print(name);
}

void StopwatchHandler::printEvery(int n) {
    if (++printCounter >= n) {
        printCounter = 0;
        print();
    }
}

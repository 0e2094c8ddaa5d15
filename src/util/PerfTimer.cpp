/*
 * Tracks nested sections in static state shared by all callers, and orders and colours report
 * rows. While enabled is false, push, pop and popPush return without touching that state.
 */
#include "util/PerfTimer.h"

#include <cstdio>

#include "util/Clock.h"
#include "util/Util.h"

bool PerfTimer::enabled = false;
std::string PerfTimer::path;
std::vector<std::string> PerfTimer::paths;
std::vector<double> PerfTimer::startTimes;
std::map<std::string, double> PerfTimer::times;

int PerfTimer::ResultField::getColor() const {
    // The mask leaves at most 0xAA per channel and 0xAA + 0x44 = 0xEE, so no channel carries into
    // the next.
    return (Util::hashCode(name) & 0xAAAAAA) + 0x444444;
}

bool PerfTimer::ResultField::operator<(const ResultField& other) const {
    if (value != other.value) return value > other.value;
    return name < other.name;
}

void PerfTimer::push(const std::string& name) {
    if (!enabled) return;
    // With path "a", pushing "b" gives "a.b". The whole path is stored, and paths and startTimes
    // grow together so that their indexes match.
    if (!path.empty()) path += ".";
    path += name;
    paths.push_back(path);
    startTimes.push_back(getTimeS());
}

void PerfTimer::pop() {
    if (!enabled) return;
    std::puts("PerfTimer::pop - not implemented");
}

void PerfTimer::popPush(const std::string& name) {
    if (!enabled) return;
    pop();
    push(name);
}

void PerfTimer::reset() {
    times.clear();
}

std::vector<PerfTimer::ResultField> PerfTimer::getLog(const std::string&) {
    std::puts("PerfTimer::getLog - not implemented");
    return {};
}

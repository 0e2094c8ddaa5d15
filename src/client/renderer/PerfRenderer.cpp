/*
 * Keeps a dotted path into the profiler's sections, moved by number keys, and formats percentages
 * for display. The entries a key selects come from the log of the current path.
 */
#include "client/renderer/PerfRenderer.h"

#include <cstdio>
#include <vector>

#include "util/PerfTimer.h"

namespace {
// The profiler's name for the time no section accounts for.
constexpr const char* UNSPECIFIED = "unspecified";
} // namespace

void PerfRenderer::renderFpsMeter(float) {
    std::puts("PerfRenderer::renderFpsMeter - not implemented");
}

void PerfRenderer::debugFpsMeterKeyPress(int key) {
    const std::vector<PerfTimer::ResultField> log = PerfTimer::getLog(debugPath);
    if (key == 0) {
        // The root itself is never left.
        const size_t dot = debugPath.rfind('.');
        // "root.a.b" becomes "root.a"; "root" has no dot and stays.
        if (dot != std::string::npos) debugPath.erase(dot);
        return;
    }
    // Key 1 is entry 0, so a key equal to the log's size is still valid.
    if (key < 1 || static_cast<size_t>(key) > log.size()) return;
    const PerfTimer::ResultField& entry = log[static_cast<size_t>(key) - 1];
    if (entry.name == UNSPECIFIED) return;
    debugPath += ".";
    debugPath += entry.name;
}

std::string PerfRenderer::toPercentString(float value) {
    char text[32];
    // Two decimals: 12.346 gives "12.35%".
    std::snprintf(text, sizeof(text), "%3.2f%%", static_cast<double>(value));
    return text;
}

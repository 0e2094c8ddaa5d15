#include "client/gui/screens/WorldSeed.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "util/Util.h"

int WorldSeed::fromText(const std::string& text) {
    size_t digits = 0;
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) digits++;
    if (digits >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digits]))) return Util::hashCode(text);
    // strtoll saturates at its own range, so one clamp covers any length.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

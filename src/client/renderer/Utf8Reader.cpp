/*
 * Decodes with utf8proc, moving a pointer on and a count of bytes down by each sequence's length.
 */
#include "client/renderer/Utf8Reader.h"

#include <utf8proc.h>

// Null text reads as empty, whatever the length.
Utf8Reader::Utf8Reader(const char* chars, int length) : text(chars), remaining(chars ? length : 0) {}

bool Utf8Reader::next(int& codePoint) {
    if (remaining <= 0) return false;
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text), remaining, &cp);
    if (n <= 0) {
        // Makes the stop final: later calls return false too, and codePoint keeps its last value.
        remaining = 0;
        return false;
    }
    text += n;
    remaining -= static_cast<int>(n);
    codePoint = cp;
    return true;
}

bool Utf8Reader::hasCodePointAbove(const char* text, int length, int limit) {
    Utf8Reader reader(text, length);
    int c = 0;
    while (reader.next(c)) {
        if (c > limit) return true;
    }
    return false;
}

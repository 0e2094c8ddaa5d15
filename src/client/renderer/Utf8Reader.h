#pragma once

// Walks UTF-8 text one code point at a time. Text is drawn and measured only
// up to the first invalid sequence, so a damaged string shows its good start.
class Utf8Reader {
public:
    Utf8Reader(const char* text, int length);

    // The next code point into codePoint; false at the end of the text or at
    // the first invalid sequence.
    bool next(int& codePoint);

    // Whether a code point of the text (up to its first invalid sequence) is
    // above limit.
    static bool hasCodePointAbove(const char* text, int length, int limit);

private:
    const char* text;
    int remaining;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

// String helpers shared by text layout, translations, world names and
// options. Strings are byte strings; the utf8 functions walk code points.
class Util {
public:
    // Shared empty value for code that has to hand out a reference.
    static const std::string EMPTY_STRING;

    static bool startsWith(const std::string& s, const std::string& prefix);
    static bool endsWith(const std::string& s, const std::string& suffix);

    // The text from the first '.' to the end, "" when there is none.
    static std::string getExtension(const std::string& path);

    // Replaces up to maxCount occurrences of `from` by `to` in place (negative:
    // all), searching from the start again after each replacement so that text
    // joined by a replacement is found too. An empty `from` replaces nothing.
    // When `to` contains `from`, an unlimited count would never end; then each
    // occurrence in the text as it stood is replaced once, left to right.
    static std::string& stringReplace(std::string& s, const std::string& from,
                                      const std::string& to, int maxCount = -1);

    // Deletes every occurrence of each word in turn, starting each search at
    // the beginning again; null and empty words are skipped.
    static std::string& removeAll(std::string& s, const char* const* words, int count);

    // h = 31 * h + c over the bytes as signed chars, wrapping in 32 bits.
    static int hashCode(const std::string& s);

    // Code points up to the end or to the first invalid sequence.
    static int utf8len(const std::string& s);
    // Bytes of the code points [from, to); to < 0 means to the end. Stops at
    // the first invalid sequence.
    static std::string utf8substring(const std::string& s, int from, int to = -1);

    // Fills '%' placeholders from args in order; see Util.cpp for the rules.
    static std::string simpleFormat(const std::string& fmt, const std::vector<std::string>& args);

    static std::string toLower(const std::string& s);

    // Word wrap by per-byte widths (256 entries); emit gets each line and its
    // width. Lines break after the last blank, else before the byte that
    // overflows; a byte that alone is wider than maxWidth gets a line of its
    // own so that the wrap always advances. Always emits at least once.
    static void stringSplit(const std::string& s, int maxWidth, const float* widths,
                            const std::function<void(const std::string&, float)>& emit);

    static std::string toString(int n);

    // Without leading and trailing ' ', '\t', '\n', '\r'.
    static std::string stringTrim(const std::string& s);
    // Without the leading (left) and trailing (right) bytes found in set; ""
    // when s or set is empty or neither side is asked for.
    static std::string stringTrim(const std::string& s, const std::string& set, bool left, bool right);
};

// Appends the segments of s between occurrences of delim to out, as reading
// lines with delim as the line end: empty inner segments count, a delimiter at
// the very end adds no empty segment, an empty s adds nothing.
void splitString(const std::string& s, char delim, std::vector<std::string>& out);

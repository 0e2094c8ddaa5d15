#include "util/Util.h"

#include <utf8proc.h>

#include <cctype>
#include <cstdint>
#include <sstream>

const std::string Util::EMPTY_STRING;

bool Util::startsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool Util::endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Util::getExtension(const std::string& path) {
    const size_t dot = path.find('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string& Util::stringReplace(std::string& s, const std::string& from, const std::string& to,
                                 int maxCount) {
    if (from.empty()) return s;
    const bool selfContaining = to.find(from) != std::string::npos;
    if (maxCount < 0 && selfContaining) {
        // Restarting at the front would find the inserted text forever.
        size_t pos = s.find(from);
        while (pos != std::string::npos) {
            s.replace(pos, from.size(), to);
            pos = s.find(from, pos + to.size());
        }
        return s;
    }
    for (int done = 0; maxCount < 0 || done < maxCount; ++done) {
        const size_t pos = s.find(from);
        if (pos == std::string::npos) break;
        s.replace(pos, from.size(), to);
    }
    return s;
}

std::string& Util::removeAll(std::string& s, const char* const* words, int count) {
    for (int w = 0; w < count; ++w) {
        if (words == nullptr || words[w] == nullptr || words[w][0] == '\0') continue;
        const std::string word(words[w]);
        for (size_t pos = s.find(word); pos != std::string::npos; pos = s.find(word)) {
            s.erase(pos, word.size());
        }
    }
    return s;
}

int Util::hashCode(const std::string& s) {
    uint32_t h = 0;
    for (const char c : s) {
        h = 31u * h + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    return static_cast<int>(h);
}

namespace {
// Length in bytes of the valid code point at `at`, or 0 at the end of s or at
// an invalid sequence.
size_t codePointLength(const std::string& s, size_t at) {
    if (at >= s.size()) return 0;
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(
        reinterpret_cast<const utf8proc_uint8_t*>(s.data() + at),
        static_cast<utf8proc_ssize_t>(s.size() - at), &cp);
    return n > 0 ? static_cast<size_t>(n) : 0;
}
}  // namespace

int Util::utf8len(const std::string& s) {
    int count = 0;
    for (size_t at = 0, n; (n = codePointLength(s, at)) != 0; at += n) ++count;
    return count;
}

std::string Util::utf8substring(const std::string& s, int from, int to) {
    size_t begin = std::string::npos;
    size_t at = 0;
    int index = 0;
    for (;;) {
        if (to >= 0 && index >= to) break;
        if (index == from) begin = at;
        const size_t n = codePointLength(s, at);
        if (n == 0) break;
        at += n;
        ++index;
    }
    if (begin == std::string::npos && index == from) begin = at;
    if (begin == std::string::npos || at < begin) return std::string();
    return s.substr(begin, at - begin);
}

// One walk over fmt:
// - a '%' is not copied; when the character after it is not '%' and an
//   argument is left, that argument is appended; the character after the
//   '%' is then copied whatever it is. So "%%" gives '%', and a '%' with no
//   argument left disappears. A '%' at the very end appends the next argument.
// - the byte 0x7F is copied and makes the following character literal.
// Extra arguments are ignored.
std::string Util::simpleFormat(const std::string& fmt, const std::vector<std::string>& args) {
    constexpr char kEscape = 0x7F;
    std::string out;
    out.reserve(fmt.size());
    size_t arg = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (c == kEscape) {
            out += c;
            if (i + 1 < fmt.size()) out += fmt[++i];
        } else if (c == '%') {
            if (i + 1 >= fmt.size()) {
                if (arg < args.size()) out += args[arg++];
                break;
            }
            const char next = fmt[++i];
            if (next != '%' && arg < args.size()) out += args[arg++];
            out += next;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Util::toLower(const std::string& s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Util::stringSplit(const std::string& s, int maxWidth, const float* widths,
                       const std::function<void(const std::string&, float)>& emit) {
    constexpr size_t kNone = std::string::npos;
    size_t lineStart = 0;
    size_t lastBlank = kNone;
    float sum = 0.0f;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        sum += widths[c];
        const bool over = static_cast<int>(sum) > maxWidth;
        size_t next = kNone;  // start of the next line when this byte breaks
        if (c == ' ' || c == '\t') {
            lastBlank = i;
            if (over) {
                emit(s.substr(lineStart, i + 1 - lineStart), sum);
                next = i + 1;
            }
        } else if (c == '\n') {
            emit(s.substr(lineStart, i - lineStart), 0.0f);
            next = i + 1;
        } else if (over) {
            if (lastBlank != kNone) {
                next = lastBlank + 1;
            } else if (i > lineStart) {
                next = i;
            } else {
                // A byte wider than the whole line stands on a line of its
                // own, so that the wrap always advances.
                next = i + 1;
            }
            emit(s.substr(lineStart, next - lineStart), sum);
        }
        if (next != kNone) {
            lineStart = next;
            lastBlank = kNone;
            sum = 0.0f;
            i = next;
        } else {
            ++i;
        }
    }
    emit(s.substr(lineStart), sum);
}

std::string Util::toString(int n) {
    return std::to_string(n);
}

std::string Util::stringTrim(const std::string& s) {
    return stringTrim(s, " \t\n\r", true, true);
}

std::string Util::stringTrim(const std::string& s, const std::string& set, bool left, bool right) {
    if (s.empty() || set.empty() || (!left && !right)) return std::string();
    size_t begin = 0;
    size_t end = s.size();
    if (left) {
        begin = s.find_first_not_of(set);
        if (begin == std::string::npos) return std::string();
    }
    if (right) end = s.find_last_not_of(set) + 1;
    return s.substr(begin, end - begin);
}

void splitString(const std::string& s, char delim, std::vector<std::string>& out) {
    std::istringstream in(s);
    std::string segment;
    while (std::getline(in, segment, delim)) out.push_back(segment);
}

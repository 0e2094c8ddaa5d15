#include "network/LoginNames.h"

#include <utf8proc.h>

#include <cstring>

#include "network/PacketUtil.h"
#include "util/Util.h"

namespace {
// Path separators, wildcards, quotes and the like.
constexpr const char* UNSAFE = "/\\`?*<>|\":";

bool isKept(utf8proc_int32_t cp) {
    if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0)) return false;
    return cp >= 0x80 || std::strchr(UNSAFE, static_cast<char>(cp)) == nullptr;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::string LoginNames::clean(const std::string& name) {
    // Only whole, well-formed characters: a stray byte is dropped, not
    // carried into chat or a file name.
    std::string kept;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(name.data());
    const auto length = static_cast<utf8proc_ssize_t>(name.size());
    for (utf8proc_ssize_t at = 0; at < length;) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, length - at, &cp);
        if (n <= 0) {
            at++;
            continue;
        }
        if (isKept(cp)) kept.append(name, static_cast<size_t>(at), static_cast<size_t>(n));
        at += n;
    }
    // Trimmed after the cut as well, so a cut that ends in a space gives the
    // same name as the one typed without it.
    kept = trimmed(PacketUtil::firstCharacters(trimmed(kept), PacketUtil::MAX_NAME_LENGTH));
    if (kept.find_first_not_of(". ") == std::string::npos) return "";
    return kept;
}

std::string LoginNames::folded(const std::string& name) { return Util::toLower(name); }

std::string LoginNames::numbered(const std::string& name, int n) {
    const std::string suffix = std::to_string(n);
    const size_t room = PacketUtil::MAX_NAME_LENGTH > suffix.size() ? PacketUtil::MAX_NAME_LENGTH - suffix.size() : 0;
    return trimmed(PacketUtil::firstCharacters(name, room)) + suffix;
}

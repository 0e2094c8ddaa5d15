#include "network/LoginNames.h"

#include <cstring>

#include "network/PacketUtil.h"

namespace {
// Path separators, wildcards, quotes and the like.
constexpr const char* UNSAFE = "/\\`?*<>|\":";
}  // namespace

std::string LoginNames::clean(const std::string& name) {
    std::string kept;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || std::strchr(UNSAFE, c) != nullptr) continue;
        kept += c;
    }
    const size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    kept = PacketUtil::firstCharacters(kept, PacketUtil::MAX_NAME_LENGTH);
    if (kept.find_first_not_of(". ") == std::string::npos) return "";
    return kept;
}

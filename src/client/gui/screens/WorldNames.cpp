#include "client/gui/screens/WorldNames.h"

#include <cstring>
#include <set>

#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelStorageSource.h"

namespace {

// The 15 characters, NUL among them (hence the explicit length).
constexpr char REFUSED[] = "/\n\r\t\0\f`?*\\<>|\":";
constexpr size_t REFUSED_COUNT = sizeof(REFUSED) - 1;

bool isRefused(char c) { return std::memchr(REFUSED, c, REFUSED_COUNT) != nullptr; }

bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

} // namespace

std::string WorldNames::withoutRefusedCharacters(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (!isRefused(c)) out += c;
    return out;
}

bool WorldNames::isOnlyFullStops(const std::string& name) {
    return name.find_first_not_of('.') == std::string::npos;
}

std::string WorldNames::idText(const std::string& name, const std::string& fallback) {
    std::string out;
    for (char c : withoutRefusedCharacters(name)) {
        // A leading full stop would hide the folder (and "." or ".." would
        // name the worlds folder or its parent).
        if (isControl(c) || (out.empty() && c == '.')) continue;
        out += c;
    }
    if (out.size() > MAX_ID_BYTES) {
        size_t end = MAX_ID_BYTES;
        // Back to the first byte of a UTF-8 sequence.
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xc0) == 0x80) end--;
        out.resize(end);
    }
    return out.empty() ? fallback : out;
}

std::string WorldNames::unique(const std::vector<LevelSummary>& levels, const std::string& name) {
    std::set<std::string> taken = {LevelStorageSource::TempLevelId,
                                   ExternalFileLevelStorageSource::CACHE_FOLDER};
    for (const LevelSummary& level : levels) taken.insert(level.levelId);
    std::string id = name;
    while (taken.count(id) != 0) id += "-";
    return id;
}

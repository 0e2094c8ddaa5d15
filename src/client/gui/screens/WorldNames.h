#pragma once

#include <string>
#include <vector>

#include "world/level/storage/LevelSummary.h"

// Turns a typed world name into a world id. Ids name folders inside the
// worlds folder, so whatever path the name came by (text box, platform
// keyboard, platform dialog) the id keeps no separator, control character,
// leading full stop or other character that file systems refuse, and is
// never an id already used or reserved by the storage.
class WorldNames {
public:
    // Longer ids are cut back (at a character boundary) before hyphens are
    // appended; the storage refuses folder names above 255 bytes.
    static constexpr size_t MAX_ID_BYTES = 128;

    // The name without the 15 characters that folder names may not hold:
    // slash, newline, carriage return, tab, NUL, form feed, backtick,
    // question mark, asterisk, backslash, less-than, greater-than, vertical
    // bar, double quote and colon.
    static std::string withoutRefusedCharacters(const std::string& name);
    // True for "" and names made only of full stops ("." and "..").
    static bool isOnlyFullStops(const std::string& name);
    // The folder-safe form of a name: refused and control characters
    // removed, leading full stops dropped, cut to MAX_ID_BYTES; `fallback`
    // when nothing is left.
    static std::string idText(const std::string& name, const std::string& fallback);
    // `name` with "-" appended while a world of `levels` has that id or the
    // storage keeps the id for itself (the joined world's copy, the cache).
    static std::string unique(const std::vector<LevelSummary>& levels, const std::string& name);
};

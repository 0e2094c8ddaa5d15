#pragma once

#include <string>

// One line of the language file: a key and its text, or (key null) a
// comment line naming the group that follows.
struct LanguageEntry {
    const char* key;
    const char* text;
};

extern const LanguageEntry LANGUAGE_ENTRIES[];
extern const int LANGUAGE_ENTRY_COUNT;

// Writes "key=text" lines in UTF-8 without a byte-order mark. Refuses keys
// defined twice (the reader would silently keep the first), empty texts,
// keys with white space or '=', and comments containing '=' (the reader
// would take them for definitions).
class LanguageFile {
public:
    static bool write(const std::string& path, const LanguageEntry* entries, int count,
                      std::string& error);
};

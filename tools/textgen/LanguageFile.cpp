/*
 * Checks a table of entries while building the whole language file in memory, and opens the file
 * only when all entries have passed. Entries keep their table order, and the first bad one ends
 * the work with a reason in error, leaving any existing file untouched.
 */
#include "LanguageFile.h"

#include <fstream>
#include <set>
#include <string_view>

namespace {

bool hasAny(std::string_view text, std::string_view chars) {
    return text.find_first_of(chars) != std::string_view::npos;
}

// The reader trims these from both ends, so a text must not start or end
// with them.
bool trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    // The empty test comes first because front and back need at least one character.
    return !text.empty() && SPACE.find(text.front()) == std::string_view::npos &&
           SPACE.find(text.back()) == std::string_view::npos;
}

}  // namespace

bool LanguageFile::write(const std::string& path, const LanguageEntry* entries, int count,
                         std::string& error) {
    std::string out;
    // The views point into the entries' own strings, which must outlive this call.
    std::set<std::string_view> keys;
    for (int i = 0; i < count; ++i) {
        const LanguageEntry& e = entries[i];
        // A null text counts as empty: allowed for a comment, refused for a key.
        std::string_view text = e.text ? e.text : "";
        if (e.key == nullptr) {
            if (hasAny(text, "=\r\n")) {
                error = "comment holds '=' or a line break: " + std::string(text);
                return false;
            }
            // A blank line sets off each group except at the top of the file.
            if (i > 0) out += "\n";
            out += "# ";
            out += text;
            out += "\n";
            continue;
        }
        std::string_view key = e.key;
        if (key.empty() || hasAny(key, "= \t\r\n")) {
            error = "bad key: " + std::string(key);
            return false;
        }
        if (!keys.insert(key).second) {
            error = "key defined twice: " + std::string(key);
            return false;
        }
        if (!trimmed(text) || hasAny(text, "\r\n")) {
            error = "empty or untrimmed text for " + std::string(key);
            return false;
        }
        out += key;
        out += "=";
        out += text;
        out += "\n";
    }
    // Binary mode keeps "\n" from turning into "\r\n" on Windows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out;
    // This also catches a failed open, since output to an unopened stream fails.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

/*
 * Reads the settings file into one flat token list and replaces it through a temporary file. Both
 * directions use the stored path, so the folder must be set first. Line boundaries are lost on
 * reading, so a caller can pair keys with values only by their order.
 */
#include "client/OptionsFile.h"

#include <cstdio>
#include <cstring>

void OptionsFile::setSettingsFolderPath(const std::string& folder) { path = folder + "/options.txt"; }

std::vector<std::string> OptionsFile::getOptionStrings() const {
    std::vector<std::string> tokens;
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return tokens;
    char line[MAX_LINE_LENGTH + 1];
    // The buffer holds 127 characters plus the terminator; a token crossing that limit comes back
    // as two.
    while (std::fgets(line, sizeof(line), file) != nullptr) {
        // Lines of two characters or fewer, the newline included, hold no setting.
        if (std::strlen(line) <= 2) continue;
        const std::vector<std::string> pieces = splitTokens(line);
        tokens.insert(tokens.end(), pieces.begin(), pieces.end());
    }
    std::fclose(file);
    return tokens;
}

std::vector<std::string> OptionsFile::splitTokens(const char* line) {
    std::vector<std::string> pieces;
    const std::string text(line);
    size_t start = 0;
    // "a:b\n" yields "a" and "b"; the last piece ends at the text's size, which puts start one
    // past it and stops the loop.
    while (start <= text.size()) {
        size_t colon = text.find(':', start);
        if (colon == std::string::npos) colon = text.size();
        std::string piece = text.substr(start, colon - start);
        const size_t keep = piece.find_last_not_of(" \n\r\t");
        piece.erase(keep == std::string::npos ? 0 : keep + 1);
        if (!piece.empty()) pieces.push_back(piece);
        start = colon + 1;
    }
    return pieces;
}

bool OptionsFile::save(const std::vector<std::string>& lines) const {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr) return false;
    bool ok = true;
    for (const std::string& line : lines) {
        if (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF) ok = false;
    }
    // Output is buffered, so a full disk may show up only at the flush or the close.
    if (std::fflush(file) != 0) ok = false;
    if (std::fclose(file) != 0) ok = false;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

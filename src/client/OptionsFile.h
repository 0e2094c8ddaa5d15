#pragma once

#include <string>
#include <vector>

// options.txt in the settings folder: read as a flat list of tokens, written
// as lines.
class OptionsFile {
public:
    void setSettingsFolderPath(const std::string& folder);
    const std::string& getPath() const { return path; }

    // The file's tokens in file order; empty when the file cannot be read.
    std::vector<std::string> getOptionStrings() const;

    // Replaces the file with the lines. The lines go to a temporary file that
    // is renamed over the old one, so a failed write never leaves half a file.
    // Returns false when nothing could be written.
    bool save(const std::vector<std::string>& lines) const;

    // Splits one line at every ':', strips trailing blanks from each piece
    // and keeps the pieces that are not empty.
    static std::vector<std::string> splitTokens(const char* line);

    // A line longer than this is read in pieces.
    static constexpr int MAX_LINE_LENGTH = 127;

private:
    std::string path;
};

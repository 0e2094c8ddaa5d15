/*
 * Turns a storage's notices and save error into text lines, and wraps text to a measured width.
 * Only tick keeps state: ticksSinceTold, where a negative value means the current failure has not
 * been reported.
 */
#include "client/StorageReport.h"

#include "world/level/storage/LevelStorage.h"
#include "world/level/storage/StorageNotices.h"

std::vector<std::string> StorageReport::tick(LevelStorage* storage) {
    if (storage == nullptr) return {};
    std::vector<std::string> lines = storage->takeNotices();
    const int error = storage->getSaveError();
    if (error == 0) {
        ticksSinceTold = -1;
        return lines;
    }
    // The first failing tick reports at once. If REPEAT_TICKS were 3, ticks 1, 4 and 7 of an
    // unbroken failure would report.
    if (ticksSinceTold < 0 || ++ticksSinceTold >= REPEAT_TICKS) {
        lines.push_back(StorageNotices::saveFailed(error));
        ticksSinceTold = 0;
    }
    return lines;
}

std::vector<std::string> StorageReport::wrap(const std::string& text, int maxWidth,
                                             const std::function<int(const std::string&)>& widthOf) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        // Measured in characters with maxWidth 5, "ab cd efg" gives "ab cd" and "efg". A single
        // word wider than the limit keeps a line to itself.
        if (!line.empty() && widthOf(longer) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string StorageReport::pauseLine(const LevelStorage* storage) {
    const int error = storage != nullptr ? storage->getSaveError() : 0;
    return error == 0 ? "" : StorageNotices::cannotSave(error);
}

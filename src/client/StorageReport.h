#pragma once

#include <functional>
#include <string>
#include <vector>

class LevelStorage;

// What the player is told about the world's files: the repairs made while
// it opened and, while saves fail, why, in the chat at most once a minute.
class StorageReport {
public:
    // A failed save is told again after this many ticks while it lasts.
    static constexpr int REPEAT_TICKS = 1200;

    // The chat lines of this tick.
    std::vector<std::string> tick(LevelStorage* storage);
    // The pause screen's line: why the world cannot be saved, or "".
    static std::string pauseLine(const LevelStorage* storage);
    // The text broken between words into lines no wider than maxWidth (by
    // widthOf); a word wider than that stands on a line of its own.
    static std::vector<std::string> wrap(const std::string& text, int maxWidth,
                                         const std::function<int(const std::string&)>& widthOf);
    // A new world: nothing told yet.
    void reset() { ticksSinceTold = -1; }

private:
    // Ticks since the failure was last told; -1 while saves work.
    int ticksSinceTold = -1;
};

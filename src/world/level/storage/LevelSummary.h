#pragma once

#include <string>

// One entry of the world list.
class LevelSummary {
public:
    // The most recently played world sorts first.
    bool operator<(const LevelSummary& other) const { return lastPlayed > other.lastPlayed; }

    std::string levelId;
    std::string levelName;
    int lastPlayed = 0;
    int gameType = 0;
    int seed = 0;
    int sizeOnDisk = 0;
    // The folder holds level files none of which can be read: the world is
    // listed by its folder name and never opened, so never written over.
    bool damaged = false;
};

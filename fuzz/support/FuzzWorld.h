#pragma once

#include <string>

#include "world/level/Level.h"
#include "world/level/storage/ExternalFileLevelStorage.h"

// A world folder opened as the game opens it: its storage (which reads
// level.dat and the old player record at once) and a host level over it,
// with lattice chunks. Build the registries first.
class FuzzWorld {
public:
    explicit FuzzWorld(const std::string& folder);
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    // What starting a game in the world does with its files: the entities
    // come in, the saved player joins, the spawn is checked; then one tick.
    void play();

    ExternalFileLevelStorage storage;
    Level level;
};

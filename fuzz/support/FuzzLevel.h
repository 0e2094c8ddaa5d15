#pragma once

#include <memory>

class Level;
class MemoryLevelStorage;

// A host level over a storage that keeps nothing and lattice chunks, for
// readers that put what they read into a level; one per input, so that an
// input leaves nothing behind for the next. Builds the registries first.
class FuzzLevel {
public:
    FuzzLevel();
    ~FuzzLevel();
    FuzzLevel(const FuzzLevel&) = delete;
    FuzzLevel& operator=(const FuzzLevel&) = delete;

    Level* get() const { return level.get(); }

private:
    std::unique_ptr<MemoryLevelStorage> storage;
    std::unique_ptr<Level> level;
};

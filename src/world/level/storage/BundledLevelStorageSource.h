#pragma once

#include "world/level/storage/MemoryLevelStorageSource.h"

class Cubeshire;

// Opens every id as a bundled world with fixed settings.
class BundledLevelStorageSource : public MemoryLevelStorageSource {
public:
    explicit BundledLevelStorageSource(Cubeshire* game) : game(game) {}

    std::string getName() override;
    LevelStorage* selectLevel(const std::string& levelId, bool unused) override;

private:
    Cubeshire* game;
};

#pragma once

// What a new world is created with.
class LevelSettings {
public:
    LevelSettings(long long worldSeed, int type) : seed(worldSeed), gameType(type) {}

    long long seed;
    int gameType; // 0 survival, 1 creative
};

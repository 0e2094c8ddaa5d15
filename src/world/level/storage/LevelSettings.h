#pragma once

// What a new world is created with.
class LevelSettings {
public:
    LevelSettings(int worldSeed, int type) : seed(worldSeed), gameType(type) {}

    int seed;
    int gameType; // 0 survival, 1 creative
};

#pragma once

#include <string>

class Level;

// Plays a positional sound through the level's listeners, as the items'
// placing and breaking sounds need.
class ItemSound {
public:
    static void play(Level* level, float x, float y, float z, const std::string& name,
                     float volume, float pitch);
};

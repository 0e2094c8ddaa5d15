#pragma once

class Level;

// The growth of the column plants (cactus, reeds): a counter in the data
// that adds a tile on top once it passes its limit, up to three high.
class ColumnPlant {
public:
    static void grow(Level* level, int x, int y, int z, int id, int limit);
};

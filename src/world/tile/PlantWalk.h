#pragma once

class Level;

// The random walk over grass that bone meal on grass and flowers uses.
class PlantWalk {
public:
    // Performs steps / 16 steps from (x, y, z); false as soon as a step lands
    // on a cell without grass below or on a solid-blocking cell.
    static bool walk(Level* level, int& x, int& y, int& z, int steps);
};

#pragma once

// The six faces of a tile by number: 0 below (-y), 1 above (+y), 2 towards
// -z, 3 towards +z, 4 towards -x, 5 towards +x; the opposite of each, and the
// step from a tile to its neighbour across it.
class Facing {
public:
    static constexpr int OPPOSITE_FACING[6] = {1, 0, 3, 2, 5, 4};
    static constexpr int STEP_X[6] = {0, 0, 0, 0, -1, 1};
    static constexpr int STEP_Y[6] = {-1, 1, 0, 0, 0, 0};
    static constexpr int STEP_Z[6] = {0, 0, -1, 1, 0, 0};

    // Moves (x, y, z) to the neighbour across the face; a number that is no
    // face leaves the position as it is.
    static void step(int face, int& x, int& y, int& z) {
        if (face < 0 || face > 5) return;
        x += STEP_X[face];
        y += STEP_Y[face];
        z += STEP_Z[face];
    }
};

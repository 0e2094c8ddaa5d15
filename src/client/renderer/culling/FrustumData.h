#pragma once

// The six clip planes of the view and the matrices they came from. Plane k
// is row k as a, b, c, d: 0 right, 1 left, 2 bottom, 3 top, 4 far, 5 near.
// A point is inside a plane when a·x + b·y + c·z + d > 0.
class FrustumData {
public:
    enum Side { RIGHT = 0, LEFT = 1, BOTTOM = 2, TOP = 3, BACK = 4, FRONT = 5 };

    // False when the box lies wholly outside one of the right, left, bottom,
    // top or far planes. The near plane is not tested, and a box outside the
    // volume but not wholly outside a single plane counts as inside.
    bool cubeInFrustum(float x0, float y0, float z0, float x1, float y1, float z1) const;
    // Where the box lies against those five planes: -1 wholly outside one
    // (cubeInFrustum false for it and for every box inside it), 1 wholly
    // inside all (true for it and every box inside it), 0 neither.
    int cubeSide(float x0, float y0, float z0, float x1, float y1, float z1) const;

    float planes[16][16] = {};
    float projection[16] = {};
    float modelView[16] = {};
    float clip[16] = {};
};

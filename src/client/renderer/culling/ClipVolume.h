#pragma once

// The part of space the GL draws without cutting faces up: inside the near
// and far planes, and within the view widened sideways and up and down by a
// factor (a guard band, where the rasteriser keeps to the window itself).
// Tells whether a box lies wholly inside it, so that faces which need no
// cutting can be drawn apart from those that do: the GL sends a whole batch
// of faces down its slow path when any vertex of the batch lies outside.
// GL-free.
class ClipVolume {
public:
    ClipVolume() = default;
    // clip is the projection times the model-view in GL's column-major
    // order; sides is how much wider and taller than the view the GL clips.
    ClipVolume(const float* clip, float sides);

    // True when every point of the box lies inside, with a small margin so
    // that rounding in the GL's own sums never puts a corner outside.
    bool contains(float x0, float y0, float z0, float x1, float y1, float z1) const;

private:
    // Right, left, bottom, top, far, near: a point p is inside plane k when
    // planes[k]·(p, 1) > 0.
    float planes[6][4] = {};
};

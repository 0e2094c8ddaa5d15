#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A small depth picture of the view, filled on the CPU with boxes known to be
// wholly opaque (occluders), against which boxes of sections are tested
// before they are drawn. Depth is the clip w (the distance along the view
// axis of a perspective projection). An occluder writes its farthest depth
// into the pixels lying wholly inside its projected outline; a box is hidden
// when every pixel its projection touches holds a depth nearer than the
// box's nearest point. Both steps round against hiding, so the test only
// leaves out what cannot be seen; a box crossing the near plane is always
// seen. A hole (a box whose drawn faces may not match the cells it holds,
// such as a section not yet rebuilt) keeps every occluder behind it out of
// the pixels it touches. Coordinates are those the matrix takes. GL-free.
class OcclusionBuffer {
public:
    // Fine enough that the boxes of far hills, a few blocks each, still
    // cover whole pixels.
    static constexpr int DEFAULT_WIDTH = 256;
    static constexpr int DEFAULT_HEIGHT = 128;

    OcclusionBuffer(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);

    // Starts a frame: nothing drawn, no hole. clip is the projection times
    // the model-view in GL's column-major order.
    void begin(const float* clip);
    void addHole(float x0, float y0, float z0, float x1, float y1, float z1);
    // The box [x0, x1] × [y0, y1] × [z0, z1] must be wholly opaque and drawn
    // (every face of it towards open cells). Skipped when it crosses the
    // near plane. False when it lay in view and changed no pixel (behind
    // what is drawn there, or too small to hold a whole pixel), pixels a
    // hole kept from it counting as changed.
    bool addOccluder(float x0, float y0, float z0, float x1, float y1, float z1);

    // addOccluder in two steps: shapeOf works out where the box would write
    // from the view alone (begin's), so other threads may shape the boxes
    // to come while this one draws; drawShape writes one into the picture
    // and answers as addOccluder would. A shape's rows go to the room given,
    // shapeRows() of them, which must outlive it.
    struct Row {
        int16_t from, to; // the pixels [from, to] of the row, none when from > to
    };
    struct Shape {
        bool ready = false;   // pixels to write; else the answer is found
        bool answer = false;
        int i0 = 0, j0 = 0, i1 = 0, j1 = 0; // the pixels its bounds touch
        float depth = 0.0f;
        int firstRow = 0, rowCount = 0;
        const Row* rows = nullptr;
    };
    int shapeRows() const { return h; }
    void shapeOf(float x0, float y0, float z0, float x1, float y1, float z1, Shape& out, Row* room) const;
    bool drawShape(const Shape& shape);

    bool isHidden(float x0, float y0, float z0, float x1, float y1, float z1) const;

    int width() const { return w; }
    int height() const { return h; }
    // The depth held at pixel (x, y), y up; infinite where nothing was drawn.
    float depthAt(int x, int y) const { return depth[static_cast<size_t>(y * w + x)]; }

private:
    // The box's corners in buffer pixels with their depths; false when a
    // corner is not in front of the near plane.
    struct Projected {
        int corners = 0; // the distinct ones, in sx and sy
        float sx[8], sy[8];
        float nearest, farthest;
        float minX, minY, maxX, maxY;
    };
    bool project(float x0, float y0, float z0, float x1, float y1, float z1, Projected& out) const;
    // For a box crossing the near plane: the bounds of its part in front of
    // it, from nearest depth 0 (empty bounds when no part is in front);
    // false when they cannot be told.
    bool projectFront(float x0, float y0, float z0, float x1, float y1, float z1, Projected& out) const;
    // The pixels the projection's bounds touch, clamped to the buffer;
    // false when none.
    bool touched(const Projected& p, int& i0, int& j0, int& i1, int& j1) const;
    // The box's centre lies inside the buffer in a pixel holding nothing
    // nearer than it: some of the box is in sight.
    bool seenAtCentre(float x0, float y0, float z0, float x1, float y1, float z1) const;
    // Every pixel of [i0, i1] × [j0, j1] holds depth d or nearer.
    bool coveredBy(int i0, int j0, int i1, int j1, float d) const;

    int w, h;
    float m[16] = {};
    float pixelsPerUnit = 0.0f;
    bool anyHole = false;
    std::vector<float> depth;
    std::vector<float> holes;
    // Scratch of addOccluder: its shape's rows.
    std::vector<Row> shapeRoom;
};

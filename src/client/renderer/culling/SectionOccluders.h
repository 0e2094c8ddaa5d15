#pragma once

#include <cstdint>

// A few boxes inside a 16 × 16 × 16 section that consist only of opaque full
// cubes, found when the section is rebuilt: the longest run of layers in
// which every cell of the whole section is opaque, the same for each 8 × 8
// quarter of its columns and for each 4 × 4 group of columns, a smaller box
// left out when the larger one holds it. A sight line that ends inside such
// a box has passed a drawn opaque face on its way in, so anything behind the
// box along that line is hidden. GL-free, a plain value.
class SectionOccluders {
public:
    static constexpr int SIDE = 16;
    // Columns per side of the smallest group.
    static constexpr int FINEST = 4;
    static constexpr int GROUPS = SIDE / FINEST;
    static constexpr int MAX_BOXES = 1 + 4 + 16;

    // In the section's own cells: [x0, x1) × [y0, y1) × [z0, z1).
    struct Box {
        uint8_t x0, y0, z0, x1, y1, z1;
        bool operator==(const Box& o) const {
            return x0 == o.x0 && y0 == o.y0 && z0 == o.z0 && x1 == o.x1 && y1 == o.y1 && z1 == o.z1;
        }
    };

    // From the opaque flags of the section's cells, non-zero for an opaque
    // full cube, y innermost, then z, then x (as the flood fill reads them).
    void build(const uint8_t* opaque);
    void clear() { count_ = 0; }

    int count() const { return count_; }
    const Box& box(int i) const { return boxes[i]; }
    const Box* begin() const { return boxes; }
    const Box* end() const { return boxes + count_; }

private:
    // Layers [y0, y1) of a box; empty when y1 <= y0.
    struct Run {
        int y0 = 0, y1 = 0;
        bool holds(const Run& o) const { return y0 <= o.y0 && o.y1 <= y1; }
    };
    // Adds the columns [x0, x1) × [z0, z1) over the longest run of set bits
    // of the layer mask unless the run of a larger box already added over
    // the same columns holds it; the longer of the two.
    Run addRun(uint16_t layers, int x0, int z0, int x1, int z1, const Run& outer);
    // The group of size × size columns from (x0, z0), then its quarters.
    void addGroup(int size, int x0, int z0, const Run& outer);

    Box boxes[MAX_BOXES] = {};
    uint16_t finest[GROUPS][GROUPS] = {};
    int count_ = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A few boxes inside a 16 × 16 × 16 section that consist only of opaque full
// cubes, found when the section is rebuilt. Each column's highest run of
// opaque cubes is cut into boxes from the top down: the highest column left
// grows into a rectangle of columns that reach as high, the box going down
// as far as all of them are opaque, and the columns keep what lies below it.
// The boxes follow the surface the section shows, so from near by they hide
// nearly all that lies behind it. A sight line that ends inside such a box
// has passed a drawn opaque face on its way in, so anything behind the box
// along that line is hidden. GL-free, a plain value; it holds only the boxes
// found (a grid's many sections of air hold none).
class SectionOccluders {
public:
    static constexpr int SIDE = 16;
    static constexpr int MAX_BOXES = 48;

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
    void clear() { boxes.clear(); }

    int count() const { return static_cast<int>(boxes.size()); }
    const Box& box(int i) const { return boxes[static_cast<size_t>(i)]; }
    const Box* begin() const { return boxes.data(); }
    const Box* end() const { return boxes.data() + boxes.size(); }

private:
    std::vector<Box> boxes;
};

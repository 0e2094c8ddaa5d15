#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/renderer/culling/SectionLinks.h"

// Finds the sections of a box of nx × ny × nz sections that a sight line
// from the camera can reach: breadth first from the camera's section, into
// a neighbour only through a face that the section being left links to the
// face it was entered by, only into sections in view, and only away from the
// camera along each axis (a straight line never turns back). A section not
// reached is hidden behind opaque cubes and need not be drawn. The camera's
// section is left by every face. Storage is kept between walks. GL-free.
class SectionWalk {
public:
    // A box of the given size, every section open and out of view.
    void resize(int nx, int ny, int nz);
    void setSection(int x, int y, int z, const SectionLinks& links, bool inView) {
        const int i = index(x, y, z);
        links_[i] = links;
        inView_[i] = inView ? 1 : 0;
    }

    // Walks from the camera in section (cx, cy, cz) of the box. A camera
    // above or below the box starts the walk at every section in view of
    // the top or bottom layer, entered from outside; a camera beside the box
    // reaches every section in view.
    void walk(int cx, int cy, int cz);
    // Every section in view reached, for a camera whose sight cannot be
    // traced (inside an opaque cube).
    void reachAllInView();

    // Reached and in view (the camera's own section only when in view).
    bool isShown(int x, int y, int z) const { return shown[index(x, y, z)] != 0; }
    int shownCount() const;

    int index(int x, int y, int z) const { return (x * ny + y) * nz + z; }

private:
    // Enters the section by the face unless it already was.
    void enter(int x, int y, int z, int face);

    int nx = 0, ny = 0, nz = 0;
    std::vector<SectionLinks> links_;
    std::vector<uint8_t> inView_;
    std::vector<uint8_t> entered; // faces entered by, per section
    std::vector<uint8_t> shown;
    struct Step {
        int16_t x, y, z;
        int8_t face; // entered by; -1 for the camera's section
    };
    std::vector<Step> queue;
    size_t tail = 0;
};

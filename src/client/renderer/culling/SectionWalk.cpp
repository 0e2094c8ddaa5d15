/*
 * Walks breadth-first through a grid of sections from the camera's, passing from face to face as
 * the links allow and marking what it enters as shown. A resize must come first, as it sizes the
 * arrays and the queue. Each walk clears the marks of the last one but reads the links and view
 * flags as they stand.
 */
#include "client/renderer/culling/SectionWalk.h"

#include <algorithm>

void SectionWalk::resize(int x, int y, int z) {
    nx = x, ny = y, nz = z;
    const size_t n = static_cast<size_t>(nx * ny * nz);
    links_.assign(n, SectionLinks::open());
    inView_.assign(n, 0);
    entered.assign(n, 0);
    shown.assign(n, 0);
    // Each section is entered at most once by each face.
    queue.resize(n * SectionLinks::FACES + 1);
}

void SectionWalk::enter(int x, int y, int z, int face) {
    const int i = index(x, y, z);
    // A section out of view also stops the walk from passing through it. One already entered may
    // be queued again by another face, since its exits can differ.
    if (inView_[i] == 0 || (entered[i] >> face & 1u) != 0) return;
    entered[i] |= static_cast<uint8_t>(1u << face);
    shown[i] = 1;
    queue[tail++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z),
                     static_cast<int8_t>(face)};
}

void SectionWalk::walk(int cx, int cy, int cz) {
    std::fill(entered.begin(), entered.end(), 0);
    std::fill(shown.begin(), shown.end(), 0);
    if (nx == 0) return;
    if (cx < 0 || cx >= nx || cz < 0 || cz >= nz) {
        // Beside the grid there is no section to start from, so the links are not used.
        reachAllInView();
        return;
    }
    tail = 0;
    if (cy >= ny || cy < 0) {
        const int layer = cy >= ny ? ny - 1 : 0;
        const int face = cy >= ny ? SectionLinks::POS_Y : SectionLinks::NEG_Y;
        for (int x = 0; x < nx; ++x)
            for (int z = 0; z < nz; ++z) enter(x, layer, z, face);
    } else {
        const int i = index(cx, cy, cz);
        // The walk starts here even when the camera's section is out of view.
        shown[i] = inView_[i];
        // Face -1 marks the step that was not entered by a face and may leave by all six.
        queue[tail++] = {static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(cz), -1};
    }
    for (size_t head = 0; head < tail; ++head) {
        const Step s = queue[head];
        const uint8_t exits =
            s.face < 0 ? SectionLinks::ALL_FACES : links_[index(s.x, s.y, s.z)].exitsFrom(s.face);
        // A sight line from the camera moves one way along each axis, so a
        // step towards the camera's side is never needed.
        const auto leave = [&](int face, bool away, int x, int y, int z) {
            // With cx 5, a section at x 7 may step to 8 but not to 6; at x 5 both ways are open.
            if ((exits >> face & 1u) == 0 || !away) return;
            if (x < 0 || x >= nx || y < 0 || y >= ny || z < 0 || z >= nz) return;
            enter(x, y, z, SectionLinks::opposite(face));
        };
        leave(SectionLinks::POS_X, s.x >= cx, s.x + 1, s.y, s.z);
        leave(SectionLinks::NEG_X, s.x <= cx, s.x - 1, s.y, s.z);
        leave(SectionLinks::POS_Y, s.y >= cy, s.x, s.y + 1, s.z);
        leave(SectionLinks::NEG_Y, s.y <= cy, s.x, s.y - 1, s.z);
        leave(SectionLinks::POS_Z, s.z >= cz, s.x, s.y, s.z + 1);
        leave(SectionLinks::NEG_Z, s.z <= cz, s.x, s.y, s.z - 1);
    }
}

void SectionWalk::reachAllInView() {
    std::copy(inView_.begin(), inView_.end(), shown.begin());
}

int SectionWalk::shownCount() const {
    return static_cast<int>(std::count(shown.begin(), shown.end(), 1));
}

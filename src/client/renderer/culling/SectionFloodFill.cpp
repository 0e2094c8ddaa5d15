/*
 * Runs a breadth-first fill over the cells of one section, collecting the faces that each group of
 * open cells touches and linking them together. All-solid and all-open sections are answered by
 * counting alone. Otherwise the fill overwrites the member buffers, so one object can serve only
 * one fill at a time.
 */
#include "client/renderer/culling/SectionFloodFill.h"

#include <cstring>

namespace {

constexpr int S = SectionFloodFill::SIDE;
// These strides must match index(): y steps by 1, z by 16, x by 256.
constexpr int DX = S * S, DZ = S, DY = 1;

// The section faces a cell lies on, by cell index.
struct FaceTable {
    uint8_t faces[SectionFloodFill::CELLS];
    FaceTable() {
        for (int x = 0; x < S; ++x)
            for (int z = 0; z < S; ++z)
                for (int y = 0; y < S; ++y) {
                    uint8_t f = 0;
                    if (x == S - 1) f |= 1u << SectionLinks::POS_X;
                    if (x == 0) f |= 1u << SectionLinks::NEG_X;
                    if (y == S - 1) f |= 1u << SectionLinks::POS_Y;
                    if (y == 0) f |= 1u << SectionLinks::NEG_Y;
                    if (z == S - 1) f |= 1u << SectionLinks::POS_Z;
                    if (z == 0) f |= 1u << SectionLinks::NEG_Z;
                    // Cell 0 lies on three sides and gets 2 + 8 + 32 = 42; an inner cell gets 0.
                    faces[SectionFloodFill::index(x, y, z)] = f;
                }
    }
};

const FaceTable& faceTable() {
    static const FaceTable table;
    return table;
}

} // namespace

SectionLinks SectionFloodFill::fill(const uint8_t* solid) {
    int open = 0;
    for (int i = 0; i < CELLS; ++i) open += solid[i] == 0 ? 1 : 0;
    if (open == 0) return SectionLinks::closed();
    if (open == CELLS) return SectionLinks::open();

    const uint8_t* faces = faceTable().faces;
    std::memcpy(seen, solid, sizeof seen); // opaque cells count as seen
    SectionLinks links;
    // Only groups that reach a side matter, so every fill starts on one.
    for (int start = 0; start < CELLS; ++start) {
        // A pocket sealed inside the section is never started on and links nothing.
        if (seen[start] != 0 || faces[start] == 0) continue;
        seen[start] = 1;
        queue[0] = static_cast<uint16_t>(start);
        int head = 0, tail = 1;
        uint8_t reached = 0;
        while (head < tail) {
            const int i = queue[head++];
            const uint8_t f = faces[i];
            reached |= f;
            // A step is taken unless the cell lies on the side it would cross.
            const auto visit = [&](int next) {
                if (seen[next] != 0) return;
                // Marked when queued, not when taken out, so no cell is queued twice and CELLS
                // slots are enough.
                seen[next] = 1;
                queue[tail++] = static_cast<uint16_t>(next);
            };
            // The side tests also stop wrapping: from y 15, i + 1 would be y 0 of the next z row.
            if ((f & (1u << SectionLinks::POS_X)) == 0) visit(i + DX);
            if ((f & (1u << SectionLinks::NEG_X)) == 0) visit(i - DX);
            if ((f & (1u << SectionLinks::POS_Y)) == 0) visit(i + DY);
            if ((f & (1u << SectionLinks::NEG_Y)) == 0) visit(i - DY);
            if ((f & (1u << SectionLinks::POS_Z)) == 0) visit(i + DZ);
            if ((f & (1u << SectionLinks::NEG_Z)) == 0) visit(i - DZ);
        }
        links.linkAll(reached);
    }
    return links;
}

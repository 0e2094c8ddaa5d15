#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What one path search has found out about the cells in a cube around its
// end node: the free test of the footprint with its corner there, where a
// mover trying to step there ends up (with and without the step up), and
// the number of the cell's node in the node pool. A search asks about most
// cells several times, from each side and for the falls, and the answers
// cannot change while it runs.
//
// Each cell carries the number of the search that wrote it, so starting a
// search clears nothing: a cell of an older search reads as unknown. The
// cube is allocated on the first search and kept for the later ones.
class CellMemo {
public:
    // Cells from the centre to the cube's edge; a search with a distance
    // limit of 16 asks about nothing farther (its nodes lie within 16 of the
    // end, the tests reach one cell beyond them and four below).
    static constexpr int REACH = 20;
    static constexpr int UNKNOWN = 127;
    static constexpr int NOWHERE = 126; // the mover cannot get there
    static constexpr int NODE_SHIFT = 16;
    // Node numbers must stay below this.
    static constexpr int MAX_NODES = (1 << (32 - NODE_SHIFT)) - 1;

    // Forgets every answer and centres the cube on the cell; call it before
    // the first cell.
    void begin(int x, int y, int z);

    // The cell's word, or null outside the cube.
    uint32_t* cell(int x, int y, int z) {
        const unsigned dx = (unsigned)(x - x0), dy = (unsigned)(y - y0), dz = (unsigned)(z - z0);
        if (dx >= (unsigned)SIDE || dy >= (unsigned)SIDE || dz >= (unsigned)SIDE) return nullptr;
        uint32_t* c = &cells[((size_t)dx * SIDE + dy) * SIDE + dz];
        if (((*c >> SEARCH_SHIFT) & LAST_SEARCH) != search) *c = fresh;
        return c;
    }

    // The free-test answer (-4..2), or UNKNOWN.
    static int freeTest(const uint32_t* c) {
        const unsigned v = *c & FIELD;
        return v == FIELD ? UNKNOWN : (int)v + FREE_BIAS;
    }
    static void setFreeTest(uint32_t* c, int answer) { put(c, 0, (unsigned)(answer - FREE_BIAS)); }

    // Where a mover stepping into the cell stands, as the height change
    // (+1 up to -3 down), NOWHERE, or UNKNOWN; `jump` is 0 or 1.
    static int reach(const uint32_t* c, int jump) {
        const unsigned v = (*c >> reachShift(jump)) & FIELD;
        return v == FIELD ? UNKNOWN : v == NOWHERE_CODE ? NOWHERE : (int)v + REACH_BIAS;
    }
    static void setReach(uint32_t* c, int jump, int dy) {
        put(c, reachShift(jump), dy == NOWHERE ? NOWHERE_CODE : (unsigned)(dy - REACH_BIAS));
    }

    // The number of the cell's node in the pool, or -1 before it has one.
    static int node(const uint32_t* c) { return (int)(*c >> NODE_SHIFT) - 1; }
    static void setNode(uint32_t* c, int number) {
        *c = (*c & ((1u << NODE_SHIFT) - 1)) | ((uint32_t)(number + 1) << NODE_SHIFT);
    }

private:
    static constexpr int SIDE = 2 * REACH;
    // Three fields of three bits (all ones: unknown) under a seven-bit
    // search number, and above them the node number plus one (0: none yet).
    // Search 0 is never used, so a fresh cube knows nothing.
    static constexpr unsigned FIELD = 7;
    static constexpr int FIELD_BITS = 3;
    static constexpr int SEARCH_SHIFT = 3 * FIELD_BITS;
    static constexpr unsigned LAST_SEARCH = (1u << (NODE_SHIFT - SEARCH_SHIFT)) - 1;
    static constexpr int FREE_BIAS = -4;
    static constexpr int REACH_BIAS = -3;
    static constexpr unsigned NOWHERE_CODE = 5;

    static int reachShift(int jump) { return FIELD_BITS * (1 + jump); }
    static void put(uint32_t* c, int shift, unsigned v) {
        *c = (uint32_t)((*c & ~(FIELD << shift)) | (v << shift));
    }

    std::vector<uint32_t> cells;
    unsigned search = 0;
    uint32_t fresh = 0; // this search's number with every field unknown
    int x0 = 0, y0 = 0, z0 = 0;
};

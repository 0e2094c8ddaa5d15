#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What path searches have found out about the cells in a cube around their
// end node: the free test of the footprint with its corner there, where a
// mover trying to step there ends up (with and without the step up), and
// the number of the cell's node in the node pool. A search asks about most
// cells several times, from each side and for the falls, and the answers
// cannot change while it runs.
//
// The node numbers belong to one search. The answers are kept for the next
// search when it says they still hold (the same centre, a mover of the same
// kind, no tile written since): a crowd chasing one player asks about the
// same cells again and again.
//
// Each word carries the number of the search (the nodes) or of the run of
// searches (the answers) that wrote it, so starting a search clears
// nothing: a word of an older one reads as unknown. The cube is allocated
// on the first search and kept for the later ones.
class CellMemo {
public:
    // Cells from the centre to the cube's edge; a search with a distance
    // limit of 16 asks about nothing farther (its nodes lie within 16 of the
    // end, the tests reach one cell beyond them and four below).
    static constexpr int REACH = 20;
    static constexpr int SIDE = 2 * REACH;
    static constexpr int UNKNOWN = 127;
    static constexpr int NOWHERE = 126; // the mover cannot get there
    // Node numbers must stay below this.
    static constexpr int MAX_NODES = (1 << 16) - 1;

    // Everything a cell's answers depend on besides the tiles they read: the
    // mover's footprint and what it may do, and the level's count of tile
    // writes.
    struct Conditions {
        int sizeX, sizeY, sizeZ;
        bool passDoors, openDoors, avoidWater, inLava;
        const void* level;
        uint64_t tileWrites;
        bool operator==(const Conditions&) const = default;
    };

    struct Cell {
        uint32_t answers; // the run's number above three fields of three bits
        uint32_t node;    // the search's number above the node number plus one
    };

    // Starts a search around the cell: no node numbers, and no answers
    // unless `shared` is given and the previous search was made under the
    // same conditions around the same centre (null: answers for this search
    // alone). Call it before the first cell.
    void begin(int x, int y, int z, const Conditions* shared = nullptr);

    // The cell, or null outside the cube.
    Cell* cell(int x, int y, int z) {
        const unsigned dx = (unsigned)(x - x0), dy = (unsigned)(y - y0), dz = (unsigned)(z - z0);
        if (dx >= (unsigned)SIDE || dy >= (unsigned)SIDE || dz >= (unsigned)SIDE) return nullptr;
        Cell* c = &cells[((size_t)dx * SIDE + dy) * SIDE + dz];
        if (c->answers >> TAG_SHIFT != run) c->answers = freshAnswers;
        if (c->node >> TAG_SHIFT != search) c->node = freshNode;
        return c;
    }

    // The free-test answer (-4..2), or UNKNOWN.
    static int freeTest(const Cell* c) {
        const unsigned v = c->answers & FIELD;
        return v == FIELD ? UNKNOWN : (int)v + FREE_BIAS;
    }
    static void setFreeTest(Cell* c, int answer) { put(c, 0, (unsigned)(answer - FREE_BIAS)); }

    // Where a mover stepping into the cell stands, as the height change
    // (+1 up to -3 down), NOWHERE, or UNKNOWN; `jump` is 0 or 1.
    static int reach(const Cell* c, int jump) {
        const unsigned v = (c->answers >> reachShift(jump)) & FIELD;
        return v == FIELD ? UNKNOWN : v == NOWHERE_CODE ? NOWHERE : (int)v + REACH_BIAS;
    }
    static void setReach(Cell* c, int jump, int dy) {
        put(c, reachShift(jump), dy == NOWHERE ? NOWHERE_CODE : (unsigned)(dy - REACH_BIAS));
    }

    // The number of the cell's node in the pool, or -1 before it has one.
    static int node(const Cell* c) { return (int)(c->node & NODE_MASK) - 1; }
    static void setNode(Cell* c, int number) {
        c->node = (c->node & ~NODE_MASK) | (uint32_t)(number + 1);
    }

private:
    // Numbers run from 1; 0 is never used, so a fresh cube knows nothing.
    static constexpr int TAG_SHIFT = 16;
    static constexpr unsigned LAST_TAG = (1u << (32 - TAG_SHIFT)) - 1;
    static constexpr uint32_t NODE_MASK = (1u << TAG_SHIFT) - 1;
    static constexpr unsigned FIELD = 7;
    static constexpr int FIELD_BITS = 3;
    static constexpr uint32_t NO_ANSWERS = (1u << (3 * FIELD_BITS)) - 1;
    static constexpr int FREE_BIAS = -4;
    static constexpr int REACH_BIAS = -3;
    static constexpr unsigned NOWHERE_CODE = 5;

    static int reachShift(int jump) { return FIELD_BITS * (1 + jump); }
    static void put(Cell* c, int shift, unsigned v) {
        c->answers = (uint32_t)((c->answers & ~(FIELD << shift)) | (v << shift));
    }

    std::vector<Cell> cells;
    unsigned search = 0; // tags the node numbers
    unsigned run = 0;    // tags the answers
    uint32_t freshNode = 0;
    uint32_t freshAnswers = 0;
    bool sharing = false; // whether the answers held were made under `last`
    Conditions last{};
    int x0 = 0, y0 = 0, z0 = 0;
};

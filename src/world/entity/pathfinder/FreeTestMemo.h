#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The free-test answers of one path search, by footprint corner, in a cube
// of cells around the search's end node. A search asks about most cells
// several times (from each side, for the step up, for the fall), and the
// answer cannot change while it runs; the tiles are read once per cell.
//
// Each cell holds the answer together with the number of the search that
// stored it, so starting a search clears nothing: old answers simply stop
// matching. The cube is allocated once and kept between searches.
class FreeTestMemo {
public:
    // Cells from the centre to the cube's edge; a search with a distance
    // limit of 16 asks about nothing farther (its nodes lie within 16 of the
    // end, the tests reach one cell beyond them and four below).
    static constexpr int REACH = 20;

    FreeTestMemo();

    // Forgets every answer and centres the cube on the cell.
    void begin(int x, int y, int z);

    // The cell's slot, or null outside the cube.
    uint16_t* slot(int x, int y, int z) {
        const unsigned dx = (unsigned)(x - x0), dy = (unsigned)(y - y0), dz = (unsigned)(z - z0);
        if (dx >= (unsigned)SIDE || dy >= (unsigned)SIDE || dz >= (unsigned)SIDE) return nullptr;
        return &cells[((size_t)dx * SIDE + dy) * SIDE + dz];
    }
    // Whether the slot holds an answer of this search, and that answer.
    bool known(const uint16_t* s, int& answer) const {
        if ((*s >> ANSWER_BITS) != search) return false;
        answer = (int)(*s & ANSWER_MASK) + ANSWER_BIAS;
        return true;
    }
    void store(uint16_t* s, int answer) const {
        *s = (uint16_t)((unsigned)search << ANSWER_BITS | (unsigned)(answer - ANSWER_BIAS));
    }

private:
    static constexpr int SIDE = 2 * REACH;
    // Answers run from -4 to 2, kept as 0..6 in the low three bits; the
    // other thirteen bits number the search (0 is never used, so a fresh
    // cube holds no answer).
    static constexpr int ANSWER_BITS = 3;
    static constexpr unsigned ANSWER_MASK = (1u << ANSWER_BITS) - 1;
    static constexpr int ANSWER_BIAS = -4;
    static constexpr unsigned LAST_SEARCH = (1u << (16 - ANSWER_BITS)) - 1;

    std::vector<uint16_t> cells;
    unsigned search = 0;
    int x0 = 0, y0 = 0, z0 = 0;
};

#include "world/entity/pathfinder/CellMemo.h"

#include <algorithm>

void CellMemo::begin(int x, int y, int z) {
    // Made on the first search: most levels never look for a path.
    if (cells.empty()) cells.assign((size_t)SIDE * SIDE * SIDE, 0);
    if (search == LAST_SEARCH) {
        // The numbers run out every 127 searches: start over.
        std::fill(cells.begin(), cells.end(), 0);
        search = 0;
    }
    search++;
    fresh = (uint32_t)((search << SEARCH_SHIFT) | ((1u << SEARCH_SHIFT) - 1));
    x0 = x - REACH;
    y0 = y - REACH;
    z0 = z - REACH;
}

#include "world/entity/pathfinder/CellMemo.h"

#include <algorithm>

void CellMemo::begin(int x, int y, int z, const Conditions* shared) {
    // Made on the first search: most levels never look for a path.
    if (cells.empty()) cells.assign((size_t)SIDE * SIDE * SIDE, Cell{0, 0});
    const bool keep = shared != nullptr && sharing && *shared == last && x - REACH == x0 &&
                      y - REACH == y0 && z - REACH == z0;
    if (search == LAST_TAG || (!keep && run == LAST_TAG)) {
        // The numbers run out: start over.
        std::fill(cells.begin(), cells.end(), Cell{0, 0});
        search = 0;
        run = 0;
    }
    search++;
    if (!keep || run == 0) run++;
    sharing = shared != nullptr;
    if (sharing) last = *shared;
    freshNode = search << TAG_SHIFT;
    freshAnswers = run << TAG_SHIFT | NO_ANSWERS;
    x0 = x - REACH;
    y0 = y - REACH;
    z0 = z - REACH;
}

#include "world/entity/pathfinder/FreeTestMemo.h"

#include <algorithm>

FreeTestMemo::FreeTestMemo() : cells((size_t)SIDE * SIDE * SIDE, 0) {}

void FreeTestMemo::begin(int x, int y, int z) {
    if (search == LAST_SEARCH) {
        // The numbers run out every few thousand searches: start over.
        std::fill(cells.begin(), cells.end(), 0);
        search = 0;
    }
    search++;
    x0 = x - REACH;
    y0 = y - REACH;
    z0 = z - REACH;
}

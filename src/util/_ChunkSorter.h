#pragma once

#include "util/IntPair.h"

// Orders chunk columns nearest first to a centre column, by squared distance.
class _ChunkSorter {
public:
    _ChunkSorter(int centreX, int centreZ) : cx(centreX), cz(centreZ) {}

    // True when a is strictly nearer to the centre than b.
    bool operator()(const IntPair& a, const IntPair& b) const;

    int cx;
    int cz;
};

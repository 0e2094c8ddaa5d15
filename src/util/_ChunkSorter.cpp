/*
 * Compares two columns' squared offsets from the centre; equally distant ones rank as equivalent.
 */
#include "util/_ChunkSorter.h"

bool _ChunkSorter::operator()(const IntPair& a, const IntPair& b) const {
    const int adx = a.x - cx, adz = a.z - cz;
    const int bdx = b.x - cx, bdz = b.z - cz;
    return adx * adx + adz * adz < bdx * bdx + bdz * bdz;
}

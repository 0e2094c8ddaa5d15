/*
 * Puts invisible chunks ahead of visible ones, then compares squared distance, with the id
 * settling equal distances.
 */
#include "client/renderer/DirtyChunkSorter.h"

#include "client/renderer/RenderChunk.h"

bool DirtyChunkSorter::operator()(const RenderChunk* a, const RenderChunk* b) const {
    if (a->visible != b->visible) return b->visible;
    const float da = a->distanceToSqr(camera);
    const float db = b->distanceToSqr(camera);
    if (da != db) return da > db;
    return a->id > b->id;
}

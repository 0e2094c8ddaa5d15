/*
 * Cuts an ordered quad list into boxed slices and turns them, for each view, into the spans to
 * draw. build() walks the quads once, growing the last slice or starting a new one, and notes
 * which slices stand for joined faces. visibleSpans() walks the slices in that same order, so both
 * lists can be followed with a single cursor that never goes back.
 */
#include "client/renderer/OrderedSlices.h"

#include <algorithm>
#include <cstring>

void OrderedSlices::build(const uint8_t* vertices, int vertexCount, int stride,
                          const std::vector<SurfaceMerge::Joined>* joined) {
    clear();
    const unsigned quads = vertexCount > 0 ? static_cast<unsigned>(vertexCount) / 4 : 0;
    size_t nextJoin = 0;
    bool lastJoined = false; // the last slice is a joined face's
    unsigned joinEnd = 0;    // past the quads of the last joined face
    for (unsigned q = 0; q < quads; ++q) {
        const uint8_t* quad = vertices + static_cast<size_t>(q) * 4 * static_cast<size_t>(stride);
        float lo[3], hi[3];
        // The box starts as the first corner, a point, and the other three corners widen it. The
        // floats are copied out as the bytes need not be aligned.
        std::memcpy(lo, quad, sizeof lo);
        std::memcpy(hi, quad, sizeof hi);
        for (int corner = 1; corner < 4; ++corner) {
            float p[3];
            std::memcpy(p, quad + static_cast<size_t>(corner) * static_cast<size_t>(stride), sizeof p);
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], p[a]);
                hi[a] = std::max(hi[a], p[a]);
            }
        }
        FacingRuns::Slice* last = slices.empty() ? nullptr : &slices.back();
        const bool join = joined != nullptr && nextJoin < joined->size() && (*joined)[nextJoin].quad == q;
        // The rest of a joined face's quads go with it; other quads join
        // a slice of other quads while it stays within its bounds.
        if (last != nullptr && (q < joinEnd || (!join && !lastJoined))) {
            const float b[6] = {std::min(last->x0, lo[0]), std::min(last->y0, lo[1]), std::min(last->z0, lo[2]),
                                std::max(last->x1, hi[0]), std::max(last->y1, hi[1]), std::max(last->z1, hi[2])};
            // The rest of a joined face ignores both limits, as it may not be split. For other
            // quads, a slice from x 0 to 8 takes no quad that reaches x 9, and a slice of 16 quads
            // takes no more.
            if (q < joinEnd ||
                (last->quads < MOST_QUADS && b[3] - b[0] <= SIDE && b[4] - b[1] <= SIDE && b[5] - b[2] <= SIDE)) {
                last->x0 = b[0], last->y0 = b[1], last->z0 = b[2], last->x1 = b[3], last->y1 = b[4], last->z1 = b[5];
                ++last->quads;
                continue;
            }
        }
        lastJoined = join;
        if (join) {
            const SurfaceMerge::Joined& j = (*joined)[nextJoin++];
            joins.push_back({static_cast<unsigned>(slices.size()), {j.cellsFirst, j.cellsCount}});
            // A joined face of 3 quads starting at quad 10 gives 13, so quads 11 and 12 grow its
            // slice and 13 starts another. At least one quad is counted, the one that opened the
            // slice.
            joinEnd = q + std::max(1u, j.quads);
        }
        slices.push_back({q, 1, lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]});
    }
}

unsigned OrderedSlices::visibleSpans(const FacingRuns::SliceTest& test, std::vector<FacingRuns::Span>& out,
                                     std::vector<unsigned>& groupEnds, const FacingRuns::SliceTest* uncut) const {
    out.clear();
    groupEnds.clear();
    unsigned hidden = 0;
    bool lastClipped = false;
    size_t nextJoin = 0;
    for (size_t i = 0; i < slices.size(); ++i) {
        const FacingRuns::Slice& s = slices[i];
        const bool join = nextJoin < joins.size() && joins[nextJoin].slice == i;
        FacingRuns::Span span{s.first, s.quads};
        if (join) {
            if (uncut == nullptr || uncut->clipped(s)) span = joins[nextJoin].cells;
            // Moves on before the hidden test, or a hidden joined face would hold up the cursor
            // and later ones would never match their slice.
            ++nextJoin;
        }
        if (test.hidden(s)) {
            hidden += span.count;
            continue;
        }
        const bool clipped = test.clipped(s);
        // The group closes at the count of spans so far: spans found unclipped, unclipped, clipped
        // give the ends 2 and 3, the last one added after the loop.
        if (!out.empty() && clipped != lastClipped) groupEnds.push_back(static_cast<unsigned>(out.size()));
        // Spans merge only when they touch and share a clipped state: {0, 16} and {16, 8} become
        // {0, 24}. Cells lie elsewhere in the mesh, so they usually start a span of their own.
        if (!out.empty() && clipped == lastClipped && out.back().first + out.back().count == span.first) {
            out.back().count += span.count;
        } else {
            out.push_back(span);
        }
        lastClipped = clipped;
    }
    if (!out.empty()) groupEnds.push_back(static_cast<unsigned>(out.size()));
    return hidden;
}

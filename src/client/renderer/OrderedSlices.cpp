#include "client/renderer/OrderedSlices.h"

#include <algorithm>
#include <cstring>

void OrderedSlices::build(const uint8_t* vertices, int vertexCount, int stride) {
    slices.clear();
    const unsigned quads = vertexCount > 0 ? static_cast<unsigned>(vertexCount) / 4 : 0;
    for (unsigned q = 0; q < quads; ++q) {
        const uint8_t* quad = vertices + static_cast<size_t>(q) * 4 * static_cast<size_t>(stride);
        float lo[3], hi[3];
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
        if (!slices.empty()) {
            FacingRuns::Slice& s = slices.back();
            const float x0 = std::min(s.x0, lo[0]), y0 = std::min(s.y0, lo[1]), z0 = std::min(s.z0, lo[2]);
            const float x1 = std::max(s.x1, hi[0]), y1 = std::max(s.y1, hi[1]), z1 = std::max(s.z1, hi[2]);
            if (s.quads < MOST_QUADS && x1 - x0 <= SIDE && y1 - y0 <= SIDE && z1 - z0 <= SIDE) {
                s.x0 = x0, s.y0 = y0, s.z0 = z0, s.x1 = x1, s.y1 = y1, s.z1 = z1;
                ++s.quads;
                continue;
            }
        }
        slices.push_back({q, 1, lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]});
    }
}

unsigned OrderedSlices::visibleSpans(const FacingRuns::SliceTest& test, std::vector<FacingRuns::Span>& out,
                                     std::vector<unsigned>& groupEnds) const {
    out.clear();
    groupEnds.clear();
    unsigned hidden = 0;
    bool lastClipped = false;
    for (const FacingRuns::Slice& s : slices) {
        if (test.hidden(s)) {
            hidden += s.quads;
            continue;
        }
        const bool clipped = test.clipped(s);
        if (!out.empty() && clipped != lastClipped) groupEnds.push_back(static_cast<unsigned>(out.size()));
        if (!out.empty() && clipped == lastClipped && out.back().first + out.back().count == s.first) {
            out.back().count += s.quads;
        } else {
            out.push_back({s.first, s.quads});
        }
        lastClipped = clipped;
    }
    if (!out.empty()) groupEnds.push_back(static_cast<unsigned>(out.size()));
    return hidden;
}

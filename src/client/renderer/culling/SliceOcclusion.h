#pragma once

#include "client/renderer/FacingRuns.h"
#include "client/renderer/culling/OcclusionBuffer.h"

// The occlusion test of a frame applied to the planes of one mesh: a slice
// (in the mesh's own coordinates) is hidden when its box, moved by the
// mesh's place less the buffer's origin, lies behind the occluders drawn.
class SliceOcclusion : public FacingRuns::SliceTest {
public:
    SliceOcclusion(const OcclusionBuffer& buffer, float dx, float dy, float dz)
        : buffer(buffer), dx(dx), dy(dy), dz(dz) {}

    bool hidden(const FacingRuns::Slice& s) const override {
        return buffer.isHidden(s.x0 + dx, s.y0 + dy, s.z0 + dz, s.x1 + dx, s.y1 + dy, s.z1 + dz);
    }

private:
    const OcclusionBuffer& buffer;
    float dx, dy, dz;
};

#pragma once

#include "client/renderer/FacingRuns.h"
#include "client/renderer/culling/ClipVolume.h"
#include "client/renderer/culling/DepthPicture.h"
#include "client/renderer/culling/FrustumData.h"
#include "client/renderer/culling/OcclusionBuffer.h"

// The frame's view and occlusion test applied to the slices of one mesh: a
// slice (in the mesh's own coordinates) is hidden when its box, moved by the
// mesh's place less the view's origin, lies outside the view, behind the
// occluders drawn or behind the terrain's depth picture (each test may be
// left out).
class SliceCulling : public FacingRuns::SliceTest {
public:
    SliceCulling(const FrustumData* view, const OcclusionBuffer* buffer, float dx, float dy, float dz,
                 const ClipVolume* drawn = nullptr, const DepthPicture* depth = nullptr)
        : view(view), buffer(buffer), drawn(drawn), depth(depth), dx(dx), dy(dy), dz(dz) {}

    bool hidden(const FacingRuns::Slice& s) const override {
        const float x0 = s.x0 + dx, y0 = s.y0 + dy, z0 = s.z0 + dz, x1 = s.x1 + dx, y1 = s.y1 + dy, z1 = s.z1 + dz;
        if (view != nullptr && !view->cubeInFrustum(x0, y0, z0, x1, y1, z1)) return true;
        if (buffer != nullptr && buffer->isHidden(x0, y0, z0, x1, y1, z1)) return true;
        return depth != nullptr && depth->isHidden(x0, y0, z0, x1, y1, z1);
    }
    // Outside the volume the GL draws uncut, when one is given.
    bool clipped(const FacingRuns::Slice& s) const override {
        return drawn != nullptr && !drawn->contains(s.x0 + dx, s.y0 + dy, s.z0 + dz, s.x1 + dx, s.y1 + dy, s.z1 + dz);
    }

private:
    const FrustumData* view;
    const OcclusionBuffer* buffer;
    const ClipVolume* drawn;
    const DepthPicture* depth;
    float dx, dy, dz;
};

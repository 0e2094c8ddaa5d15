#pragma once

#include "client/renderer/culling/ClipVolume.h"
#include "client/renderer/culling/DepthPicture.h"
#include "client/renderer/culling/FrustumData.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "math/Vec3.h"

// What the last cull hands the drawing of chunk layers for its tests of
// planes of faces: the view in coordinates relative to origin, the volume the
// GL draws uncut through the guard band, and the occlusion picture when the
// cull filled one (in the same coordinates), and the GL's own depth picture
// of the terrain where a still view took one (the level renderer's).
struct SliceView {
    bool ready = false; // a cull with a view ran
    FrustumData view;
    ClipVolume uncut;
    Vec3 origin{0, 0, 0};
    const OcclusionBuffer* occlusion = nullptr;
    const DepthPicture* depth = nullptr;
};

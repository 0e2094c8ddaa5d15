#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/culling/DepthPicture.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "client/renderer/culling/SliceCulling.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {
namespace {

// A plane of faces is tested where its mesh stands: the slice's box in the
// mesh's own coordinates, moved by the mesh's place less the view's origin.
// Looking along -z from the origin, a wall 10 ahead; at depth d the view
// reaches about 1.25 d to each side. The depth picture holds terrain 12
// ahead across the whole window.
TEST(SliceCullingTest, ASliceIsLeftOutOutsideTheViewOrBehindTheOccludersOrTheDepthPictureAtItsMeshsPlace) {
    const ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, 256.0f, 0.0f);
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    OcclusionBuffer buffer;
    buffer.begin(f.clip);
    buffer.addOccluder(-5, -5, -11, 5, 5, -10);
    const float* p = m.projection;
    const auto terrain = static_cast<float>(((p[10] * -12.0f + p[14]) / 12.0f + 1.0f) * 0.5f);
    const std::vector<float> depths(854 * 480, terrain);
    DepthPicture picture;
    picture.take(depths.data(), {0, 0, 854, 480}, 0.0, 1.0, 24, f.clip);

    // A top face plane 4 × 4 wide, in the mesh's own coordinates.
    FacingRuns::Slice slice;
    slice.x0 = 0, slice.y0 = 2, slice.z0 = 0, slice.x1 = 4, slice.y1 = 2, slice.z1 = 4;
    struct Row {
        std::string name;
        bool view, occluders;
        float dx, dy, dz;
        bool hidden;
        bool depth = false;
    };
    const Row rows[] = {
        {"behind the wall", true, true, -2, -3, -34, true},
        {"behind the wall, the occluders not asked", true, false, -2, -3, -34, false},
        {"moved beside the wall, in view", true, true, 20, -3, -34, false},
        {"in front of the wall", true, true, -2, -3, -8, false},
        {"reaching past the eye", true, true, -2, -3, -2, false},
        {"behind the eye", true, true, -2, -3, 10, true},
        {"far beside the view", true, true, 200, -3, -34, true},
        {"far beside the view, the view not asked", false, true, 200, -3, -34, false},
        {"beside the wall, behind the depth picture", true, true, 20, -3, -34, true, true},
        {"in front of the depth picture", true, false, -2, -3, -11, false, true},
    };
    for (const Row& r : rows) {
        const SliceCulling test(r.view ? &f : nullptr, r.occluders ? &buffer : nullptr, r.dx, r.dy, r.dz, nullptr,
                                r.depth ? &picture : nullptr);
        EXPECT_EQ(test.hidden(slice), r.hidden) << r.name;
    }
}

} // namespace
} // namespace levelrender

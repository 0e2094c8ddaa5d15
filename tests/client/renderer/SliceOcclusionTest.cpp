#include <gtest/gtest.h>

#include <string>

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "client/renderer/culling/SliceOcclusion.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {
namespace {

// A plane of faces is tested where its mesh stands: the slice's box in the
// mesh's own coordinates, moved by the mesh's place less the buffer's
// origin. Looking along -z from the buffer's origin, a wall 10 ahead.
TEST(SliceOcclusionTest, ASliceIsTestedAtItsMeshsPlace) {
    const ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, 256.0f, 0.0f);
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    OcclusionBuffer buffer;
    buffer.begin(f.clip);
    buffer.addOccluder(-5, -5, -11, 5, 5, -10);

    // A top face plane 4 × 4 wide, in the mesh's own coordinates.
    FacingRuns::Slice slice;
    slice.x0 = 0, slice.y0 = 2, slice.z0 = 0, slice.x1 = 4, slice.y1 = 2, slice.z1 = 4;
    struct Row {
        std::string name;
        float dx, dy, dz;
        bool hidden;
    };
    const Row rows[] = {
        {"a mesh behind the wall", -2, -3, -34, true},
        {"the same mesh moved beside the wall", 20, -3, -34, false},
        {"the same mesh in front of the wall", -2, -3, -8, false},
        {"a mesh at the origin itself", 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        const SliceOcclusion test(buffer, r.dx, r.dy, r.dz);
        EXPECT_EQ(test.hidden(slice), r.hidden) << r.name;
    }
}

} // namespace
} // namespace levelrender

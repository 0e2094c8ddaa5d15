#pragma once

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {

// Looking along -z from the origin (turned by yaw), 90 degrees high and
// wide, near plane at 1 and far plane at 100: at depth d the view reaches d
// to each side.
inline Frustum squareView(float yaw = 0.0f) {
    const ViewMatrices m = ViewMatrices::perspective(90.0f, 1.0f, 1.0f, 100.0f, yaw);
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    return f;
}

} // namespace levelrender

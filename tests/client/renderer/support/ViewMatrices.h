#pragma once

#include <cmath>

namespace levelrender {

// Column-major matrices as the GL keeps them, for view set-ups in tests.
struct ViewMatrices {
    float projection[16] = {};
    float modelView[16] = {};

    // A perspective view from the origin, turned by yaw degrees about the
    // vertical axis (0 looks along -z, 90 along -x).
    static ViewMatrices perspective(float fovY, float aspect, float zNear, float zFar, float yaw = 0.0f) {
        ViewMatrices m;
        const float f = 1.0f / std::tan(fovY * 3.14159265f / 360.0f);
        m.projection[0] = f / aspect;
        m.projection[5] = f;
        m.projection[10] = (zFar + zNear) / (zNear - zFar);
        m.projection[11] = -1.0f;
        m.projection[14] = 2.0f * zFar * zNear / (zNear - zFar);
        const float r = -yaw * 3.14159265f / 180.0f;
        m.modelView[0] = std::cos(r);
        m.modelView[2] = -std::sin(r);
        m.modelView[5] = 1.0f;
        m.modelView[8] = std::sin(r);
        m.modelView[10] = std::cos(r);
        m.modelView[15] = 1.0f;
        return m;
    }

    static ViewMatrices identity() {
        ViewMatrices m;
        for (int i = 0; i < 4; ++i) m.projection[5 * i] = m.modelView[5 * i] = 1.0f;
        return m;
    }
};

} // namespace levelrender

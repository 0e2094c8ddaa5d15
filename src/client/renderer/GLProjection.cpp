/*
 * Derives the frustum from half the field of view: 90 degrees makes top equal zNear.
 */
#include "client/renderer/GLProjection.h"

#include <cmath>
#include <epoxy/gl.h>

void applyPerspective(float fovY, float aspect, float zNear, float zFar) {
    const double top = zNear * std::tan(fovY * 3.14159265358979 / 360.0);
    glFrustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}

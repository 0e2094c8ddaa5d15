/*
 * Shifts both corners by the camera offset, then leaves the answer to FrustumData::cubeInFrustum.
 */
#include "client/renderer/culling/FrustumCuller.h"

#include "math/AABB.h"

bool FrustumCuller::isVisible(const AABB& box) const {
    return data.cubeInFrustum(box.minX - xOff, box.minY - yOff, box.minZ - zOff, box.maxX - xOff,
                              box.maxY - yOff, box.maxZ - zOff);
}

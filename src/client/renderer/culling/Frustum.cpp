/*
 * Turns the projection and model-view matrices into the normalized clip planes that FrustumData's
 * box tests read. calculateFrustum fetches both from the GL and hands them to calculateFrom, which
 * copies them, multiplies them into clip, then derives and scales the planes.
 */
#include "client/renderer/culling/Frustum.h"

#include <cstdint>
#include <cstring>

#include <epoxy/gl.h>

Frustum Frustum::frustum;

void Frustum::calculateFrustum() {
    float p[16];
    float m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    calculateFrom(p, m);
}

void Frustum::calculateFrom(const float* projectionMatrix, const float* modelViewMatrix) {
    std::memcpy(projection, projectionMatrix, sizeof projection);
    std::memcpy(modelView, modelViewMatrix, sizeof modelView);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            clip[4 * r + c] = modelView[4 * r] * projection[c] + modelView[4 * r + 1] * projection[4 + c] +
                              modelView[4 * r + 2] * projection[8 + c] + modelView[4 * r + 3] * projection[12 + c];
        }
    }
    // Each plane is the w column plus or minus the x, y or z column.
    const int column[6] = {0, 0, 1, 1, 2, 2};
    const float sign[6] = {-1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f};
    for (int side = 0; side < 6; ++side) {
        for (int i = 0; i < 4; ++i) {
            // Clipping keeps -w < x < w, so the right plane (side 0) is w - x > 0 and the left w +
            // x > 0.
            planes[side][i] = clip[4 * i + 3] + sign[side] * clip[4 * i + column[side]];
        }
        normalizePlane(planes, side);
    }
}

void Frustum::normalizePlane(float (*planes)[16], int side) {
    float* p = planes[side];
    const float s = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
    uint32_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    // Halving the bits halves the exponent, and subtracting negates it: a first guess at
    // 1/sqrt(s), refined by one Newton step.
    bits = 0x5F3759DFu - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    y = y * (1.5f - 0.5f * s * y * y);
    // d is scaled too, so the plane stays put: (0, 0, 2, 6) becomes about (0, 0, 1, 3).
    for (int i = 0; i < 4; ++i) p[i] *= y;
}

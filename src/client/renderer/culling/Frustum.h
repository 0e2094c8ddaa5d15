#pragma once

#include "client/renderer/culling/FrustumData.h"

// Extracts the view volume's planes from the projection and model-view
// matrices. The program keeps one, Frustum::frustum, rewritten every frame.
class Frustum : public FrustumData {
public:
    static Frustum frustum;

    // Reads both matrices from the GL (context current) and fills the planes.
    void calculateFrustum();
    // The same from matrices given in GL's column-major order.
    void calculateFrom(const float* projectionMatrix, const float* modelViewMatrix);

    // Scales row side so that (a, b, c) has unit length, with a fast inverse
    // square root (relative error well under 1 %).
    static void normalizePlane(float (*planes)[16], int side);
};

/*
 * Multiplies and inverts 4 by 4 matrices and maps window coordinates back to object space.
 * Matrices are column-major, as OpenGL keeps them: the element at row r, column c is at index c *
 * 4 + r. glhUnProjectf combines the other routines, and the int results are 1 for success and 0
 * for failure.
 */
#include "util/GlMatrix.h"

#include <cmath>
#include <utility>

void initGlFuncs() {}

// Computes a * b, which applies b first to a column vector. result must not overlap a or b,
// because they are still read while it is filled.
void MultiplyMatrices4by4OpenGL_FLOAT(float* result, const float* a, const float* b) {
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
            result[col * 4 + row] = sum;
        }
    }
}

void MultiplyMatrixByVector4by4OpenGL_FLOAT(float* result, const float* m, const float* v) {
    for (int row = 0; row < 4; ++row) {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * v[k];
        result[row] = sum;
    }
}

// Gauss-Jordan elimination: the steps that turn the left half into the identity turn the right
// half into the inverse. m is copied first and out written last, so they may be the same array,
// and a failure leaves out untouched.
int glhInvertMatrixf2(const float* m, float* out) {
    // Rows of the augmented matrix [m | I], row-major for the elimination.
    float rows[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            rows[r][c] = m[c * 4 + r];
            rows[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            // Taking the largest remaining entry as pivot limits rounding error; if even that is
            // zero, the matrix has no inverse.
            if (std::fabs(rows[r][col]) > std::fabs(rows[pivot][col])) pivot = r;
        }
        if (rows[pivot][col] == 0.0f) return 0;
        if (pivot != col) std::swap(rows[pivot], rows[col]);
        const float scale = 1.0f / rows[col][col];
        for (int c = 0; c < 8; ++c) rows[col][c] *= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const float factor = rows[r][col];
            if (factor == 0.0f) continue;
            for (int c = 0; c < 8; ++c) rows[r][c] -= factor * rows[col][c];
        }
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out[c * 4 + r] = rows[r][c + 4];
    }
    return 1;
}

int glhUnProjectf(float winX, float winY, float winZ, const float* modelview,
                  const float* projection, const int* viewport, float* out) {
    float combined[16];
    float inverse[16];
    MultiplyMatrices4by4OpenGL_FLOAT(combined, projection, modelview);
    if (glhInvertMatrixf2(combined, inverse) == 0) return 0;
    // Maps the viewport and the 0 to 1 depth range to -1 to 1: winX 600 in a viewport starting at
    // 0 and 800 wide gives 0.5.
    const float ndc[4] = {
        (winX - static_cast<float>(viewport[0])) / static_cast<float>(viewport[2]) * 2.0f - 1.0f,
        (winY - static_cast<float>(viewport[1])) / static_cast<float>(viewport[3]) * 2.0f - 1.0f,
        winZ * 2.0f - 1.0f,
        1.0f,
    };
    float object[4];
    MultiplyMatrixByVector4by4OpenGL_FLOAT(object, inverse, ndc);
    // The inverse generally yields a w other than 1, so the division below is needed; with w at 0
    // there is no finite point.
    if (object[3] == 0.0f) return 0;
    out[0] = object[0] / object[3];
    out[1] = object[1] / object[3];
    out[2] = object[2] / object[3];
    return 1;
}

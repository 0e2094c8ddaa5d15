#pragma once

// 4 x 4 float matrices in column-major order, element [column * 4 + row], as
// the renderer keeps them. Plain float math: no GL call is made.

// Nothing to set up on this platform; called once when the GL context exists.
void initGlFuncs();

// result = a * b. result may not alias a or b.
void MultiplyMatrices4by4OpenGL_FLOAT(float* result, const float* a, const float* b);

// result = m * v for a 4-vector v. result may not alias v.
void MultiplyMatrixByVector4by4OpenGL_FLOAT(float* result, const float* m, const float* v);

// out = inverse of m by Gauss-Jordan elimination with partial pivoting.
// 1 on success; 0 (out unspecified) when a pivot is exactly 0.
int glhInvertMatrixf2(const float* m, float* out);

// Maps a window point back through projection * modelview; viewport is
// (x, y, width, height). 1 and out = (x, y, z) on success; 0 with out
// unchanged when the matrix is singular or the resulting w is 0.
int glhUnProjectf(float winX, float winY, float winZ, const float* modelview,
                  const float* projection, const int* viewport, float* out);

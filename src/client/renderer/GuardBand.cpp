/*
 * Widens the GL viewport about its centre and divides the projection's x and y rows by the same
 * factors, so the two changes cancel out on screen. The constructor saves the state before
 * touching it and the destructor loads it back, so a viewport, scissor box or projection set in
 * between is undone as well.
 */
#include "client/renderer/GuardBand.h"

#include <algorithm>

#include <epoxy/gl.h>

// Dividing the limit instead of multiplying the size keeps the test from overflowing. With a limit
// of 4096 an even 2048 gets 2, while an odd 2047 would need 3, exceeds 4096 / 3 = 1365 and gets 1.
int GuardBand::factorFor(int size, int largest) {
    const int factor = size % 2 == 0 ? LEAST : LEAST + 1;
    return size > 0 && size <= largest / factor ? factor : 1;
}

GuardBand::GuardBand() {
    glGetIntegerv(GL_VIEWPORT, viewport);
    int largest[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    const int fx = factorFor(viewport[2], largest[0]), fy = factorFor(viewport[3], largest[1]);
    if (fx == 1 && fy == 1) return;
    active = true;
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    int box[4] = {viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]};
    if (scissored) {
        box[0] = std::max(box[0], scissor[0]);
        box[1] = std::max(box[1], scissor[1]);
        box[2] = std::min(box[2], scissor[0] + scissor[2]);
        box[3] = std::min(box[3], scissor[1] + scissor[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    // A scissor box that misses the viewport would give negative extents, which glScissor rejects,
    // leaving the old box in force; a zero extent draws nothing.
    glScissor(box[0], box[1], std::max(0, box[2] - box[0]), std::max(0, box[3] - box[1]));
    // The window's pixels lie in the middle of the wider viewport.
    glViewport(viewport[0] - viewport[2] * (fx - 1) / 2, viewport[1] - viewport[3] * (fy - 1) / 2, viewport[2] * fx,
               viewport[3] * fy);
    float narrowed[16];
    for (int i = 0; i < 16; ++i) narrowed[i] = projection[i];
    // Column-major: the clip position's x and y are rows 0 and 1.
    for (int c = 0; c < 4; ++c) {
        narrowed[c * 4 + 0] /= static_cast<float>(fx);
        narrowed[c * 4 + 1] /= static_cast<float>(fy);
    }
    int mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(narrowed);
    glMatrixMode(static_cast<GLenum>(mode));
}

GuardBand::~GuardBand() {
    if (!active) return;
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
    int mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection);
    glMatrixMode(static_cast<GLenum>(mode));
}

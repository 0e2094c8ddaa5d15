/*
 * Reads the drawing area and the camera's matrices back from the current context and loads them
 * into another.
 */
#include "client/renderer/GLViewState.h"

#include <cstring>

#include <epoxy/gl.h>

void GLViewState::capture() {
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
}

void GLViewState::apply() const {
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Projection goes first, so that the matrix mode is left on the model-view matrix.
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(modelview);
}

// The matrices are compared byte for byte, so even a tiny rounding difference between two captures
// counts as a change.
bool GLViewState::operator==(const GLViewState& o) const {
    return std::memcmp(viewport, o.viewport, sizeof viewport) == 0 &&
           std::memcmp(scissorBox, o.scissorBox, sizeof scissorBox) == 0 && scissor == o.scissor &&
           std::memcmp(projection, o.projection, sizeof projection) == 0 &&
           std::memcmp(modelview, o.modelview, sizeof modelview) == 0;
}

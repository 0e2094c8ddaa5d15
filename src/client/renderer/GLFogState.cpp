/*
 * Reads the fog parameters from the current context and writes them to another; GL_FOG itself is
 * neither read nor set.
 */
#include "client/renderer/GLFogState.h"

#include <cstring>

#include <epoxy/gl.h>

void GLFogState::capture() {
    glGetIntegerv(GL_FOG_MODE, &mode);
    glGetFloatv(GL_FOG_DENSITY, &density);
    glGetFloatv(GL_FOG_START, &start);
    glGetFloatv(GL_FOG_END, &end);
    glGetFloatv(GL_FOG_COLOR, colour);
    glGetIntegerv(GL_FOG_HINT, &hint);
}

void GLFogState::apply() const {
    glFogi(GL_FOG_MODE, mode);
    glFogf(GL_FOG_DENSITY, density);
    glFogf(GL_FOG_START, start);
    glFogf(GL_FOG_END, end);
    glFogfv(GL_FOG_COLOR, colour);
    glHint(GL_FOG_HINT, static_cast<GLenum>(hint));
}

// Exact comparison, with no tolerance: a parameter set to another value since the capture makes
// the copies differ.
bool GLFogState::operator==(const GLFogState& o) const {
    return mode == o.mode && density == o.density && start == o.start && end == o.end &&
           std::memcmp(colour, o.colour, sizeof colour) == 0 && hint == o.hint;
}

/*
 * Saves both blend factors before replacing them, so nested scopes unwind correctly. Blending
 * itself is neither switched on nor off.
 */
#include "client/renderer/BlendFunctionState.h"

#include <epoxy/gl.h>

BlendFunctionState::BlendFunctionState(unsigned source, unsigned destination) {
    glGetIntegerv(GL_BLEND_SRC, &previousSource);
    glGetIntegerv(GL_BLEND_DST, &previousDestination);
    glBlendFunc(source, destination);
}

BlendFunctionState::~BlendFunctionState() {
    glBlendFunc(static_cast<GLenum>(previousSource), static_cast<GLenum>(previousDestination));
}

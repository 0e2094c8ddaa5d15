#include "client/renderer/GLStateCopy.h"

#include <epoxy/gl.h>

namespace {

void setEnabled(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void loadMatrix(GLenum mode, const float* matrix) {
    glMatrixMode(mode);
    glLoadMatrixf(matrix);
}

} // namespace

void GLStateCopy::capture() {
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_TEXTURE_MATRIX, textureMatrix);
    glGetIntegerv(GL_FOG_MODE, &fogMode);
    glGetFloatv(GL_FOG_DENSITY, &fogDensity);
    glGetFloatv(GL_FOG_START, &fogStart);
    glGetFloatv(GL_FOG_END, &fogEnd);
    glGetFloatv(GL_FOG_COLOR, fogColour);
    glGetIntegerv(GL_FOG_HINT, &fogHint);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &perspectiveHint);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &textureEnvMode);
    texturing = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
    depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetFloatv(GL_DEPTH_RANGE, depthRange);
    GLboolean mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    depthWrite = mask == GL_TRUE;
    cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetIntegerv(GL_FRONT_FACE, &frontFace);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
    glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
    glGetFloatv(GL_CURRENT_COLOR, colour);
}

void GLStateCopy::apply() const {
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    setEnabled(GL_SCISSOR_TEST, scissor);
    loadMatrix(GL_PROJECTION, projection);
    loadMatrix(GL_TEXTURE, textureMatrix);
    loadMatrix(GL_MODELVIEW, modelview);
    glFogi(GL_FOG_MODE, fogMode);
    glFogf(GL_FOG_DENSITY, fogDensity);
    glFogf(GL_FOG_START, fogStart);
    glFogf(GL_FOG_END, fogEnd);
    glFogfv(GL_FOG_COLOR, fogColour);
    glHint(GL_FOG_HINT, static_cast<GLenum>(fogHint));
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, static_cast<GLenum>(perspectiveHint));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvMode);
    setEnabled(GL_TEXTURE_2D, texturing);
    setEnabled(GL_DEPTH_TEST, depthTest);
    glDepthFunc(static_cast<GLenum>(depthFunc));
    glDepthRange(depthRange[0], depthRange[1]);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    setEnabled(GL_CULL_FACE, cullFace);
    glCullFace(static_cast<GLenum>(cullMode));
    glFrontFace(static_cast<GLenum>(frontFace));
    glAlphaFunc(static_cast<GLenum>(alphaFunc), alphaRef);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
}

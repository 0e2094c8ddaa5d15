/*
 * Carries fixed-function state from one context to another. capture asks the GL for each value, so
 * the source context must be current on the calling thread; apply writes to whichever context is
 * current then and changes no field, so one copy can be applied repeatedly. The texture travels by
 * name only, which is why the two contexts must share their objects.
 */
#include "client/renderer/GLStateCopy.h"

#include <epoxy/gl.h>

#include "client/renderer/GLCapability.h"

namespace {

void loadMatrix(GLenum mode, const float* matrix) {
    glMatrixMode(mode);
    glLoadMatrixf(matrix);
}

} // namespace

void GLStateCopy::capture() {
    view.capture();
    glGetFloatv(GL_TEXTURE_MATRIX, textureMatrix);
    fog.capture();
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
    // Loaded before the view, because view.apply ends with the model-view matrix current and
    // callers rely on that.
    loadMatrix(GL_TEXTURE, textureMatrix);
    view.apply();
    fog.apply();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, static_cast<GLenum>(perspectiveHint));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvMode);
    GLCapability::set(GL_TEXTURE_2D, texturing);
    GLCapability::set(GL_DEPTH_TEST, depthTest);
    glDepthFunc(static_cast<GLenum>(depthFunc));
    glDepthRange(depthRange[0], depthRange[1]);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    GLCapability::set(GL_CULL_FACE, cullFace);
    glCullFace(static_cast<GLenum>(cullMode));
    glFrontFace(static_cast<GLenum>(frontFace));
    glAlphaFunc(static_cast<GLenum>(alphaFunc), alphaRef);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    // Fixed values, not captured ones: fog and the alpha test get their parameters above but start
    // switched off, so a drawing that wants them turns them on itself.
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
}

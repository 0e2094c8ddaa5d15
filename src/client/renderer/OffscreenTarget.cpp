/*
 * Draws go to a pair of textures wrapped in a framebuffer that is built on demand. Each bind()
 * asks needsMaking() whether the size changed or nothing is there yet, and make() first destroys
 * the old objects. A refused size is remembered in failed, so later binds at that size return
 * false at once.
 */
#include "client/renderer/OffscreenTarget.h"

#include <epoxy/gl.h>

namespace {


// A texture read texel for texel: no filtering, no mipmaps.
GLuint makeTexture(GLint format, int width, int height, GLenum layout, GLenum type) {
    // The new texture is still bound on return; make() puts the earlier binding back after both
    // calls.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
    return name;
}

} // namespace

bool OffscreenTarget::bind(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    if (needsMaking(w, h)) failed = !make(w, h);
    if (failed) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

void OffscreenTarget::unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool OffscreenTarget::make(int w, int h) {
    destroy();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    colour = makeTexture(GL_RGBA8, w, h, GL_RGBA, GL_UNSIGNED_BYTE);
    depth = makeTexture(GL_DEPTH_COMPONENT32F, w, h, GL_DEPTH_COMPONENT, GL_FLOAT);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A refused size leaves nothing behind: the caller draws another way.
    if (!complete) destroy();
    // Recorded after a failure too, since destroy() has just zeroed them: the next bind at this
    // size then finds nothing to make and returns false, while another size, or a destroy(),
    // brings a new attempt.
    width = w;
    height = h;
    return complete;
}

void OffscreenTarget::destroy() {
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (colour != 0) glDeleteTextures(1, &colour);
    if (depth != 0) glDeleteTextures(1, &depth);
    framebuffer = colour = depth = 0;
    width = height = 0;
}

/*
 * Lays a picture held as a colour and a depth texture into the current framebuffer, each pixel
 * tested and written with the picture's own depth. ready loads the two programs at first use and
 * remembers a refusal; draw calls it, saves the GL state, draws one rectangle and puts the state
 * back. destroy drops the programs and the remembered refusal, so a later draw loads them anew.
 * All of it needs a current GL context.
 */
#include "client/renderer/DepthComposite.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

namespace {

// The corners come in clip space.
const char* const VERTEX = "!!ARBvp1.0\n"
                           "MOV result.position, vertex.position;\n"
                           "END\n";

// Texel for pixel: the window position scaled by the picture's size (local
// 0) lands inside the texel of that pixel, read without filtering; the far
// depth is the cleared picture.
const char* const FRAGMENT = "!!ARBfp1.0\n"
                             "PARAM scale = program.local[0];\n"
                             "PARAM one = {1.0, 1.0, 1.0, 1.0};\n"
                             "TEMP at, depth, far;\n"
                             "MUL at, fragment.position, scale;\n"
                             "TEX depth, at, texture[1], 2D;\n"
                             "SGE far, depth.x, one;\n"
                             "KIL -far;\n"
                             "TEX result.color, at, texture[0], 2D;\n"
                             "MOV result.depth.z, depth.x;\n"
                             "END\n";

// A program of the kind into the name; false when the GL refuses its text.
bool load(GLenum kind, GLuint name, const char* source) {
    glBindProgramARB(kind, name);
    glProgramStringARB(kind, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(std::strlen(source)), source);
    // The GL sets this position to -1 when it accepts the text and to the place of the error
    // otherwise.
    GLint errorAt = -1;
    glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &errorAt);
    glBindProgramARB(kind, 0);
    return errorAt == -1;
}

// Lets draw note the bound programs before it binds its own, and bind them again at the end.
GLint boundProgram(GLenum kind) {
    GLint name = 0;
    glGetProgramivARB(kind, GL_PROGRAM_BINDING_ARB, &name);
    return name;
}

} // namespace

bool DepthComposite::ready() {
    if (vertexProgram != 0) return true;
    if (failed) return false;
    // Set ahead of the attempt so that each early return below leaves it set; later calls then
    // give up at once instead of loading again every frame. Only full success clears it.
    failed = true;
    if (!epoxy_has_gl_extension("GL_ARB_vertex_program") || !epoxy_has_gl_extension("GL_ARB_fragment_program")) {
        return false;
    }
    // An error left by an earlier call must not fail these.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLuint made[2] = {0, 0};
    glGenProgramsARB(2, made);
    // When the vertex program is refused the fragment program is not tried, but both names were
    // generated, so both are deleted.
    if (!load(GL_VERTEX_PROGRAM_ARB, made[0], VERTEX) || !load(GL_FRAGMENT_PROGRAM_ARB, made[1], FRAGMENT) ||
        glGetError() != GL_NO_ERROR) {
        glDeleteProgramsARB(2, made);
        return false;
    }
    vertexProgram = made[0];
    fragmentProgram = made[1];
    failed = false;
    return true;
}

// Covers the whole current viewport: its corners come out at -1 and 1 in clip space.
void DepthComposite::draw(unsigned colourTexture, unsigned depthTexture) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    draw(colourTexture, depthTexture, viewport[0], viewport[1], viewport[2], viewport[3]);
}

// The rectangle is in window pixels, like the viewport. It only bounds what is covered: the lookup
// goes by window position, so the picture's lower left corner belongs to the window's and not to
// x, y.
void DepthComposite::draw(unsigned colourTexture, unsigned depthTexture, int x, int y, int w, int h) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport's size divides the corners below, so an empty one must end here, before any
    // state is pushed.
    if (!ready() || w <= 0 || h <= 0 || viewport[2] <= 0 || viewport[3] <= 0) return;
    // The fixed stages that still act beside a program: blending, the alpha
    // test and face culling stay off; the depth test is the one wanted.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    GLint arrayBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_FOG);
    // The test must be on for depths to be written at all. With GL_LEQUAL a pixel of the picture
    // wins where its depth equals the one already there.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    // Unit 0 is made active last because the size queries below read the texture bound to the
    // active unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    GLint pictureSize[2] = {0, 0};
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &pictureSize[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &pictureSize[1]);
    const GLint vertexBefore = boundProgram(GL_VERTEX_PROGRAM_ARB);
    const GLint fragmentBefore = boundProgram(GL_FRAGMENT_PROGRAM_ARB);
    glEnable(GL_VERTEX_PROGRAM_ARB);
    glEnable(GL_FRAGMENT_PROGRAM_ARB);
    glBindProgramARB(GL_VERTEX_PROGRAM_ARB, vertexProgram);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, fragmentProgram);
    // This one scale, from the colour texture's size, serves both lookups, so the depth texture
    // must be equally large. In a picture 800 wide, the pixel centre 400.5 becomes 0.500625, the
    // middle of texel 400.
    glProgramLocalParameter4fARB(GL_FRAGMENT_PROGRAM_ARB, 0, 1.0f / static_cast<float>(std::max(1, pictureSize[0])),
                                 1.0f / static_cast<float>(std::max(1, pictureSize[1])), 0.0f, 0.0f);

    // Only the corners are read: every other array stays off.
    const float x0 = 2.0f * static_cast<float>(x - viewport[0]) / static_cast<float>(viewport[2]) - 1.0f;
    // In a viewport 800 wide starting at 0, x 200 and w 400 give x0 = -0.5 and x1 = 0.5.
    const float x1 = 2.0f * static_cast<float>(x + w - viewport[0]) / static_cast<float>(viewport[2]) - 1.0f;
    const float y0 = 2.0f * static_cast<float>(y - viewport[1]) / static_cast<float>(viewport[3]) - 1.0f;
    const float y1 = 2.0f * static_cast<float>(y + h - viewport[1]) / static_cast<float>(viewport[3]) - 1.0f;
    const float corners[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    // The corners lie in client memory; with a buffer still bound, the GL would take their address
    // as an offset into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glBindProgramARB(GL_VERTEX_PROGRAM_ARB, static_cast<GLuint>(vertexBefore));
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, static_cast<GLuint>(fragmentBefore));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    glPopClientAttrib();
    glPopAttrib();
}

void DepthComposite::destroy() {
    if (vertexProgram != 0) {
        const GLuint made[2] = {vertexProgram, fragmentProgram};
        glDeleteProgramsARB(2, made);
    }
    vertexProgram = fragmentProgram = 0;
    // Cleared so that ready tries again, for instance under a new context.
    failed = false;
}

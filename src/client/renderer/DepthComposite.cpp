#include "client/renderer/DepthComposite.h"

#include <epoxy/gl.h>

namespace {

const char* const VERTEX = R"(#version 130
void main() { gl_Position = gl_Vertex; }
)";

// Texel for pixel; the far depth is the cleared picture.
const char* const FRAGMENT = R"(#version 130
uniform sampler2D colour;
uniform sampler2D depth;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float d = texelFetch(depth, at, 0).r;
    if (d >= 1.0) discard;
    gl_FragColor = texelFetch(colour, at, 0);
    gl_FragDepth = d;
}
)";

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    glDeleteShader(shader);
    return 0;
}

} // namespace

bool DepthComposite::ready() {
    if (program != 0) return true;
    if (failed) return false;
    failed = true;
    if (epoxy_glsl_version() < 130) return false;
    const GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, FRAGMENT);
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        if (fragment != 0) glDeleteShader(fragment);
        return false;
    }
    const GLuint made = glCreateProgram();
    glAttachShader(made, vertex);
    glAttachShader(made, fragment);
    glLinkProgram(made);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(made, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(made);
        return false;
    }
    program = made;
    colourSampler = glGetUniformLocation(program, "colour");
    depthSampler = glGetUniformLocation(program, "depth");
    failed = false;
    return true;
}

void DepthComposite::draw(unsigned colourTexture, unsigned depthTexture) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    draw(colourTexture, depthTexture, viewport[0], viewport[1], viewport[2], viewport[3]);
}

void DepthComposite::draw(unsigned colourTexture, unsigned depthTexture, int x, int y, int w, int h) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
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
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    glUseProgram(program);
    glUniform1i(colourSampler, 0);
    glUniform1i(depthSampler, 1);

    // Only the corners are read: every other array stays off.
    const float x0 = 2.0f * static_cast<float>(x - viewport[0]) / static_cast<float>(viewport[2]) - 1.0f;
    const float x1 = 2.0f * static_cast<float>(x + w - viewport[0]) / static_cast<float>(viewport[2]) - 1.0f;
    const float y0 = 2.0f * static_cast<float>(y - viewport[1]) / static_cast<float>(viewport[3]) - 1.0f;
    const float y1 = 2.0f * static_cast<float>(y + h - viewport[1]) / static_cast<float>(viewport[3]) - 1.0f;
    const float corners[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    glPopClientAttrib();
    glPopAttrib();
}

void DepthComposite::destroy() {
    if (program != 0) glDeleteProgram(program);
    program = 0;
    failed = false;
}

/*
 * Makes, binds and frees assembly fragment programs, one for each fog state. begin asks the GL
 * which fog is in force, builds that program if it has none yet, and passes in the picture's
 * rectangle and the joined-face threshold; end unbinds it. Fog must be set before begin, as a
 * later change does not switch programs. Every call needs the GL context current.
 */
#include "client/renderer/SurfaceProgram.h"

#include <cstring>
#include <string>

#include <epoxy/gl.h>

#include "client/renderer/SurfaceMerge.h"

namespace {

// at = u < first ? the coordinates : the picture's corner + the fraction
// within the cell times its size; then the fixed stages' modulation.
std::string source(int mode) {
    // Indexed by the numbers fogMode returns, so both must keep the same order.
    static const char* const FOG[] = {"", "OPTION ARB_fog_linear;\n", "OPTION ARB_fog_exp;\n",
                                      "OPTION ARB_fog_exp2;\n"};
    std::string text = "!!ARBfp1.0\n";
    text += FOG[mode];
    // CMP takes its first choice where at.x is negative. With first = 2, u = 0.4 gives -1.6 and
    // keeps its own coordinates; u = 5.25 gives 3.25 and takes the cell, whose u is the picture's
    // left edge plus 0.25 of its width.
    text += "PARAM picture = program.local[0];\n"
            "PARAM first = program.local[1];\n"
            "TEMP cell, at, texel;\n"
            "FRC cell, fragment.texcoord[0];\n"
            "MAD cell, cell, picture.zwzw, picture.xyxy;\n"
            "SUB at, fragment.texcoord[0], first;\n"
            "CMP at, at.x, fragment.texcoord[0], cell;\n"
            "TEX texel, at, texture[0], 2D;\n"
            "MUL result.color, texel, fragment.color;\n"
            "END\n";
    return text;
}

int fogMode() {
    if (!glIsEnabled(GL_FOG)) return 0;
    GLint mode = GL_EXP;
    glGetIntegerv(GL_FOG_MODE, &mode);
    return mode == GL_LINEAR ? 1 : mode == GL_EXP ? 2 : 3;
}

} // namespace

void SurfaceProgram::destroy() {
    for (int mode = 0; mode < MODES; ++mode) {
        if (programs[mode] != 0) glDeleteProgramsARB(1, &programs[mode]);
        programs[mode] = 0;
        // Clearing the refusals as well lets a new context be tried afresh.
        refused[mode] = false;
    }
}

bool SurfaceProgram::begin(const TextureUVCoordinateSet& still) {
    const int mode = fogMode();
    if (refused[mode]) return false;
    if (programs[mode] == 0) {
        // Marked refused beforehand, so each early return below leaves it so and later frames do
        // not try again; success clears it.
        refused[mode] = true;
        if (!epoxy_has_gl_extension("GL_ARB_fragment_program")) return false;
        // An error left by an earlier call must not fail this one.
        for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
        }
        GLuint name = 0;
        glGenProgramsARB(1, &name);
        const std::string text = source(mode);
        glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name);
        glProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(text.size()),
                           text.c_str());
        GLint errorAt = -1;
        glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &errorAt);
        glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, 0);
        if (errorAt != -1 || glGetError() != GL_NO_ERROR) {
            glDeleteProgramsARB(1, &name);
            return false;
        }
        programs[mode] = name;
        refused[mode] = false;
    }
    glEnable(GL_FRAGMENT_PROGRAM_ARB);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, programs[mode]);
    // Set on every begin, because local parameters belong to the program object and each fog mode
    // has its own.
    glProgramLocalParameter4fARB(GL_FRAGMENT_PROGRAM_ARB, 0, still.u0, still.v0, still.u1 - still.u0,
                                 still.v1 - still.v0);
    const float first = SurfaceMerge::FIRST_CELL;
    glProgramLocalParameter4fARB(GL_FRAGMENT_PROGRAM_ARB, 1, first, first, first, first);
    return true;
}

void SurfaceProgram::end() {
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, 0);
    glDisable(GL_FRAGMENT_PROGRAM_ARB);
}

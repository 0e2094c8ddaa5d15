#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/GLProjection.h"
#include "client/renderer/GuardBand.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"

namespace {

// Smooth-shaded triangles that cross every edge of the window, the near
// plane and each other, seen in perspective.
void drawCrossingScene() {
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glBegin(GL_TRIANGLES);
    // Past the left and bottom edges.
    glColor3f(1, 0, 0), glVertex3f(-30, -20, -10);
    glColor3f(0, 1, 0), glVertex3f(3, -1, -12);
    glColor3f(0, 0, 1), glVertex3f(-2, 6, -8);
    // Past the right and top edges, tilted in depth.
    glColor3f(1, 1, 0), glVertex3f(20, 30, -40);
    glColor3f(0, 1, 1), glVertex3f(-4, 2, -9);
    glColor3f(1, 0, 1), glVertex3f(25, -3, -15);
    // Through the near plane, from beside the eye to far ahead.
    glColor3f(1, 1, 1), glVertex3f(-1, -2, 2);
    glColor3f(0.5f, 0, 0), glVertex3f(4, -2, -60);
    glColor3f(0, 0.5f, 0), glVertex3f(-6, -2, -60);
    // Wholly inside.
    glColor3f(0.2f, 0.9f, 0.4f), glVertex3f(-1, 0, -20);
    glColor3f(0.9f, 0.2f, 0.4f), glVertex3f(1, 0, -20);
    glColor3f(0.4f, 0.2f, 0.9f), glVertex3f(0, 1.5f, -20);
    glEnd();
    glDisable(GL_DEPTH_TEST);
}

void setUpView(const int viewport[4]) {
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    applyPerspective(70.0f, static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]), 0.05f, 50.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The scene drawn through the guard band lands on the pixels the window's
// own clipping gives, for even and odd sizes, in a viewport smaller than the
// window as well (nothing is drawn outside it, also within a scissor box),
// and the viewport, the projection, the scissor test and the matrix mode are
// back as they were afterwards.
TEST(GuardBandDrawTest, TheSceneThroughTheGuardBandIsTheWindowsOwnAndTheViewIsRestored) {
    struct Case {
        std::string name;
        int width, height;
        int viewport[4]; // all of the window when empty
        int scissor[4];  // no scissor test when empty
    };
    const Case cases[] = {
        {"even", 854, 480, {}, {}},
        {"odd", 853, 481, {}, {}},
        {"odd wide, even tall", 301, 200, {}, {}},
        {"small", 64, 36, {}, {}},
        {"a viewport inside the window", 854, 480, {200, 100, 300, 200}, {}},
        {"a viewport at the window's corner", 854, 480, {0, 0, 427, 241}, {}},
        {"a viewport in a scissor box", 854, 480, {200, 100, 300, 200}, {100, 150, 250, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLContext gl;
        ASSERT_TRUE(gl.open(c.width, c.height)) << "no GL context (run under xvfb-run)";
        const int whole[4] = {0, 0, c.width, c.height};
        const int* viewport = c.viewport[2] > 0 ? c.viewport : whole;
        setUpView(viewport);
        if (c.scissor[2] > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(c.scissor[0], c.scissor[1], c.scissor[2], c.scissor[3]);
        }
        drawCrossingScene();
        const std::vector<unsigned char> own = gl.readPixels(0, 0, c.width, c.height);

        GLint viewportBefore[4], scissorBefore[4];
        GLfloat projectionBefore[16];
        glGetIntegerv(GL_VIEWPORT, viewportBefore);
        glGetIntegerv(GL_SCISSOR_BOX, scissorBefore);
        glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);
        {
            const GuardBand band;
            GLint wide[4];
            glGetIntegerv(GL_VIEWPORT, wide);
            EXPECT_GE(wide[2], 2 * viewport[2]);
            EXPECT_GE(wide[3], 2 * viewport[3]);
            drawCrossingScene();
        }
        const std::vector<unsigned char> banded = gl.readPixels(0, 0, c.width, c.height);
        GLint viewportAfter[4], scissorAfter[4];
        GLfloat projectionAfter[16];
        GLint mode = 0;
        glGetIntegerv(GL_VIEWPORT, viewportAfter);
        glGetIntegerv(GL_SCISSOR_BOX, scissorAfter);
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, c.scissor[2] > 0);
        EXPECT_TRUE(std::equal(scissorBefore, scissorBefore + 4, scissorAfter));
        glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_TRUE(std::equal(viewportBefore, viewportBefore + 4, viewportAfter));
        EXPECT_TRUE(std::equal(projectionBefore, projectionBefore + 16, projectionAfter));
        EXPECT_EQ(mode, GL_MODELVIEW);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // Faces the window would have cut come out whole, where the window's
        // own clipping puts new corners on its edges: a colour inside them
        // may round the other way, and a pixel right on one of their edges
        // go to the other side. A moved or spilled picture would differ
        // along most of its edges.
        const PixelDifference diff = PixelDifference::between(own, banded);
        size_t coloured = 0;
        for (size_t i = 0; i < own.size(); i += 4) coloured += own[i] != 26 || own[i + 1] != 51 ? 1 : 0;
        EXPECT_GT(coloured, own.size() / 4 / 40) << "the scene covers a good part of what is drawn";
        EXPECT_LE(diff.pixels, static_cast<size_t>(c.width + c.height) / 10)
            << "pixels differ, by up to " << diff.largest;
        std::printf("%s: %zu pixels differ, by up to %d\n", c.name.c_str(), diff.pixels, diff.largest);
        gl.keepScreenshot("guard-band-" + c.name + ".png");
        gl.close();
    }
}

} // namespace

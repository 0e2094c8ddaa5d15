#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "window/support/GLContext.h"

namespace {

using GLContextSuite = GLContextTest;

// The fixture itself: a cleared colour reads back where it was drawn, the
// right way up, and a scissored clear lands only in its rectangle.
TEST_F(GLContextSuite, ClearedColoursReadBackWhereTheyWereDrawn) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, gl.height - 10, 20, 10); // the top left corner
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(gl.pixelFromTop(5, 5), 0xFF0000FFu);
    EXPECT_EQ(gl.pixelFromTop(25, 5), 0x0000FFFFu);
    EXPECT_EQ(gl.pixelFromTop(5, 15), 0x0000FFFFu);
    EXPECT_EQ(gl.pixelFromTop(gl.width - 1, gl.height - 1), 0x0000FFFFu);
}

} // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/ShadowStateCopy.h"
#include "window/support/GLContext.h"

namespace {

// Each case changes one piece of the state the shadows read: a copy taken
// before differs from one taken after (but for the current colour where the
// alpha test is off, which the untextured, unlit volumes never show but by
// its alpha), and applying the copy taken before brings back what it read.
TEST(ShadowStateCopyTest, EachPieceTheShadowsReadIsCopiedAndCompared) {
    GLContext gl;
    ASSERT_TRUE(gl.open(64, 64)) << "no GL context (run under xvfb-run)";
    struct Case {
        std::string name;
        std::function<void()> change;
        bool differs;
        bool alphaTest = false; // on from the start
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"viewport", [] { glViewport(1, 2, 30, 40); }, true},
        {"scissor test", [] { glEnable(GL_SCISSOR_TEST); }, true},
        {"projection", [] { glMatrixMode(GL_PROJECTION); glTranslatef(0.5f, 0.0f, 0.0f); glMatrixMode(GL_MODELVIEW); }, true},
        {"model-view", [] { glRotatef(10.0f, 0.0f, 1.0f, 0.0f); }, true},
        {"depth function", [] { glDepthFunc(GL_EQUAL); }, true},
        {"depth range", [] { glDepthRange(0.0, 0.7); }, true},
        {"front face", [] { glFrontFace(GL_CW); }, true},
        {"polygon offset", [] { glPolygonOffset(-3.0f, -3.0f); }, true},
        {"alpha reference", [] { glAlphaFunc(GL_GREATER, 0.5f); }, true},
        {"fog on", [] { glEnable(GL_FOG); }, true},
        {"fog end", [] { glFogf(GL_FOG_END, 12.0f); }, true},
        {"blend factors", [] { glBlendFunc(GL_ONE, GL_ONE); }, true},
        {"lighting", [] { glEnable(GL_LIGHTING); }, true},
        {"colour, alpha test off", [] { glColor4f(0.2f, 0.3f, 0.4f, 0.5f); }, false},
        {"alpha test on", [] { glEnable(GL_ALPHA_TEST); }, true},
        {"colour's alpha, with the alpha test", [] { glColor4f(1.0f, 1.0f, 1.0f, 0.05f); }, true, true},
        {"only the colour's red, with the alpha test", [] { glColor4f(0.5f, 1.0f, 1.0f, 1.0f); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known state to start from.
        glViewport(0, 0, 64, 64);
        glDisable(GL_SCISSOR_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDepthFunc(GL_LEQUAL);
        glDepthRange(0.0, 1.0);
        glFrontFace(GL_CCW);
        glPolygonOffset(-1.0f, -1.0f);
        glAlphaFunc(GL_GREATER, 0.1f);
        if (c.alphaTest) glEnable(GL_ALPHA_TEST);
        else glDisable(GL_ALPHA_TEST);
        glDisable(GL_FOG);
        glFogf(GL_FOG_END, 64.0f);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_LIGHTING);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        ShadowStateCopy before;
        before.capture();
        EXPECT_TRUE(before.portable());
        c.change();
        ShadowStateCopy after;
        after.capture();
        EXPECT_EQ(!(after == before), c.differs);
        EXPECT_EQ(after.portable(), c.name != "lighting");
        before.apply();
        ShadowStateCopy again;
        again.capture();
        EXPECT_TRUE(again == before) << "applied, it reads back as it was";
    }
    gl.close();
}

} // namespace

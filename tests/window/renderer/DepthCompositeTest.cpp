/*
 * Draws a picture partly in a second GL context on a worker thread, merges it by depth into the
 * frame of the window's context, and compares colours and depths with the same picture drawn
 * wholly in one context. The fixture's helper fills a shared target and waits for the worker, and
 * only then are the target's two textures given to the composite. The other tests check that the
 * composite leaves the caller's GL state as it was, and that the target follows its size and can
 * be made again after being destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/DepthComposite.h"
#include "client/renderer/GLWorker.h"
#include "client/renderer/OffscreenTarget.h"
#include "platform/SdlSharedGLContext.h"
#include "window/support/GLContext.h"

namespace {

constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;
// Divides WIDTH evenly, 200 / 5 = 40 pixels, so band edges fall between pixels.
constexpr int BANDS = 5;

// A rectangle of the window (x in bands, the full height) at a depth that
// slopes across it from z0 to z1 (clip-space z), in one colour.
void band(int first, int last, float z0, float z1, float r, float g, float b) {
    // last is inclusive, hence the + 1 below: band(1, 1, ...) runs from -1 + 2 * 1 / 5 = -0.6 to
    // -1 + 2 * 2 / 5 = -0.2.
    const float x0 = -1.0f + 2.0f * static_cast<float>(first) / BANDS;
    const float x1 = -1.0f + 2.0f * static_cast<float>(last + 1) / BANDS;
    glColor4f(r, g, b, 1.0f);
    glBegin(GL_QUADS);
    glVertex3f(x0, -1.0f, z0);
    glVertex3f(x1, -1.0f, z1);
    glVertex3f(x1, 1.0f, z1);
    glVertex3f(x0, 1.0f, z0);
    glEnd();
}

// GL state belongs to one context, so both the window's and the worker's need this. Identity
// matrices let band() give clip-space coordinates directly, and the depth mask must be on for
// glClear to reset the depths.
void plainState() {
    glViewport(0, 0, WIDTH, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

// Depths come back scaled to the full 32-bit range, so they can be compared as exact integers.
// Four-byte values leave no padding between rows.
std::vector<uint32_t> readDepths() {
    std::vector<uint32_t> depths(static_cast<size_t>(WIDTH) * HEIGHT);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depths.data());
    return depths;
}

class DepthCompositeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)"; }
    // The composite lets go of its GL objects while the context is still open.
    void TearDown() override {
        composite.destroy();
        gl.close();
    }

    // Draws the picture into the target on a thread of its own with a
    // second context.
    void drawElsewhere(const std::function<void()>& picture) {
        GLWorker worker;
        // The shared context is created on this thread, where the context it shares with is
        // current.
        ASSERT_TRUE(worker.start(SdlSharedGLContext::createForCurrent()));
        bool made = false;
        // The job captures locals by reference, so wait() has to come before made is read and
        // before this function returns.
        worker.post([&] {
            made = target.bind(WIDTH, HEIGHT);
            if (!made) return;
            plainState();
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            picture();
            OffscreenTarget::unbind();
            // The drawing must be complete before the other context samples the textures.
            glFinish();
        });
        worker.wait();
        // The worker and its context go; the textures stay for this context,
        // which shares them.
        ASSERT_TRUE(made);
    }

    GLContext gl;
    OffscreenTarget target;
    DepthComposite composite;
};

// Five bands across the window: 0 nothing here, 1 nearer there, 2 farther
// there, 3 nothing there, 4 the very same faces here and there. Laid in from
// the other context, the picture must give the colours and depths of all of
// it drawn here, bit for bit, the depths sloping through many values.
void here() {
    // One green face across four bands: its depth rises by 0.075 a band, from -0.1 at the left of
    // band 1 to 0.2 at the right of band 4.
    band(1, 4, -0.1f, 0.2f, 0.0f, 1.0f, 0.0f);
}

void there() {
    // In band 1 red lies at -0.4 to -0.2, in front of green at -0.1 to -0.025.
    band(0, 1, -0.6f, -0.2f, 1.0f, 0.0f, 0.0f);
    band(2, 2, 0.5f, 0.6f, 1.0f, 1.0f, 0.0f);
    // Magenta covers its whole slope within this band, while green here runs from 0.125 to 0.2, so
    // magenta is in front until the two meet at the right edge.
    band(4, 4, -0.1f, 0.2f, 1.0f, 0.0f, 1.0f);
}

TEST_F(DepthCompositeTest, APictureFromAnotherContextLandsAsIfDrawnHere) {
    ASSERT_TRUE(composite.ready());
    auto start = [] {
        plainState();
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        here();
    };
    // The reference: both halves drawn in this context, with the same start as the composited run.
    start();
    there();
    const std::vector<unsigned char> allHereColours = gl.readPixels(0, 0, WIDTH, HEIGHT);
    const std::vector<uint32_t> allHereDepths = readDepths();

    start();
    drawElsewhere(there);
    composite.draw(target.getColourTexture(), target.getDepthTexture());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gl.keepScreenshot("depth-composite.png");
    const std::vector<unsigned char> colours = gl.readPixels(0, 0, WIDTH, HEIGHT);
    const std::vector<uint32_t> depths = readDepths();

    // Colours are counted by channel, four bytes to a pixel, so one wrong pixel can add up to
    // four.
    size_t wrongColours = 0, wrongDepths = 0;
    for (size_t i = 0; i < depths.size(); ++i) {
        wrongDepths += depths[i] != allHereDepths[i] ? 1 : 0;
        for (size_t c = 0; c < 4; ++c) wrongColours += colours[4 * i + c] != allHereColours[4 * i + c] ? 1 : 0;
    }
    EXPECT_EQ(wrongColours, 0u);
    EXPECT_EQ(wrongDepths, 0u);
    // What each band shows, away from its edges.
    const unsigned red = 0xff0000ffu, green = 0x00ff00ffu, magenta = 0xff00ffffu;
    const unsigned shown[BANDS] = {red, red, green, green, magenta};
    // Samples the middle column of each band: 20, 60, 100, 140 and 180.
    const int bandWidth = WIDTH / BANDS;
    for (int b = 0; b < BANDS; ++b) EXPECT_EQ(gl.pixelFromTop(b * bandWidth + bandWidth / 2, 50), shown[b]) << b;
}

TEST_F(DepthCompositeTest, TheStateAroundItIsKept) {
    ASSERT_TRUE(composite.ready());
    GLuint textures[2] = {0, 0}, buffer = 0;
    glGenTextures(2, textures);
    glGenBuffers(1, &buffer);
    // Texture bindings are kept per unit. Unit 0 is set last so that it is the active one when the
    // composite runs.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_FOG);
    // With depth writes off and a strict test, the composite has to change both to lay its depths
    // in, then put them back.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    // A fragment program of the caller's stays bound (and off).
    GLuint callers = 0;
    glGenProgramsARB(1, &callers);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, callers);
    drawElsewhere([] { band(0, 4, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f); });
    composite.draw(target.getColourTexture(), target.getDepthTexture());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    auto integer = [](GLenum name) {
        GLint v = 0;
        glGetIntegerv(name, &v);
        return v;
    };
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_PROGRAM_ARB));
    EXPECT_FALSE(glIsEnabled(GL_FRAGMENT_PROGRAM_ARB));
    // Both start at values the checks reject, so a query that wrote nothing would fail.
    GLint fragmentProgram = 0, vertexProgram = -1;
    glGetProgramivARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_BINDING_ARB, &fragmentProgram);
    glGetProgramivARB(GL_VERTEX_PROGRAM_ARB, GL_PROGRAM_BINDING_ARB, &vertexProgram);
    EXPECT_EQ(fragmentProgram, static_cast<GLint>(callers));
    EXPECT_EQ(vertexProgram, 0);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, 0);
    glDeleteProgramsARB(1, &callers);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(textures[0]));
    // Reading unit 1's binding means making it active, so the active unit is checked before this.
    glActiveTexture(GL_TEXTURE1);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(textures[1]));
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(integer(GL_ARRAY_BUFFER_BINDING), static_cast<GLint>(buffer));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    for (GLenum on : {GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE, GL_FOG}) EXPECT_TRUE(glIsEnabled(on)) << on;
    EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_LESS);
    GLboolean mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_FALSE);
    glDisableClientState(GL_COLOR_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(2, textures);
}

TEST_F(DepthCompositeTest, TheTargetIsMadeAgainForANewSizeAndRefusesNone) {
    // Leaves no texture bound on the active unit.
    auto width = [](GLuint texture) {
        GLint w = 0;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glBindTexture(GL_TEXTURE_2D, 0);
        return w;
    };
    OffscreenTarget own;
    EXPECT_FALSE(own.bind(0, 10));
    EXPECT_FALSE(own.bind(10, -1));
    ASSERT_TRUE(own.bind(64, 32));
    // A successful bind leaves the target's framebuffer bound, so this status and the depth bits
    // below describe the target, not the window.
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(depthBits, 32) << "the rasteriser's own float depths";
    OffscreenTarget::unbind();
    EXPECT_EQ(width(own.getColourTexture()), 64);
    // Bound at a new size with no destroy() between; both textures must take the new width.
    ASSERT_TRUE(own.bind(96, 40));
    OffscreenTarget::unbind();
    EXPECT_EQ(width(own.getColourTexture()), 96);
    EXPECT_EQ(width(own.getDepthTexture()), 96);
    EXPECT_EQ(own.getHeight(), 40);
    own.destroy();
    EXPECT_EQ(own.getColourTexture(), 0u);
    EXPECT_EQ(own.getDepthTexture(), 0u);
    // Once destroyed it is made again on the next bind.
    ASSERT_TRUE(own.bind(96, 40));
    OffscreenTarget::unbind();
    EXPECT_NE(own.getColourTexture(), 0u);
    // Destroyed by hand while the context is open, since TearDown knows only the fixture's own
    // members.
    own.destroy();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace

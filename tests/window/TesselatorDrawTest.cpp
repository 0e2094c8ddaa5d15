#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "client/renderer/Tesselator.h"
#include "window/support/PixelDrawTest.h"

namespace {

using TesselatorDraw = PixelDrawTest;

// One axis-aligned rectangle in window pixels as a quad.
void rectangle(Tesselator& t, float x0, float y0, float x1, float y1) {
    t.vertex(x0, y0, 0);
    t.vertex(x0, y1, 0);
    t.vertex(x1, y1, 0);
    t.vertex(x1, y0, 0);
}

TEST_F(TesselatorDraw, QuadsDrawnFromClientMemoryLandWithTheirColours) {
    Tesselator t;
    t.begin(8);
    t.color(255, 0, 0);
    rectangle(t, 10, 10, 50, 50);
    t.color(0, 255, 0);
    rectangle(t, 100, 10, 140, 50);
    t.draw(true);
    EXPECT_EQ(gl.pixelFromTop(30, 30), RED);
    EXPECT_EQ(gl.pixelFromTop(120, 30), GREEN);
    EXPECT_EQ(gl.pixelFromTop(75, 30), CLEAR);
    EXPECT_EQ(gl.pixelFromTop(30, 60), CLEAR);
    // The colour array it enabled is off again; the bytes stay for the caller.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_EQ(t.getVertexCount(), 8);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TesselatorDraw, ArraysTheCallerEnabledStayEnabled) {
    Tesselator t;
    glEnableClientState(GL_COLOR_ARRAY);
    t.begin(4);
    t.color(0, 255, 0);
    rectangle(t, 10, 10, 50, 50);
    t.draw(true);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_EQ(gl.pixelFromTop(30, 30), GREEN);
    glDisableClientState(GL_COLOR_ARRAY);
}

TEST_F(TesselatorDraw, DrawWithoutArraysSetsThePointersAndEnablesNothing) {
    Tesselator t;
    t.begin(4);
    t.tex(0, 0);
    t.color(255, 0, 0);
    rectangle(t, 10, 10, 50, 50);
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    t.draw(false);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    void* colours = nullptr;
    void* uvs = nullptr;
    glGetPointerv(GL_COLOR_ARRAY_POINTER, &colours);
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &uvs);
    EXPECT_EQ(colours, t.getVertexBytes().data() + 20);
    EXPECT_EQ(uvs, t.getVertexBytes().data() + 12);
    // Without the colour array the current GL colour fills the quad.
    EXPECT_EQ(gl.pixelFromTop(30, 30), GREEN);
}

TEST_F(TesselatorDraw, AnOverrideBatchDrawsEveryWrappedRectangleAtOnce) {
    Tesselator t;
    t.beginOverride();
    t.colorABGR(int(0xFF0000FF));
    for (int i = 0; i < 3; ++i) {
        t.begin(4);
        rectangle(t, 10.0f + 60 * i, 10, 50.0f + 60 * i, 50);
        t.draw(true);
        EXPECT_EQ(gl.pixelFromTop(30 + 60 * i, 30), CLEAR) << "drawn before the override ended";
    }
    t.endOverrideAndDraw();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gl.pixelFromTop(30 + 60 * i, 30), RED) << i;
    EXPECT_FALSE(t.isTesselating());
    EXPECT_FALSE(t.isVoided());
}

// The last quad of a batch past 65,536 vertices must draw where it was put,
// not over the first quad as 16-bit vertex numbers would have it.
TEST_F(TesselatorDraw, ABatchPast65536VerticesDrawsItsLastQuad) {
    Tesselator t;
    t.begin(65540);
    t.color(0, 255, 0);
    rectangle(t, 10, 10, 50, 50);
    for (int i = 1; i < 16384; ++i) rectangle(t, -20, -20, -10, -10); // off screen
    t.color(255, 0, 0);
    rectangle(t, 200, 200, 240, 240);
    ASSERT_EQ(t.getVertexCount(), 65540);
    t.draw(true);
    EXPECT_EQ(gl.pixelFromTop(220, 220), RED);
    EXPECT_EQ(gl.pixelFromTop(30, 30), GREEN);
}

} // namespace

/*
 * Draws flame particles through the engine into a real GL context and checks single pixels for the
 * flame's red or the untouched clear colour. The platform class supplies an atlas in which only
 * one cell is red, so a particle sampling another cell would show white. The engine points to the
 * textures and the textures to the platform, which fixes the order in which the fixture builds and
 * releases them. The helpers that turn block offsets into pixels hold only for the projection made
 * in SetUp.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/particle/Particle.h"
#include "client/particle/ParticleEngine.h"
#include "client/renderer/texture/Textures.h"
#include "platform/AppPlatform.h"
#include "window/support/GLContext.h"
#include "world/entity/Mob.h"

namespace {

// Serves one generated particles.png: opaque white everywhere except the
// flame's cell, which is opaque red, so a drawn flame shows as red.
class SheetPlatform : public AppPlatform {
public:
    // Handing the name back unchanged lets it still equal PARTICLE_ATLAS when it is compared in
    // loadPNG.
    std::string getImagePath(const std::string& name, bool) override { return name; }
    // Any other path returns early and leaves the image as it was passed in.
    void loadPNG(ImageData& image, const std::string& path, bool) override {
        if (path != Particle::PARTICLE_ATLAS) return;
        const int size = 256;
        image.width = image.height = size;
        image.pixels = ImageData::allocate(size * size * 4);
        unsigned char* p = image.pixels.get();
        // p advances four bytes per pixel in the inner loop's header, so rows follow each other
        // without padding.
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++, p += 4) {
                // Columns 0–15 and rows 48–63: the first cell in the fourth row of 16-pixel cells.
                const bool flame = x < 16 && y >= 48 && y < 64;
                p[0] = 255, p[1] = flame ? 0 : 255, p[2] = flame ? 0 : 255, p[3] = 255;
            }
        image.format = ImageData::FORMAT_RGBA8;
    }
    void loadTGA(ImageData&, const std::string&, bool) override {}
};

class Camera : public Mob {
public:
    int getEntityTypeId() const override { return 0; }
};

class ParticleDrawTest : public GLContextTest {
protected:
    // Written as RRGGBBAA; has to match the glClearColor call in SetUp.
    static constexpr unsigned CLEAR = 0x0000FFFFu;
    static constexpr unsigned RED = 0xFF0000FFu;
    // The view spans 4 x 2.25 blocks around the camera, looking along -z.
    static constexpr float HALF_W = 2.0f, HALF_H = 1.125f;

    void SetUp() override {
        GLContextTest::SetUp();
        textures = std::make_unique<Textures>(nullptr, &platform);
        engine = std::make_unique<ParticleEngine>(nullptr, textures.get());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-HALF_W, HALF_W, -HALF_H, HALF_H, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        // Switched on here so that the first test can see whether render() leaves it on.
        glEnable(GL_BLEND);
        glEnableClientState(GL_VERTEX_ARRAY);
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        camera.setPos(10, 70, 10);
        // With the previous and current positions equal, interpolating between them gives the same
        // point for any frame fraction.
        camera.prevX = 10, camera.prevY = 70, camera.prevZ = 10;
    }
    void TearDown() override {
        // The engine goes first because it was given a raw pointer to the textures, and both go
        // before the base class tears down.
        engine.reset();
        textures.reset();
        GLContextTest::TearDown();
    }

    // The window pixel (from the top) under a point dx, dy from the camera.
    int px(float dx) const { return static_cast<int>((dx + HALF_W) / (2 * HALF_W) * gl.width); }
    // Flips y, since rows count from the top: dy = HALF_H gives row 0, and dy = 0 gives 1.125 /
    // 2.25, half the height.
    int py(float dy) const { return static_cast<int>((HALF_H - dy) / (2 * HALF_H) * gl.height); }

    SheetPlatform platform;
    std::unique_ptr<Textures> textures;
    std::unique_ptr<ParticleEngine> engine;
    Camera camera;
};

TEST_F(ParticleDrawTest, FlamesShowTheirCellWhereTheyStandAndNothingElse) {
    // Offsets from the camera, all inside the visible ±2 by ±1.125 blocks. No tick runs between
    // spawning and drawing, so the flames are expected exactly here.
    const float spots[][2] = {{-1.0f, 0.5f}, {0.0f, 0.0f}, {1.2f, -0.6f}};
    for (const auto& s : spots)
        ASSERT_NE(engine->instance(ParticleType(5), camera.x + s[0], camera.y + s[1], camera.z, 0, 0, 0, 0), nullptr);
    engine->render(&camera, 0.0f);
    gl.keepScreenshot("particles.png");
    for (const auto& s : spots) EXPECT_EQ(gl.pixelFromTop(px(s[0]), py(s[1])), RED);
    EXPECT_EQ(gl.pixelFromTop(px(-1.5f), py(-0.8f)), CLEAR);
    // Half a block right of and above the middle flame, so a quad drawn far too large would be
    // caught.
    EXPECT_EQ(gl.pixelFromTop(px(0.5f), py(0.5f)), CLEAR);
    // The engine's state guards leave blending on and alpha testing off.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ParticleDrawTest, AnEmptyEngineDrawsNothing) {
    engine->render(&camera, 0.0f);
    // The middle of the window is where the second flame of the test above appears.
    EXPECT_EQ(gl.pixelFromTop(gl.width / 2, gl.height / 2), CLEAR);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace

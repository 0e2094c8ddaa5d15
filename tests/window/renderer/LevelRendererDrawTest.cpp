/*
 * Renders generated terrain through LevelRenderer into a real window, then checks the picture, the
 * GL state left behind and the lists of chunks kept by the cull. The generator tables are made
 * once for the suite, while the world, game, camera and renderer are made anew for each test. Each
 * test calls drawFrame once, which culls, rebuilds and draws with the culler that setUpView
 * derived from the camera, so the camera has to be placed before the view is set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "window/support/GLContext.h"
#include "window/support/NoiseTexture.h"
#include "window/support/WorldView.h"
#include "world/entity/player/Player.h"
#include "world/support/GeneratedWorld.h"

namespace {

constexpr float CLEAR_R = 0.5f, CLEAR_G = 0.7f, CLEAR_B = 1.0f;

// A generated world drawn through the level renderer from a fixed camera
// above the middle of the world, looking north and a little down, with a
// noise texture of our own in place of the terrain atlas.
class LevelRendererDraw : public GLContextTest {
protected:
    static void SetUpTestSuite() { tables = new testworld::GeneratorTables(); }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }

    void SetUp() override {
        GLContextTest::SetUp();
        world = std::make_unique<testworld::GeneratedLevel>(20261227);
        world->forceAll();
        world->settleLight();
        game = std::make_unique<Cubeshire>();
        game->options.viewDistance = 3;
        camera = std::make_unique<Player>();
        camera->level = world->level.get();
        const float eyeY = static_cast<float>(world->level->getHeightmap(128, 128)) + 12.0f;
        camera->setPos(128.5f, eyeY, 128.5f);
        // With the last tick's position equal to the present one, interpolating between the two
        // gives the same eye point at any partial tick.
        camera->lastTickX = camera->x, camera->lastTickY = camera->y, camera->lastTickZ = camera->z;
        game->cameraTarget = camera.get();
        renderer = std::make_unique<LevelRenderer>(game.get(), nullptr);
        renderer->setLevel(world->level.get());
        texture = makeNoiseTexture();
        setUpView();
    }
    void TearDown() override {
        // The renderer goes first, while the level, the game and the GL context it works with
        // still exist. The camera target is cleared next because members are destroyed in reverse
        // order, the camera before the game that points to it.
        renderer.reset();
        game->cameraTarget = nullptr;
        glDeleteTextures(1, &texture);
        glBufferPool.trim();
        GLContextTest::TearDown();
    }

    void setUpView() {
        const float clear[3] = {CLEAR_R, CLEAR_G, CLEAR_B};
        setUpWorldView(gl.width, gl.height, 128.0, 40.0f, 80.0f, clear);
        glRotatef(25.0f, 1.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Taken after the pitch is applied, so that culling matches the view drawn. The culler is
        // made from this frustum and the camera's position, and has to be made again if either
        // changes.
        Frustum::frustum.calculateFrustum();
        culler = FrustumCuller(Frustum::frustum, camera->x, camera->y, camera->z);
    }

    // The frame's level passes in the game's order; meshes drawn.
    int drawFrame() {
        // The first cull centres the grid; every chunk in view is then
        // rebuilt at once and the cull run again over the built chunks.
        renderer->cullAndSort(&culler, 32.0f, 0.0f);
        renderer->updateDirtyChunks(camera.get(), true);
        renderer->cullAndSort(&culler, 32.0f, 0.0f);
        int drawn = renderer->renderChunks(0, 0.0f, false);
        drawn += renderer->renderChunks(1, 0.0f, false);
        drawn += renderer->renderChunks(3, 0.0f, false);
        drawn += renderer->renderFarChunks(0.0f);
        // Layer 2 comes after the far chunks rather than with the other near layers, so it is
        // drawn over what they left in the colour and depth buffers.
        drawn += renderer->renderChunks(2, 0.0f, false);
        return drawn;
    }

    static testworld::GeneratorTables* tables;
    std::unique_ptr<testworld::GeneratedLevel> world;
    std::unique_ptr<Cubeshire> game;
    std::unique_ptr<Player> camera;
    std::unique_ptr<LevelRenderer> renderer;
    FrustumCuller culler;
    GLuint texture = 0;
};

testworld::GeneratorTables* LevelRendererDraw::tables = nullptr;

TEST_F(LevelRendererDraw, TerrainBelowTheHorizonIsTexturedAndNotTheClearColour) {
    const int drawn = drawFrame();
    EXPECT_GT(drawn, 0);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(gl.keepScreenshot("level-renderer-draw.png"));

    // The lower third of the frame looks down at the ground.
    const std::vector<unsigned char> px = gl.readPixels(0, 0, gl.width, gl.height / 3);
    const unsigned clear = (unsigned(CLEAR_R * 255 + 0.5f) << 16) | (unsigned(CLEAR_G * 255 + 0.5f) << 8) |
                           unsigned(CLEAR_B * 255 + 0.5f);
    size_t terrain = 0;
    std::set<unsigned> colours;
    for (size_t i = 0; i < px.size(); i += 4) {
        const unsigned rgb = unsigned(px[i]) << 16 | unsigned(px[i + 1]) << 8 | px[i + 2];
        const int dr = int(px[i]) - int(clear >> 16), dg = int(px[i + 1]) - int((clear >> 8) & 255),
                  db = int(px[i + 2]) - int(clear & 255);
        // The distance is squared: 2 off in all three channels (4 + 4 + 4 = 12) still counts as
        // the clear colour, while 4 off in a single channel (16) counts as terrain.
        if (dr * dr + dg * dg + db * db > 12) ++terrain;
        colours.insert(rgb);
    }
    const size_t pixels = px.size() / 4;
    EXPECT_GT(terrain, pixels * 9 / 10) << "the ground should fill the bottom of the view";
    EXPECT_GT(colours.size(), 50u) << "textured and shaded terrain has many colours";
}

TEST_F(LevelRendererDraw, LayerPassesPutTheirStateBack) {
    drawFrame();
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // A matrix stack starts at depth 1, so this holds only if the pushes made by the passes were
    // matched by pops.
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LevelRendererDraw, ChunksOutsideTheViewAreNotDrawn) {
    drawFrame();
    const int kept = static_cast<int>(renderer->getNearChunks().size() + renderer->getFarChunks().size());
    // Looking one way, well under half the grid passes the cull.
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, renderer->getChunkCount() / 2);
    for (const auto& e : renderer->getNearChunks()) {
        // North is towards lower z, so chunks behind the camera have a higher one. The camera's
        // 128.5 truncates to 128 and the limit is 144; the 16 blocks of slack leave room for
        // chunks right around the camera.
        EXPECT_LE(e.chunk->z, static_cast<int>(camera->z) + 16) << "a chunk behind the camera was kept";
    }
}

} // namespace

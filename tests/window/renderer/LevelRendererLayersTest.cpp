#include <gtest/gtest.h>

#include <memory>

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
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

namespace {

// The game's tiles over a flat stone world (ground below y 16) drawn
// through the level renderer, the camera mid-world looking north.
class LevelRendererLayers : public GLContextTest {
protected:
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        GLContextTest::SetUp();
        gen.groundHeight = 16;
        level = std::make_unique<Level>(&storage, "test", LevelSettings(12345, 0), false, 1,
                                        new testworld::TestDimension(&gen));
        camera = std::make_unique<Player>();
        camera->level = level.get();
        camera->setPos(128.5f, 20.0f, 128.5f);
        camera->lastTickX = camera->x, camera->lastTickY = camera->y, camera->lastTickZ = camera->z;
        game.cameraTarget = camera.get();
        renderer = std::make_unique<LevelRenderer>(&game, nullptr);
        renderer->setLevel(level.get());
        const float sky[3] = {0.5f, 0.7f, 1.0f};
        setUpWorldView(gl.width, gl.height, 256.0, 100.0f, 200.0f, sky);
        Frustum::frustum.calculateFrustum();
        culler = FrustumCuller(Frustum::frustum, camera->x, camera->y, camera->z);
    }
    void TearDown() override {
        renderer.reset();
        game.cameraTarget = nullptr;
        glBufferPool.trim();
        GLContextTest::TearDown();
    }

    // The camera (still, looking north) and its culler at a place.
    void lookFrom(float x, float y, float z) {
        camera->setPos(x, y, z);
        camera->lastTickX = camera->x, camera->lastTickY = camera->y, camera->lastTickZ = camera->z;
        culler = FrustumCuller(Frustum::frustum, camera->x, camera->y, camera->z);
    }

    // Culls, builds every dirty chunk, culls again; the far pass's mesh count.
    int farMeshes() {
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        while (!renderer->updateDirtyChunks(camera.get(), false)) {
        }
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        return renderer->renderFarChunks(0.0f);
    }

    // One frame of the opaque and water passes; the colour at the centre.
    unsigned centreAfterWater() {
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        while (!renderer->updateDirtyChunks(camera.get(), false)) {
        }
        renderer->cullAndSort(&culler, 64.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderer->renderChunks(0, 0.0f, false);
        renderer->renderFarChunks(0.0f);
        renderer->renderChunks(2, 0.0f, false);
        return gl.pixelFromTop(gl.width / 2, gl.height / 2);
    }

    testworld::GeneratorLog gen;
    testworld::TestLevelStorage storage;
    std::unique_ptr<Level> level;
    Cubeshire game;
    std::unique_ptr<Player> camera;
    std::unique_ptr<LevelRenderer> renderer;
    FrustumCuller culler;
};

TEST_F(LevelRendererLayers, FarChunksDrawTheirCutOutLayer) {
    const int before = farMeshes();
    ASSERT_GT(before, 0) << "the far ground";
    // A glass block (the alpha-tested layer) alone in a section 70 blocks
    // ahead: its chunk is far, and its one mesh is drawn with the far pass.
    ASSERT_EQ(Tile::glass->getRenderLayer(), 1);
    level->setTile(136, 20, 60, Tile::glass->id, 3);
    const int after = farMeshes();
    EXPECT_EQ(after, before + 1);
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LevelRendererLayers, BlendedWaterIsDrawnFarToNear) {
    // Half-transparent water, one block near the camera and one far behind
    // it on the line of sight: drawn far first, the far one shows through
    // the near one; drawn near first, the depth test would hide it.
    const GLuint texture = makeNoiseTexture(128);
    lookFrom(128.5f, 17.5f, 128.5f);
    level->setTile(128, 17, 120, Tile::calmWater->id, 3);
    level->setTile(128, 17, 60, Tile::calmWater->id, 3);
    const unsigned both = centreAfterWater();
    level->setTile(128, 17, 60, 0, 3);
    const unsigned nearOnly = centreAfterWater();
    level->setTile(128, 17, 120, 0, 3);
    const unsigned none = centreAfterWater();
    EXPECT_NE(nearOnly, none) << "the near water shows";
    EXPECT_NE(both, nearOnly) << "the far water shows through the near water";
    glDeleteTextures(1, &texture);
}

TEST_F(LevelRendererLayers, BlendedWaterOfTwoFarChunksIsDrawnFarToNear) {
    // Both blocks lie past the near set, one behind the other on the line of
    // sight: the far pass's order alone decides whether the farther one
    // shows through the nearer.
    game.options.viewDistance = 0; // the widest grid holds them both
    const GLuint texture = makeNoiseTexture(128);
    lookFrom(128.5f, 17.5f, 128.5f);
    level->setTile(128, 17, 60, Tile::calmWater->id, 3);
    level->setTile(128, 17, 40, Tile::calmWater->id, 3);
    const unsigned both = centreAfterWater();
    auto farOnes = [&] {
        int n = 0;
        for (const auto& entry : renderer->getFarChunks()) n += entry.chunk->getRenderChunk(2).isValid() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(farOnes(), 2) << "both blocks' chunks are far ones";
    level->setTile(128, 17, 40, 0, 3);
    const unsigned nearerOnly = centreAfterWater();
    level->setTile(128, 17, 60, 0, 3);
    const unsigned none = centreAfterWater();
    EXPECT_NE(nearerOnly, none) << "the nearer far water shows";
    EXPECT_NE(both, nearerOnly) << "the farther water shows through the nearer";
    glDeleteTextures(1, &texture);
}

} // namespace

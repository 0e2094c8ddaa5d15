#include <gtest/gtest.h>

#include <memory>

#include <epoxy/gl.h>

#include "client/renderer/EnableClientState.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/TripodCameraRenderer.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "world/entity/TripodCamera.h"

// A tripod camera drawn through the game's dispatcher (made by the game
// renderer, over the game's registries and textures) in a side-on
// orthographic view of 200 pixels to a block, the camera's place in the
// middle, over a blue clear colour.
namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
constexpr unsigned CLEAR = 0x0000FFFFu;

class TripodCameraDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(20261227, WIDTH, HEIGHT, 2);
        dispatcher = EntityRenderDispatcher::getInstance();
        renderer = dynamic_cast<TripodCameraRenderer*>(dispatcher->getRenderer(TripodCamera::RENDERER_ID));
        camera = std::make_unique<TripodCamera>(frames->world->level.get(), frames->player, 0.0f, 80.0f, 0.0f);
        camera->yaw = camera->prevYaw = 90.0f; // its lens to the side
        camera->pitch = camera->prevPitch = 0.0f;
    }
    void TearDown() override {
        camera.reset();
        frames.reset();
        gl.close();
    }
    void draw() {
        glViewport(0, 0, WIDTH, HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-WIDTH / 400.0, WIDTH / 400.0, -HEIGHT / 400.0, HEIGHT / 400.0, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_FOG);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
        dispatcher->render(camera.get(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    // The camera's place is (427, 240) from the top; one block is 200 pixels.
    unsigned at(float blocksRight, float blocksUp) const {
        return gl.pixelFromTop(WIDTH / 2 + static_cast<int>(blocksRight * 200.0f),
                               HEIGHT / 2 - static_cast<int>(blocksUp * 200.0f));
    }
    static int sum(unsigned p) { return static_cast<int>((p >> 24) + ((p >> 16) & 255u) + ((p >> 8) & 255u)); }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
    EntityRenderDispatcher* dispatcher = nullptr;
    TripodCameraRenderer* renderer = nullptr;
    std::unique_ptr<TripodCamera> camera;
};

TEST_F(TripodCameraDrawTest, LegsBelowTheBoxAboveAndNothingBesideThem) {
    ASSERT_NE(renderer, nullptr);
    frames->game.hitResult = HitResult();
    draw();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gl.keepScreenshot("tripod-camera.png");
    // The box: 11/16 above the camera's place, its dark body.
    const unsigned box = at(0.0f, 0.6875f);
    EXPECT_NE(box, CLEAR);
    EXPECT_LT(sum(box), 3 * 120) << "the dark camera body";
    // Nothing far to the sides or above the box.
    EXPECT_EQ(at(-1.5f, 0.0f), CLEAR);
    EXPECT_EQ(at(1.5f, 0.0f), CLEAR);
    EXPECT_EQ(at(0.0f, 1.05f), CLEAR);
    // Legs under the box, inside the half block below the place.
    int legs = 0;
    for (int dx = -90; dx <= 90; dx += 2) {
        for (int dy = 0; dy < 90; dy += 2) legs += at(dx / 200.0f, -dy / 200.0f) != CLEAR ? 1 : 0;
    }
    EXPECT_GT(legs, 20) << "the stick legs show";
}

TEST_F(TripodCameraDrawTest, TheCameraUnderTheCrossHairIsBrighter) {
    frames->game.hitResult = HitResult();
    draw();
    const unsigned plain = at(0.0f, 0.6875f);
    frames->game.hitResult = HitResult(camera.get());
    draw();
    const unsigned lit = at(0.0f, 0.6875f);
    EXPECT_GT(sum(lit), sum(plain) + 3 * 40);
    // Everything is put back: the next camera is drawn plain again.
    frames->game.hitResult = HitResult();
    draw();
    EXPECT_EQ(at(0.0f, 0.6875f), plain);
}

TEST_F(TripodCameraDrawTest, ASuspensionDropsTheBoxsMeshAndTheNextDrawBuildsItAgain) {
    draw();
    const unsigned before = at(0.0f, 0.6875f);
    ASSERT_TRUE(renderer->cameraCube.getMesh().isValid());
    frames->platform._fireAppSuspended();
    EXPECT_FALSE(renderer->cameraCube.getMesh().isValid());
    EXPECT_EQ(renderer->cameraCube.getMesh().getVertexBuffer(), 0u);
    draw();
    EXPECT_TRUE(renderer->cameraCube.getMesh().isValid());
    EXPECT_EQ(at(0.0f, 0.6875f), before);
}

TEST_F(TripodCameraDrawTest, ThePictureIsTheLevelSeenFromTheCameraAndThePlayersViewIsKept) {
    LocalPlayer* player = frames->player;
    player->pitch = player->prevPitch = 90.0f; // down at the ground under the feet
    frames->settle();
    const HitResult before = frames->game.hitResult;
    ASSERT_EQ(before.type, HitResult::TILE) << "the player looks at a tile";
    const unsigned ground = gl.pixelFromTop(WIDTH / 2, HEIGHT - 20);

    // Set down at the player, looking straight up at the sky.
    TripodCamera camera(frames->world->level.get(), player, player->x, player->y, player->z);
    camera.pitch = camera.prevPitch = -90.0f;
    frames->world->level->takePicture(&camera, player);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gl.keepScreenshot("tripod-picture.png");
    for (int y : {20, HEIGHT / 2, HEIGHT - 20}) {
        const unsigned p = gl.pixelFromTop(WIDTH / 2, y);
        EXPECT_GT(static_cast<int>((p >> 8) & 255u), static_cast<int>(p >> 24) + 30) << "sky at row " << y;
    }
    EXPECT_NE(gl.pixelFromTop(WIDTH / 2, HEIGHT - 20), ground);

    // The player's camera, options and pick are as they were.
    EXPECT_EQ(frames->game.cameraTarget, player);
    EXPECT_FALSE(frames->game.options.hideGui);
    EXPECT_FALSE(frames->game.options.thirdPersonView);
    EXPECT_EQ(frames->game.hitResult.type, before.type);
    EXPECT_EQ(frames->game.hitResult.x, before.x);
    EXPECT_EQ(frames->game.hitResult.y, before.y);
    EXPECT_EQ(frames->game.hitResult.z, before.z);
    EXPECT_EQ(frames->game.hitResult.face, before.face);
}

TEST_F(TripodCameraDrawTest, WhatStandsBehindTheLegsShowsBetweenTheSticks) {
    draw();
    // A red wall behind the camera, drawn after it.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(-2, -2, -5);
    glVertex3f(2, -2, -5);
    glVertex3f(2, 2, -5);
    glVertex3f(-2, 2, -5);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    EXPECT_EQ(at(-0.4f, 0.0f), 0xFF0000FFu) << "between the sticks, inside the legs' quads";
    EXPECT_NE(at(0.0f, 0.0f), 0xFF0000FFu) << "where they cross";
    EXPECT_NE(at(0.0f, 0.6875f), 0xFF0000FFu) << "the box";
}

} // namespace

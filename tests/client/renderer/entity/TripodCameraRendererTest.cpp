/*
 * Checks the tripod camera's renderer by numbers and geometry: when the flash shows, how the
 * camera box is aimed, which vertices the legs and the box produce, and which camera is
 * highlighted. The mesh tests hand batchOf a function that writes into the shared tesselator, get
 * copies of the vertices back and reduce them to extents with boundsOf. Tests that look at the
 * renderer's own parts build a fresh one, after the fixture has set up the registries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/TripodCameraRenderer.h"
#include "client/renderer/support/BatchVertices.h"
#include "client/renderer/support/ChunkWorld.h"
#include "math/HitResult.h"
#include "world/entity/TripodCamera.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"

namespace {

// The tripod camera's renderer over the game's registries, without GL.
class TripodCameraRendererTest : public levelrender::ChunkWorldTest {
protected:
    // The open batch's vertices after fill wrote into it.
    template <typename Fill>
    static std::vector<batchread::Vertex> batchOf(Fill fill) {
        // The vertices are read before finishBatch because batchread::vertices looks at the batch
        // while it is open; the count then confirms that none was missed. fill must leave
        // beginning and finishing the batch to this function.
        Tesselator& t = Tesselator::instance;
        t.begin(0);
        fill(t);
        std::vector<batchread::Vertex> out = batchread::vertices();
        const Tesselator::Batch batch = t.finishBatch();
        EXPECT_EQ(batch.vertexCount, static_cast<int>(out.size()));
        return out;
    }
    struct Bounds {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
        float u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
    };
    static Bounds boundsOf(const std::vector<batchread::Vertex>& vs) {
        Bounds b;
        for (const batchread::Vertex& v : vs) {
            b.x0 = std::min(b.x0, v.x), b.x1 = std::max(b.x1, v.x);
            b.y0 = std::min(b.y0, v.y), b.y1 = std::max(b.y1, v.y);
            b.z0 = std::min(b.z0, v.z), b.z1 = std::max(b.z1, v.z);
            b.u0 = std::min(b.u0, v.u), b.u1 = std::max(b.u1, v.u);
            b.v0 = std::min(b.v0, v.v), b.v1 = std::max(b.v1, v.v);
        }
        return b;
    }

    // The countdown is overwritten after construction, so a test can start at any tick. The camera
    // is built on the fixture's level and has to be gone before that is torn down.
    std::unique_ptr<TripodCamera> cameraWithCountdown(int countdown) {
        auto camera = std::make_unique<TripodCamera>(level.get(), nullptr, 0.0f, 20.0f, 0.0f);
        camera->countdown = countdown;
        return camera;
    }
};

TEST_F(TripodCameraRendererTest, TheFlashRunsOnlyThroughTheLastEightTicks) {
    struct Case {
        const char* name;
        int countdown;
        float a;
        float time;
    } cases[] = {
        {"placed", 80, 0.0f, -1.0f},
        {"the picture's tick", 8, 0.0f, -1.0f},
        {"first flash tick", 7, 0.0f, 0.875f},
        {"half way", 4, 0.0f, 0.5f},
        {"half way, half a tick on", 4, 0.5f, 0.4375f},
        {"last tick", 0, 0.0f, 0.0f},
        {"a negative countdown compares as a large one", -1, 0.0f, -1.0f},
    };
    // Below 8 the time is (countdown - a) / 8, so countdown 4 at a 0.5 gives 3.5 / 8 = 0.4375.
    // From 8 up the result is -1, which stands for no flash; 0 is still a flash time.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TripodCameraRenderer::getFlashTime(cameraWithCountdown(c.countdown).get(), c.a), c.time)
            << c.name;
    }
}

TEST_F(TripodCameraRendererTest, TheBoxIsTurnedHalfThePitchAndUpsideDownAndAgainstTheYaw) {
    struct Case {
        const char* name;
        float pitch, yaw;
        float xRot, yRot;
    } cases[] = {
        {"level, facing south", 0.0f, 0.0f, 180.0f * 0.017453f, 0.0f},
        {"looking down, facing west", 60.0f, 90.0f, 210.0f * 0.017453f, -90.0f * 0.017453f},
        {"looking up, facing east", -90.0f, -90.0f, 135.0f * 0.017453f, 90.0f * 0.017453f},
    };
    TripodCameraRenderer renderer;
    for (const Case& c : cases) {
        // One cube serves all the cases, so aimCube has to overwrite the angles, not add to them.
        // xRot is 180 degrees plus half the pitch: 60 gives 210 and -90 gives 135. The factor is
        // pi / 180 cut to 0.017453, and the uncut one would miss the float comparison.
        TripodCameraRenderer::aimCube(renderer.cameraCube, c.pitch, c.yaw);
        EXPECT_FLOAT_EQ(renderer.cameraCube.xRot, c.xRot) << c.name;
        EXPECT_FLOAT_EQ(renderer.cameraCube.yRot, c.yRot) << c.name;
        EXPECT_EQ(renderer.cameraCube.zRot, 0.0f) << c.name;
    }
}

TEST_F(TripodCameraRendererTest, TheLegsAreTwoWhiteCrossedQuadsOfOneBlockWithTheTripodsRectangle) {
    TripodCameraRenderer renderer;
    // The legs take the stick's rectangle of the sheet they are drawn from.
    const TextureUVCoordinateSet* stick = Item::stick->getIcon(0, 0, false);
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(renderer.tripodTile.tex.u0, stick->u0);
    EXPECT_EQ(renderer.tripodTile.tex.v1, stick->v1);
    // The renderer's private tile carries id 0 but must stay out of slot 0 of the table, or a
    // lookup of air would find it.
    EXPECT_EQ(renderer.tripodTile.id, 0);
    EXPECT_NE(Tile::tiles[0], &renderer.tripodTile) << "not entered into the tile table";

    // A probe rectangle shows where each corner's texel comes from.
    renderer.tripodTile.tex = TextureUVCoordinateSet(0.25f, 0.5f, 0.375f, 0.625f, 256, 256);
    const std::vector<batchread::Vertex> legs = batchOf([&](Tesselator& t) { renderer.tesselateLegs(t); });
    ASSERT_FALSE(legs.empty());
    EXPECT_EQ(legs.size() % 4, 0u);
    const Bounds b = boundsOf(legs);
    // Centred on the entity's origin, from half a block below to half above.
    EXPECT_NEAR(b.x0, -0.45f, 1e-5f);
    EXPECT_NEAR(b.x1, 0.45f, 1e-5f);
    EXPECT_NEAR(b.z0, -0.45f, 1e-5f);
    EXPECT_NEAR(b.z1, 0.45f, 1e-5f);
    EXPECT_NEAR(b.y0, -0.5f, 1e-5f);
    EXPECT_NEAR(b.y1, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b.u0, 0.25f);
    EXPECT_FLOAT_EQ(b.u1, 0.375f);
    EXPECT_FLOAT_EQ(b.v0, 0.5f);
    EXPECT_FLOAT_EQ(b.v1, 0.625f);
    for (const batchread::Vertex& v : legs) {
        // A colour byte holds at most 255, so the sum reaches 4 * 255 only when all four channels
        // are full.
        EXPECT_EQ(v.r + v.g + v.b + v.a, 4 * 255) << "white";
        // Every corner lies on one of the two diagonals.
        EXPECT_NEAR(std::fabs(v.x), std::fabs(v.z), 1e-5f);
    }
}

TEST_F(TripodCameraRendererTest, TheCameraBoxIsEightByEightByTenSixteenthsOnTopOfTheLegs) {
    TripodCameraRenderer renderer;
    EXPECT_EQ(renderer.cameraCube.y, 11.0f) << "its pivot, in sixteenths";
    ASSERT_EQ(renderer.cameraCube.getCubes().size(), 1u);
    EXPECT_EQ(renderer.cameraCube.getModel(), nullptr) << "no model's part";
    const std::vector<batchread::Vertex> box =
        batchOf([&](Tesselator& t) { renderer.cameraCube.compileInto(t, 0.0625f); });
    EXPECT_EQ(box.size(), 24u);
    const Bounds b = boundsOf(box);
    // The bounds are taken around the pivot: compileInto does not add the y of 11, or y0 would be
    // 11 / 16 - 0.25 = 0.4375. The z range is uneven, from -6 to 4 sixteenths, which makes the
    // depth of 10.
    EXPECT_FLOAT_EQ(b.x0, -0.25f);
    EXPECT_FLOAT_EQ(b.x1, 0.25f);
    EXPECT_FLOAT_EQ(b.y0, -0.25f);
    EXPECT_FLOAT_EQ(b.y1, 0.25f);
    EXPECT_FLOAT_EQ(b.z0, -0.375f);
    EXPECT_FLOAT_EQ(b.z1, 0.25f);
    // The unwrap of an 8 x 8 x 10 box at (0, 0): 36 x 18 texels of 64 x 32.
    EXPECT_FLOAT_EQ(b.u0, 0.0f);
    // Two faces of depth 10 and two of width 8 lie side by side, 2 * (10 + 8) = 36 texels;
    // downwards it is depth plus height, 10 + 8 = 18.
    EXPECT_FLOAT_EQ(b.u1, 36.0f / 64.0f);
    EXPECT_FLOAT_EQ(b.v0, 0.0f);
    EXPECT_FLOAT_EQ(b.v1, 18.0f / 32.0f);
}

TEST_F(TripodCameraRendererTest, OnlyTheCameraUnderTheCrossHairIsHighlighted) {
    // Both cameras share their position and countdown, so only identity can tell them apart.
    auto camera = cameraWithCountdown(80);
    auto other = cameraWithCountdown(80);
    struct Case {
        const char* name;
        HitResult hit;
        bool highlighted;
    } cases[] = {
        {"nothing picked", HitResult(), false},
        {"a tile picked", HitResult(1, 2, 3, 1, Vec3(1, 2, 3)), false},
        {"another camera picked", HitResult(other.get()), false},
        {"this camera picked", HitResult(camera.get()), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TripodCameraRenderer::isHighlighted(camera.get(), c.hit), c.highlighted) << c.name;
    }
}

TEST_F(TripodCameraRendererTest, TheDispatcherDrawsTripodCamerasWithIt) {
    EntityRenderDispatcher dispatcher;
    auto camera = cameraWithCountdown(80);
    EXPECT_NE(dynamic_cast<TripodCameraRenderer*>(dispatcher.getRenderer(camera.get())), nullptr);
    // Lookup by number and by entity must end at the same renderer object, not at two of a kind.
    EXPECT_EQ(dispatcher.getRenderer(TripodCamera::RENDERER_ID), dispatcher.getRenderer(camera.get()));
}

} // namespace

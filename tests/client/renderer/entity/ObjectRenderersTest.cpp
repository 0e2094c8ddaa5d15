/*
 * Checks how lit TNT, falling tiles, paintings and minecarts are scaled, faded, posed and meshed.
 * Most checks hand plain numbers to a renderer's static function and compare the result with one
 * worked out by hand; the painting tests run the mesh through a tesselator and read its vertices
 * back. The fixture supplies the registered tiles for the falling tile lookup and the level for
 * the cart. The last test fetches the renderers from the shared dispatcher and then destroys it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/renderer/Tesselator.h"

#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/FallingTileRenderer.h"
#include "client/renderer/entity/MinecartRenderer.h"
#include "client/renderer/entity/PaintingRenderer.h"
#include "math/Mth.h"
#include "world/entity/item/MinecartRideable.h"
#include "client/renderer/entity/TntRenderer.h"
#include "client/renderer/support/ChunkWorld.h"
#include "world/tile/Tile.h"

namespace {

// The object renderers over the game's tiles.
class ObjectRenderersTest : public levelrender::ChunkWorldTest {};

// The scale is 1 + 0.3 * t^4, where t = 1 - (fuse - a + 1) / 10 is held between 0 and 1. Fuse 4 at
// a 0 gives t = 0.5 and 1 + 0.0625 * 0.3 = 1.01875; fuse 0 at a 1 gives t = 1 and 1.3, where a
// negative fuse stays too.
TEST_F(ObjectRenderersTest, TntSwellsOverItsLastTenTicksFastestAtTheEnd) {
    struct Case {
        const char* name;
        int fuse;
        float a;
        float scale;
    } cases[] = {
        {"just lit", 80, 0.0f, 1.0f},
        {"ten ticks left", 9, 0.0f, 1.0f},
        {"five ticks left", 4, 0.0f, 1.0f + 0.0625f * 0.3f},
        {"one tick left", 0, 0.0f, 1.0f + 0.6561f * 0.3f},
        {"exploding now", 0, 1.0f, 1.3f},
        {"past its fuse", -5, 0.5f, 1.3f},
    };
    for (const Case& c : cases) EXPECT_NEAR(TntRenderer::scale(c.fuse, c.a), c.scale, 1e-5f) << c.name;

    float previous = 1.0f;
    for (int fuse = 9; fuse >= 0; --fuse) {
        const float grown = TntRenderer::scale(fuse, 0.5f) - previous;
        EXPECT_GT(grown, 0.0f) << "fuse " << fuse;
        previous = TntRenderer::scale(fuse, 0.5f);
    }
}

TEST_F(ObjectRenderersTest, TntFadesInAndAlternatesItsLookEveryFiveTicks) {
    // Alpha is (1 - (fuse - a + 1) / 100) * 0.8: fuse 80 at a 1 leaves 0.2 of the full 0.8, and
    // fuse 0 at a 1 leaves all of it.
    EXPECT_NEAR(TntRenderer::alpha(80, 1.0f), 0.2f * 0.8f, 1e-6f);
    EXPECT_NEAR(TntRenderer::alpha(0, 1.0f), 0.8f, 1e-6f);
    struct Case {
        int fuse;
        bool textured;
    } cases[] = {{80, false}, {79, true}, {75, true}, {74, false}, {70, false}, {9, true}, {5, true}, {4, false}, {0, false}};
    // The look depends on whether fuse / 5, rounded down, is odd: 79 and 75 both give 15 and are
    // textured, 74 gives 14 and is not.
    for (const Case& c : cases) EXPECT_EQ(TntRenderer::textured(c.fuse), c.textured) << "fuse " << c.fuse;
}

TEST_F(ObjectRenderersTest, AFallingTileIsDrawnOnlyWhenItsIdNamesATile) {
    EXPECT_EQ(FallingTileRenderer::tileFor(Tile::sand->id), Tile::sand);
    EXPECT_EQ(FallingTileRenderer::tileFor(Tile::gravel->id), Tile::gravel);
    // Ids outside the tile table must be refused, not wrapped into it: 100000 & 255 is 160, a slot
    // that some tile could hold.
    const int unknown[] = {0, -1, 255, 256, 100000};
    for (int id : unknown) {
        if (id == 255 && Tile::tiles[255] != nullptr) continue;
        EXPECT_EQ(FallingTileRenderer::tileFor(id), nullptr) << id;
    }
}

// The positions and texture coordinates of a painting's vertices.
struct PaintingVertices {
    // The bounds start inside out so that the first vertex replaces both ends; with no vertices
    // they stay that way and only count has a meaning.
    int count = 0;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    float frontU0 = 1e9f, frontU1 = -1e9f, frontV0 = 1e9f, frontV1 = -1e9f;
};

PaintingVertices tesselated(int w, int h, int u, int v) {
    using Format = MeshBuffer::VertexFormat;
    Tesselator t;
    t.begin(0);
    PaintingRenderer::tesselatePainting(t, w, h, u, v);
    const Tesselator::Batch batch = t.finishBatch();
    PaintingVertices out;
    out.count = batch.vertexCount;
    for (int i = 0; i < batch.vertexCount; ++i) {
        const uint8_t* at = batch.vertices + i * batch.format->stride;
        float p[3], uv[2];
        std::memcpy(p, at + batch.format->offset(Format::POSITION), sizeof p);
        std::memcpy(uv, at + batch.format->offset(Format::UV), sizeof uv);
        out.x0 = std::min(out.x0, p[0]), out.x1 = std::max(out.x1, p[0]);
        out.y0 = std::min(out.y0, p[1]), out.y1 = std::max(out.y1, p[1]);
        out.z0 = std::min(out.z0, p[2]), out.z1 = std::max(out.z1, p[2]);
        if (i % PaintingRenderer::VERTICES_PER_CELL < 4) { // the front quad of each cell
            out.frontU0 = std::min(out.frontU0, uv[0]), out.frontU1 = std::max(out.frontU1, uv[0]);
            out.frontV0 = std::min(out.frontV0, uv[1]), out.frontV1 = std::max(out.frontV1, uv[1]);
        }
    }
    return out;
}

TEST_F(ObjectRenderersTest, APaintingIsOneSixQuadCellPerSixteenPixels) {
    struct Case {
        const char* name;
        int w, h;
        int cells;
    } cases[] = {
        {"16 x 16", 16, 16, 1},   {"64 x 32", 64, 32, 8},   {"32 x 16", 32, 16, 2},
        {"64 x 48", 64, 48, 12},  {"too narrow", 8, 16, 0}, {"too low", 16, 8, 0},
        {"nothing", 0, 0, 0},
    };
    // Each side is divided by 16 and rounded down before the two are multiplied: 64 x 48 gives 4 *
    // 3 = 12 cells, 8 x 16 gives 0 * 1 and so no vertices.
    for (const Case& c : cases) {
        EXPECT_EQ(PaintingRenderer::cellCount(c.w, c.h), c.cells) << c.name;
        EXPECT_EQ(tesselated(c.w, c.h, 0, 0).count, c.cells * PaintingRenderer::VERTICES_PER_CELL) << c.name;
    }
}

TEST_F(ObjectRenderersTest, APaintingIsCentredOneBlockThickWithItsPictureInFront) {
    const PaintingVertices p = tesselated(64, 32, 0, 96);
    EXPECT_EQ(p.x0, -32.0f);
    EXPECT_EQ(p.x1, 32.0f);
    EXPECT_EQ(p.y0, -16.0f);
    EXPECT_EQ(p.y1, 16.0f);
    EXPECT_EQ(p.z0, -0.5f);
    EXPECT_EQ(p.z1, 0.5f);
    // This is 1 / 256 cut short, and the cut shows: 128 * k is 0.4999936, further from 0.5 than
    // the 1e-6 allowed, so the renderer has to use the same rounded factor.
    const float k = 0.0039062f;
    EXPECT_NEAR(p.frontU0, 0.0f, 1e-6f);
    EXPECT_NEAR(p.frontU1, 64.0f * k, 1e-6f);
    EXPECT_NEAR(p.frontV0, 96.0f * k, 1e-6f);
    EXPECT_NEAR(p.frontV1, 128.0f * k, 1e-6f) << "the picture's own rectangle of the sheet";
}

TEST_F(ObjectRenderersTest, AMinecartTiltsAlongItsRail) {
    struct Case {
        const char* name;
        Vec3 q0, q1;
        float yaw, pitch;
    } cases[] = {
        {"east-west, heading west", Vec3(0.3f, 0, 0), Vec3(-0.3f, 0, 0), 180.0f, 0.0f},
        {"east-west, heading east", Vec3(-0.3f, 0, 0), Vec3(0.3f, 0, 0), 0.0f, 0.0f},
        {"north-south", Vec3(0, 0, -0.3f), Vec3(0, 0, 0.3f), 90.0f, 0.0f},
        {"up a 45 degree slope", Vec3(-0.3f, -0.3f, 0), Vec3(0.3f, 0.3f, 0), 0.0f, std::atan(0.70711f) * 73.0f},
        {"no span keeps its own", Vec3(1, 2, 3), Vec3(1, 2, 3), 12.0f, 34.0f},
    };
    for (const Case& c : cases) {
        // alongRail changes both angles in place, so they start at values that the case without a
        // span must find untouched.
        float yaw = 12.0f, pitch = 34.0f;
        MinecartRenderer::alongRail(c.q0, c.q1, yaw, pitch);
        EXPECT_NEAR(std::fabs(yaw), c.yaw, 0.01f) << c.name;
        EXPECT_NEAR(pitch, c.pitch, 0.01f) << c.name;
    }
    float yaw = 0, pitch = 0;
    // The direction is normalised first, so its y part is 0.70711. The arctangent of that is about
    // 0.6155, and the factor 73, where plain degrees would take 57.3, brings it to 44.93.
    MinecartRenderer::alongRail(Vec3(-0.3f, -0.3f, 0), Vec3(0.3f, 0.3f, 0), yaw, pitch);
    EXPECT_NEAR(pitch, 44.9f, 0.1f);
}

TEST_F(ObjectRenderersTest, AMinecartOffRailsKeepsItsOwnYawAndPitch) {
    MinecartRideable cart(level.get(), 5.5f, 40.0f, 5.5f);
    // The cart hangs in the air far above the ground at 16, so there is no rail to follow, and
    // equal last and current positions leave no movement between ticks.
    cart.lastTickX = cart.x, cart.lastTickY = cart.y, cart.lastTickZ = cart.z;
    cart.prevPitch = 10.0f, cart.pitch = 20.0f;
    const MinecartRenderer::Pose p = MinecartRenderer::pose(cart, 1.0f, 2.0f, 3.0f, 45.0f, 0.5f);
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_EQ(p.yaw, 45.0f);
    EXPECT_FLOAT_EQ(p.pitch, 15.0f);
}

TEST_F(ObjectRenderersTest, AHitMinecartWobblesInItsHurtDirectionAndSettles) {
    Mth::init();
    const float full = MinecartRenderer::wobble(10, 20.0f, 1, 0.0f);
    // Hurt time 10 and damage 20 make this 20 * sin(10), with 10 in radians, or about -10.9; the
    // hurt direction only multiplies it by 1 or -1.
    EXPECT_NEAR(full, Mth::sin(10.0f) * 10.0f * 20.0f / 10.0f, 1e-4f);
    EXPECT_NE(full, 0.0f);
    EXPECT_FLOAT_EQ(MinecartRenderer::wobble(10, 20.0f, -1, 0.0f), -full) << "the other hurt direction";
    EXPECT_EQ(MinecartRenderer::wobble(0, 20.0f, 1, 0.0f), 0.0f) << "no hurt time";
    // The partial tick is taken off the hurt time first, so 1 - 1 leaves nothing to wobble with.
    EXPECT_EQ(MinecartRenderer::wobble(1, 20.0f, 1, 1.0f), 0.0f) << "settled within the tick";
    EXPECT_EQ(MinecartRenderer::wobble(10, 0.0f, 1, 0.5f), 0.0f) << "no damage";
}

TEST_F(ObjectRenderersTest, CartsInOnePlaceAreDrawnAFractionApart) {
    const Vec3 a = MinecartRenderer::antiFlicker(1), b = MinecartRenderer::antiFlicker(2);
    EXPECT_FALSE(a.x == b.x && a.y == b.y && a.z == b.z);
    for (int id : {0, 1, 2, 77, 123456, -5}) {
        const Vec3 o = MinecartRenderer::antiFlicker(id);
        for (float v : {o.x, o.y, o.z}) EXPECT_LE(std::fabs(v), 0.00175f + 1e-7f) << id;
    }
    EXPECT_EQ(MinecartRenderer::antiFlicker(77).x, MinecartRenderer::antiFlicker(77).x) << "the same id, the same place";
}

TEST_F(ObjectRenderersTest, TheDispatcherHoldsTheObjectRenderers) {
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    EXPECT_NE(dynamic_cast<TntRenderer*>(dispatcher->getRenderer(2)), nullptr);
    EXPECT_NE(dynamic_cast<FallingTileRenderer*>(dispatcher->getRenderer(20)), nullptr);
    EXPECT_NE(dynamic_cast<PaintingRenderer*>(dispatcher->getRenderer(19)), nullptr);
    EXPECT_NE(dynamic_cast<MinecartRenderer*>(dispatcher->getRenderer(21)), nullptr);
    // The checks above use EXPECT, so a failed lookup still reaches this line and the shared
    // dispatcher does not outlive the test.
    EntityRenderDispatcher::destroy();
}

} // namespace

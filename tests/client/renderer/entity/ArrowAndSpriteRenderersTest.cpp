/*
 * Covers the renderers for arrows and for entities drawn as an item sprite, without drawing to a
 * screen. The arrow's shape is read back from the shared Tesselator and its wobble is checked as a
 * plain function. The remaining tests follow the renderers' life: the mesh is missing until a
 * first draw, the platform knows them as listeners while they exist, and the dispatcher picks them
 * by entity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/ArrowRenderer.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/ItemSpriteRenderer.h"
#include "client/renderer/entity/LazyMesh.h"
#include "client/renderer/support/BatchVertices.h"
#include "client/renderer/support/ChunkWorld.h"
#include "math/Mth.h"
#include "platform/AppPlatform.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/Snowball.h"
#include "world/entity/projectile/ThrownEgg.h"
#include "world/item/Item.h"

namespace {

using batchread::Vertex;

// A platform that serves nothing; it only keeps listeners.
class ListeningPlatform : public AppPlatform {
public:
    std::string getImagePath(const std::string& name, bool) override { return name; }
    void loadPNG(ImageData&, const std::string&, bool) override {}
    // Looks for an entry with both this listener and this priority, so a renderer registered under
    // another priority does not count.
    bool listens(const Listener* listener, float priority) const {
        return std::any_of(listeners.begin(), listeners.end(),
                           [&](const auto& entry) { return entry.first == priority && entry.second == listener; });
    }
};

// The arrow and sprite renderers over the game's registries and a level.
class ArrowAndSpriteRenderersTest : public levelrender::ChunkWorldTest {};

TEST_F(ArrowAndSpriteRenderersTest, AnArrowIsASquareTailAndTwoCrossedShaftQuads) {
    Tesselator::instance.begin(0);
    ArrowRenderer::tesselateArrow(Tesselator::instance);
    const std::vector<Vertex> v = batchread::vertices();
    // Stops the test on a wrong count, because the loop below steps through three groups of four
    // vertices by iterator.
    ASSERT_EQ(v.size(), size_t(ArrowRenderer::VERTICES));
    // The extent of one quad in space and texture. Every quad is flat along one axis, where both
    // ends are equal, such as x from -7 to -7 for the tail. The lowest u has no field because it
    // is 0 for all three. The fractions are exact in binary (0.15625 is 5/32, 0.3125 is 10/32), so
    // they can be compared with EXPECT_EQ.
    struct Quad {
        const char* name;
        float x0, x1, y0, y1, z0, z1, u1, v0, v1;
    } quads[] = {
        {"tail", -7, -7, -2, 2, -2, 2, 0.15625f, 0.15625f, 0.3125f},
        {"shaft from the side", -8, 8, -2, 2, 0, 0, 0.5f, 0.0f, 0.15625f},
        {"shaft from above", -8, 8, 0, 0, -2, 2, 0.5f, 0.0f, 0.15625f},
    };
    for (int q = 0; q < 3; ++q) {
        const Quad& e = quads[q];
        const auto first = v.begin() + 4 * q, last = first + 4;
        // Comparing the smallest and largest values leaves open at which corner a quad starts and
        // which way round it goes; the order of the quads themselves is fixed.
        const auto [xMin, xMax] = std::minmax_element(first, last, [](auto& a, auto& b) { return a.x < b.x; });
        const auto [yMin, yMax] = std::minmax_element(first, last, [](auto& a, auto& b) { return a.y < b.y; });
        const auto [zMin, zMax] = std::minmax_element(first, last, [](auto& a, auto& b) { return a.z < b.z; });
        const auto [uMin, uMax] = std::minmax_element(first, last, [](auto& a, auto& b) { return a.u < b.u; });
        const auto [vMin, vMax] = std::minmax_element(first, last, [](auto& a, auto& b) { return a.v < b.v; });
        EXPECT_EQ(xMin->x, e.x0) << e.name;
        EXPECT_EQ(xMax->x, e.x1) << e.name;
        EXPECT_EQ(yMin->y, e.y0) << e.name;
        EXPECT_EQ(yMax->y, e.y1) << e.name;
        EXPECT_EQ(zMin->z, e.z0) << e.name;
        EXPECT_EQ(zMax->z, e.z1) << e.name;
        EXPECT_EQ(uMin->u, 0.0f) << e.name;
        EXPECT_EQ(uMax->u, e.u1) << e.name;
        EXPECT_EQ(vMin->v, e.v0) << e.name;
        EXPECT_EQ(vMax->v, e.v1) << e.name;
    }
    // Ends the batch without drawing it, so the shared Tesselator is free for the next user.
    Tesselator::instance.cancel();
}

// With s = shake - a ticks left, the angle is -(s * sin(3s)) while s is above 0, and 0 otherwise.
// Half a tick after sticking, s is 7 - 0.5 = 6.5 and the sine is taken of 19.5. For an arrow in
// flight s is 0 - 0.7, below zero, so it does not wobble.
TEST_F(ArrowAndSpriteRenderersTest, AStuckArrowWobblesLessAndLessForSevenTicks) {
    struct Case {
        const char* name;
        int shake;
        float a;
        float degrees;
    } cases[] = {
        {"just stuck", 7, 0.0f, -(7.0f * Mth::sin(21.0f))},
        {"half a tick on", 7, 0.5f, -(6.5f * Mth::sin(19.5f))},
        {"last tick", 1, 0.25f, -(0.75f * Mth::sin(2.25f))},
        {"shake over", 1, 1.0f, 0.0f},
        {"never shaken", 0, 0.0f, 0.0f},
        {"flying", 0, 0.7f, 0.0f},
    };
    // The loop after this one passes 7 - s as the partial tick, which leaves s ticks. A sine is at
    // most 1 in size, so the angle cannot exceed s; the small allowance takes up float rounding.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ArrowRenderer::shakeAngle(c.shake, c.a), c.degrees) << c.name;
    // The wobble is bounded by the ticks left.
    for (float s = 0.05f; s <= 7.0f; s += 0.05f)
        EXPECT_LE(std::fabs(ArrowRenderer::shakeAngle(7, 7.0f - s)), s + 1e-4f) << s;
}

TEST_F(ArrowAndSpriteRenderersTest, AMeshNeverBuiltOrReleasedCountsAsMissing) {
    ArrowRenderer arrows;
    EXPECT_TRUE(meshMissing(arrows.mesh)) << "built on the first draw";
    // Suspending before anything was drawn releases a mesh that was never built, and that has to
    // leave it missing as well.
    arrows.onAppSuspended();
    EXPECT_TRUE(meshMissing(arrows.mesh));
    ItemSpriteRenderer sprites(Item::egg);
    EXPECT_TRUE(meshMissing(sprites.mesh));
    // The constructor keeps the item but not yet its texture name, so the name cannot be relied on
    // before the first build.
    EXPECT_TRUE(sprites.textureName.empty()) << "copied from the item when the mesh is built";
}

TEST_F(ArrowAndSpriteRenderersTest, TheRenderersListenToThePlatformWhileTheyLive) {
    // Neither renderer is handed the platform, so it has to exist before they are constructed for
    // them to find it. The inner block ends their lives first, and the empty list afterwards shows
    // that their destructors take them off.
    ListeningPlatform platform;
    {
        ArrowRenderer arrows;
        ItemSpriteRenderer sprites(Item::snowBall);
        EXPECT_TRUE(platform.listens(&arrows, 1.0f));
        EXPECT_TRUE(platform.listens(&sprites, 1.0f));
        EXPECT_EQ(platform.getListeners().size(), 2u);
    }
    EXPECT_TRUE(platform.getListeners().empty());
}

TEST_F(ArrowAndSpriteRenderersTest, TheDispatcherDrawsDroppedItemsArrowsEggsAndSnowballs) {
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    ItemEntity dropped(level.get(), 0, 70, 0, ItemInstance(Item::apple, 1, 0));
    Arrow arrow(level.get());
    ThrownEgg egg(level.get());
    Snowball snowball(level.get());
    // The cast gives null for a renderer of another class, so a non-null result proves which kind
    // the dispatcher chose.
    EXPECT_NE(dynamic_cast<ItemRenderer*>(dispatcher->getRenderer(&dropped)), nullptr);
    EXPECT_NE(dynamic_cast<ArrowRenderer*>(dispatcher->getRenderer(&arrow)), nullptr);
    auto* eggs = dynamic_cast<ItemSpriteRenderer*>(dispatcher->getRenderer(&egg));
    auto* snowballs = dynamic_cast<ItemSpriteRenderer*>(dispatcher->getRenderer(&snowball));
    ASSERT_NE(eggs, nullptr);
    ASSERT_NE(snowballs, nullptr);
    // Eggs and snowballs share one renderer class, so the class alone does not tell them apart;
    // the item each renderer holds does.
    EXPECT_EQ(eggs->item, Item::egg);
    EXPECT_EQ(snowballs->item, Item::snowBall);
    // The dispatcher is a single shared instance, so it is torn down here and its renderers are
    // not left over for later tests.
    EntityRenderDispatcher::destroy();
}

} // namespace

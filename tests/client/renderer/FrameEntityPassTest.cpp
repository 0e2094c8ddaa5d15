/*
 * Checks which entities and tile entities EntityPass::collect chooses for a frame, and in what
 * order. The fixture puts pigs and carts into a real level and makes one pig the camera; a test
 * then calls collect with an eye position and a visibility predicate and reads the results from
 * the pass. The lists are filled anew by a collect, so one test can call it several times and
 * compare.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/renderer/EntityPass.h"
#include "client/support/ModeWorld.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/item/MinecartRideable.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {

// The frame's choice of entities over a stone world, with a pig as the
// camera unless a test says otherwise.
class FrameEntityPassTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        camera = spawn<Pig>(20.0f, 20.0f);
        game.cameraTarget = camera;
    }
    // The camera target is cleared first, so the game holds no pointer to the pig while the base
    // fixture takes the world down.
    void TearDown() override {
        game.cameraTarget = nullptr;
        ModeWorldTest::TearDown();
    }

    template <typename T>
    T* spawn(float x, float z) {
        auto* e = new T(level.get());
        // The position of an entity lies positionHeight above its feet, so this stands it on the
        // ground. The entity is handed to the level by raw pointer and is not deleted here.
        e->setPos(x, static_cast<float>(GROUND) + e->positionHeight, z);
        level->addEntity(e);
        return e;
    }
    // drawMap is keyed for drawing order, so an entity has to be looked for among the values.
    bool drawn(Entity* e) const {
        return std::any_of(pass.drawMap.begin(), pass.drawMap.end(), [e](const auto& kv) { return kv.second == e; });
    }
    Vec3 eye() const { return camera->getPos(1.0f); }

    EntityPass pass{&game, nullptr};
    Pig* camera = nullptr;
    EntityPass::Visible everything = [](const AABB&) { return true; };
};

TEST_F(FrameEntityPassTest, FirstPersonHidesTheCameraThirdPersonShowsIt) {
    Pig* other = spawn<Pig>(24.0f, 20.0f);
    ASSERT_TRUE(pass.collect(eye(), everything));
    EXPECT_FALSE(drawn(camera));
    EXPECT_TRUE(drawn(other));
    EXPECT_EQ(pass.renderedEntities, 1);
    // The total also counts the hidden camera, so it is 2 while only 1 is rendered.
    EXPECT_EQ(pass.totalEntities, 2);

    game.options.thirdPersonView = true;
    ASSERT_TRUE(pass.collect(eye(), everything));
    EXPECT_TRUE(drawn(camera));
    EXPECT_EQ(pass.renderedEntities, 2);
}

TEST_F(FrameEntityPassTest, OutsideTheViewIsNotDrawn) {
    Pig* seen = spawn<Pig>(24.0f, 20.0f);
    Pig* behind = spawn<Pig>(10.0f, 20.0f);
    // Splits the pigs by x alone: the one at 24 passes, the one at 10 does not.
    const EntityPass::Visible ahead = [](const AABB& box) { return box.minX > 15.0f; };
    ASSERT_TRUE(pass.collect(eye(), ahead));
    EXPECT_TRUE(drawn(seen));
    EXPECT_FALSE(drawn(behind));
}

TEST_F(FrameEntityPassTest, AnEntityInAChunkNotLoadedIsNotDrawn) {
    // A pig carried into a chunk nothing has loaded, close to the eye.
    Pig* off = spawn<Pig>(22.0f, 20.0f);
    ASSERT_FALSE(level->hasChunkAt(200, GROUND, 200));
    // The fields are written directly instead of through setPos, which moves the pig without
    // loading the chunk it now lies in. The eye is 3 blocks from it and the predicate accepts any
    // box, so neither distance nor view can be what hides it.
    off->x = 200.0f;
    off->z = 200.0f;
    const Vec3 near(200.0f, static_cast<float>(GROUND) + 1.0f, 197.0f);
    ASSERT_TRUE(pass.collect(near, everything));
    EXPECT_FALSE(drawn(off));
    // Once its chunk is there it is drawn.
    level->getTile(200, GROUND, 200);
    ASSERT_TRUE(level->hasChunkAt(200, GROUND, 200));
    ASSERT_TRUE(pass.collect(near, everything));
    EXPECT_TRUE(drawn(off));
    // Back to where it was added, so the world is taken down with the pig in its own chunk.
    off->x = 22.0f;
    off->z = 20.0f;
}

TEST_F(FrameEntityPassTest, TheCartThePlayerRidesIsDrawnOutsideTheView) {
    auto* ridden = spawn<MinecartRideable>(10.0f, 20.0f);
    auto* empty = spawn<MinecartRideable>(11.0f, 20.0f);
    ridden->rider = player.get();
    // Nothing passes the view test, so the ridden cart can only be drawn through its rider; the
    // empty cart shows that carts in general get no such exception.
    const EntityPass::Visible nothing = [](const AABB&) { return false; };
    ASSERT_TRUE(pass.collect(eye(), nothing));
    EXPECT_TRUE(drawn(ridden));
    EXPECT_FALSE(drawn(empty));
    ridden->rider = nullptr;
}

TEST_F(FrameEntityPassTest, DrawnGroupedByRendererLargestFirst) {
    Pig* pigA = spawn<Pig>(24.0f, 20.0f);
    auto* cart = spawn<MinecartRideable>(25.0f, 20.0f);
    Pig* pigB = spawn<Pig>(26.0f, 20.0f);
    ASSERT_TRUE(pass.collect(eye(), everything));
    std::vector<Entity*> order;
    for (const auto& [id, e] : pass.drawMap) order.push_back(e);
    // The cart was added between the pigs yet comes first, and pigs, sharing a renderer, keep the
    // order in which they were added.
    EXPECT_EQ(order, (std::vector<Entity*>{cart, pigA, pigB}));
}

TEST_F(FrameEntityPassTest, NoEntitiesInTheTwoFramesAfterAGridRebuild) {
    spawn<Pig>(24.0f, 20.0f);
    // Each refused collect uses up one of the two frames, so the third call is the first to fill
    // the map. It then holds one pig, as the camera is hidden.
    pass.noEntityRenderFrames = 2;
    EXPECT_FALSE(pass.collect(eye(), everything));
    EXPECT_TRUE(pass.drawMap.empty());
    EXPECT_FALSE(pass.collect(eye(), everything));
    EXPECT_TRUE(pass.drawMap.empty());
    EXPECT_TRUE(pass.collect(eye(), everything));
    EXPECT_EQ(pass.drawMap.size(), 1u);
}

TEST_F(FrameEntityPassTest, AVisibleChestIsDrawnWithoutAShadow) {
    put(22, GROUND, 20, Tile::chest->id);
    ASSERT_NE(level->getTileEntity(22, GROUND, 20), nullptr);
    ASSERT_TRUE(pass.collect(eye(), everything));
    ASSERT_EQ(pass.visibleTileEntities.size(), 1u);
    EXPECT_TRUE(pass.shadowTileEntities.empty());
    const EntityPass::Visible nothing = [](const AABB&) { return false; };
    ASSERT_TRUE(pass.collect(eye(), nothing));
    EXPECT_TRUE(pass.visibleTileEntities.empty());
}

} // namespace

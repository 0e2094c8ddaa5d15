/*
 * Checks two camera entities in a test level: the tripod that falls, rests and, once used, counts
 * down to a picture, and the free camera that hovers over a followed entity. The fixture adds a
 * player as owner and registers a listener that collects pictures and particles for the tests to
 * read back. Cameras are ticked by direct calls, which keeps tick counts exact, and the level's
 * entity pass runs where an entity has to be freed. Cameras built on the stack are never added to
 * the level, which owns what it is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "nbt/CompoundTag.h"
#include "world/entity/CameraEntity.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/TripodCamera.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/EntityWorld.h"

namespace {

using testworld::EntityWorldTest;

// Also records each picture the level asks for.
class PictureListener : public testworld::EffectListener {
public:
    void takePicture(TripodCamera* camera, Entity* owner) override { pictures.push_back({camera, owner}); }
    struct Picture {
        TripodCamera* camera;
        Entity* owner;
    };
    std::vector<Picture> pictures;
};

class TripodCameraTest : public EntityWorldTest {
protected:
    static constexpr int EXPLODE = 4;
    static constexpr int SMOKE = 3;

    void SetUp() override {
        EntityWorldTest::SetUp();
        // The base fixture's listener is swapped out, so particles are counted in the same object
        // as the pictures.
        level->removeListener(&effects);
        level->addListener(&pictures);
        owner = new Player(level.get(), false);
        owner->setPos(20.5f, GROUND + owner->positionHeight, 20.5f);
        owner->yaw = 37.0f;
        owner->pitch = -12.0f;
        level->addEntity(owner); // the level owns it
    }
    void TearDown() override {
        // Undone before the base teardown, so that the level keeps no pointer to pictures, a
        // member that dies with this fixture.
        level->removeListener(&pictures);
        level->addListener(&effects);
        EntityWorldTest::TearDown();
    }
    // A camera resting on the ground in front of the owner.
    TripodCamera* resting() {
        // The level owns the result, so tests must not delete it. Clearing the particles after
        // five settling ticks makes later counts start from zero.
        auto* camera = new TripodCamera(level.get(), owner, 22.5f, GROUND, 20.5f);
        level->addEntity(camera);
        for (int i = 0; i < 5; ++i) camera->tick();
        pictures.particles.clear();
        return camera;
    }

    PictureListener pictures;
    Player* owner = nullptr;
};

TEST_F(TripodCameraTest, ItFacesAsItsOwnerDidAndIsNeverSavedOrPushed) {
    TripodCamera camera(level.get(), owner, 3.0f, 70.0f, 4.0f);
    EXPECT_EQ(camera.yaw, 37.0f);
    EXPECT_EQ(camera.prevYaw, 37.0f);
    EXPECT_EQ(camera.pitch, -12.0f);
    EXPECT_EQ(camera.prevPitch, -12.0f);
    EXPECT_EQ(camera.boxWidth, 1.0f);
    EXPECT_EQ(camera.boxHeight, 1.5f);
    EXPECT_EQ(camera.positionHeight, 0.5f);
    EXPECT_EQ(camera.x, 3.0f);
    EXPECT_EQ(camera.y, 70.0f);
    EXPECT_EQ(camera.prevY, 70.0f);
    EXPECT_EQ(camera.lastTickY, 70.0f);
    EXPECT_EQ(camera.rendererId, 5);
    EXPECT_TRUE(camera.blocksBuilding);
    EXPECT_FALSE(camera.isPushable());
    EXPECT_TRUE(camera.isPickable());
    EXPECT_TRUE(camera.interactPreventDefault());
    EXPECT_EQ(camera.getOwner(), owner);
    CompoundTag tag;
    EXPECT_FALSE(camera.save(&tag)) << "type id 0 is never saved";
    camera.remove();
    EXPECT_FALSE(camera.isPickable());
}

TEST_F(TripodCameraTest, DroppedInMidAirItFallsBouncesAndComesToRest) {
    TripodCamera camera(level.get(), owner, 30.5f, GROUND + 6.0f, 30.5f);
    // The model moves after gravity but before drag. Tick 0 goes down 0.04 and leaves vy at
    // -0.0392; tick 1 goes down 0.0792. Drag before the move would already be 0.0008 off on tick
    // 0, more than the tolerance.
    float vy = 0.0f, y = camera.y;
    // Free fall: gravity 0.04 a tick, then drag 0.98.
    for (int tick = 0; tick < 5; ++tick) {
        camera.tick();
        vy -= 0.04f;
        y += vy;
        vy *= 0.98f;
        EXPECT_NEAR(camera.y, y, 1e-4f) << "tick " << tick;
        EXPECT_NEAR(camera.motionY, vy, 1e-5f) << "tick " << tick;
    }
    // The count carries on from the loop above and into the one below. The cap of 100 turns a
    // camera that never lands into a failed assertion.
    int tick = 5;
    for (; tick < 100 && !camera.onGround; ++tick) camera.tick();
    ASSERT_TRUE(camera.onGround);
    // The ground stops the fall; what is left to bounce back is nothing.
    EXPECT_EQ(camera.motionY, 0.0f);
    EXPECT_NEAR(camera.box.minY, static_cast<float>(GROUND), 1e-3f);
    for (; tick < 200; ++tick) {
        camera.tick();
        ASSERT_NEAR(camera.box.minY, static_cast<float>(GROUND), 1e-3f) << "at rest, tick " << tick;
    }
}

// Expected timeline: ticks 1 to 71 give one puff of smoke each, tick 72 takes the picture with
// three explosion particles, and tick 80 removes the camera without further particles.
TEST_F(TripodCameraTest, OnePictureOfTheOwner72TicksAfterTheFirstUse) {
    TripodCamera* camera = resting();
    EXPECT_TRUE(camera->interactWithPlayer(owner));
    int pictureTick = -1, removedTick = -1;
    size_t smokeBefore = 0;
    for (int tick = 1; tick <= 100 && removedTick < 0; ++tick) {
        // Nine ticks have run by now, so a restarted countdown would move the picture from tick 72
        // to 81.
        if (tick == 10) camera->interactWithPlayer(nullptr); // again: changes nothing
        camera->tick();
        if (pictureTick < 0 && !pictures.pictures.empty()) {
            pictureTick = tick;
            smokeBefore = static_cast<size_t>(pictures.count(SMOKE));
            // This has to leave the test on failure: a fourth explosion particle would make the
            // loop below read past the end of heights.
            ASSERT_EQ(pictures.count(EXPLODE), 3);
            // The puff rises in three steps above the camera.
            const float heights[] = {0.6f, 0.8f, 1.0f};
            int i = 0;
            for (const auto& p : pictures.particles) {
                if (p.type != EXPLODE) continue;
                EXPECT_FLOAT_EQ(p.y, camera->y + heights[i++]);
                EXPECT_FLOAT_EQ(p.x, camera->x);
            }
        }
        if (camera->removed) removedTick = tick;
    }
    EXPECT_EQ(pictureTick, 72);
    EXPECT_EQ(removedTick, 80);
    ASSERT_EQ(pictures.pictures.size(), 1u);
    EXPECT_EQ(pictures.pictures[0].camera, camera);
    EXPECT_EQ(pictures.pictures[0].owner, owner);
    EXPECT_EQ(smokeBefore, 71u) << "one puff of smoke a tick while counting down to the picture";
    EXPECT_EQ(pictures.count(SMOKE), 71) << "none after it";
    EXPECT_EQ(pictures.count(EXPLODE), 3);
}

TEST_F(TripodCameraTest, AnUntouchedCameraNeverCountsDown) {
    TripodCamera* camera = resting();
    for (int tick = 0; tick < 200; ++tick) camera->tick();
    EXPECT_EQ(camera->countdown, TripodCamera::COUNTDOWN);
    EXPECT_FALSE(camera->removed);
    EXPECT_TRUE(pictures.pictures.empty());
    EXPECT_TRUE(pictures.particles.empty());
}

// The owner goes halfway through the countdown. In the first case its object still exists and is
// just marked; in the second it is deleted, so a raw pointer kept by the camera would dangle.
TEST_F(TripodCameraTest, NoPictureOnceTheOwnerHasLeftTheLevel) {
    struct Case {
        const char* name;
        bool freed; // unlinked and deleted by an entity pass, not only marked
    } cases[] = {{"marked removed", false}, {"left the game and freed", true}};
    for (const Case& c : cases) {
        pictures.pictures.clear();
        if (owner == nullptr) {
            owner = new Player(level.get(), false);
            owner->setPos(20.5f, GROUND + owner->positionHeight, 20.5f);
            level->addEntity(owner);
        }
        TripodCamera* camera = resting();
        camera->interactWithPlayer(owner);
        // Forty ticks stay short of the picture at 72, even if each of the 20 entity passes below
        // ticks the camera once more, which makes 60. The next 40 bring it to at least 80, the
        // removal tick.
        for (int tick = 0; tick < 40; ++tick) camera->tick();
        owner->leftGame = c.freed; // as a peer's player that leaves the host
        level->removeEntity(owner);
        if (c.freed) {
            // Read now, since the passes delete the player.
            const int id = owner->entityId;
            // A player that left is kept a few ticks for late packets.
            for (int pass = 0; pass < 20; ++pass) level->tickEntities();
            ASSERT_EQ(level->getEntity(id), nullptr) << c.name;
            owner = nullptr;
        }
        EXPECT_EQ(camera->getOwner(), nullptr) << c.name;
        for (int tick = 0; tick < 40 && !camera->removed; ++tick) camera->tick();
        EXPECT_TRUE(pictures.pictures.empty()) << c.name;
        EXPECT_TRUE(camera->removed) << c.name << ": it still puffs and goes";
        // Dropped in the marked case too, because the entity passes of the next round may free
        // that player.
        owner = nullptr;
    }
}

TEST_F(TripodCameraTest, TheCameraItemSetsOneUpAtTheUserEachTimeItIsUsed) {
    EntityMaker::set(nullptr); // the game's own maker
    ItemInstance stack(Item::camera, 1, 0);
    const size_t before = level->entities.size();
    for (int use = 0; use < 2; ++use) EXPECT_EQ(Item::camera->use(&stack, level.get(), owner), &stack);
    EXPECT_EQ(stack.count, 1) << "not used up";
    ASSERT_EQ(level->entities.size(), before + 2);
    auto* camera = dynamic_cast<TripodCamera*>(level->entities.back());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->x, owner->x);
    EXPECT_EQ(camera->y, owner->y);
    EXPECT_EQ(camera->z, owner->z);
    EXPECT_EQ(camera->getOwner(), owner);
}

// The camera is found in no entity list, so the passes below do not tick it and it moves just when
// the test says.
TEST_F(TripodCameraTest, AFreeCameraHoversAboveWhatItFollowsWithoutBlur) {
    CameraEntity camera(level.get());
    EXPECT_EQ(camera.x, 128.0f);
    EXPECT_EQ(camera.y, 72.0f);
    EXPECT_EQ(camera.z, 128.0f);
    EXPECT_EQ(camera.pitch, 90.0f);
    EXPECT_EQ(camera.getEntityTypeId(), 0);
    EXPECT_FLOAT_EQ(camera.getBaseSpeed(), 0.2f);

    camera.tick(); // following nothing: stays put
    EXPECT_EQ(camera.y, 72.0f);

    camera.followId = owner->entityId;
    camera.tick();
    EXPECT_EQ(camera.x, owner->x);
    EXPECT_EQ(camera.y, owner->y + CameraEntity::HOVER_HEIGHT);
    EXPECT_EQ(camera.z, owner->z);
    // The owner goes from x 20.5 to 23.5, so the camera ends at 23.5 with 20.5 as its previous
    // place.
    owner->setPos(owner->x + 3.0f, owner->y, owner->z);
    camera.tick();
    EXPECT_EQ(camera.x, owner->x);
    EXPECT_EQ(camera.prevX, owner->x - 3.0f) << "the last place, not a blend";
    EXPECT_EQ(camera.lastTickX, owner->x - 3.0f);

    // The followed entity leaves: the camera stays where it is.
    const float x = camera.x, y = camera.y, z = camera.z;
    owner->leftGame = true;
    level->removeEntity(owner);
    for (int pass = 0; pass < 20; ++pass) level->tickEntities();
    owner = nullptr;
    camera.tick();
    EXPECT_EQ(camera.x, x);
    EXPECT_EQ(camera.y, y);
    EXPECT_EQ(camera.z, z);
    // The previous position catches up even when there is nothing left to follow.
    EXPECT_EQ(camera.prevX, x);
}

} // namespace

/*
 * Checks how a TempEPtr follows an entity through its level. Assigning an entity stores its id and
 * registers the pointer with that entity's level, lock() looks the entity up and keeps the answer
 * for the current pass, and level->tickEntities() starts a new pass. The tests change the entity,
 * the assignment or the pointer's lifetime and then compare the cached state with the level's
 * count of registered pointers.
 */
#include <gtest/gtest.h>

#include "world/entity/ai/TempEPtr.h"
#include "world/support/MobWorld.h"

using namespace testworld;

namespace {

class TempEPtrTest : public MobWorldTest {
protected:
    // Asks the fixture's own level only, so a pointer that has moved to another level must be
    // checked on that level directly.
    bool registered(_TickPtr* p) { return level->isTemporaryPointerRegistered(p); }
};

TEST_F(TempEPtrTest, ResolvesOncePerPassAndForgetsRemovedEntities) {
    ScriptMob* mob = spawn();
    TempEPtr<Mob> ptr;
    EXPECT_EQ(ptr.lock(), nullptr); // a fresh pointer refers to nothing
    ptr = mob;
    EXPECT_TRUE(registered(&ptr));
    EXPECT_EQ(ptr.getEntityId(), mob->entityId);
    EXPECT_FALSE(ptr.isResolved());
    EXPECT_EQ(ptr.lock(), mob);
    EXPECT_TRUE(ptr.isResolved());

    level->removeEntity(mob);
    // Within the pass the answer is kept ...
    EXPECT_EQ(ptr.lock(), mob);
    // ... and the next pass looks again and finds nothing.
    level->tickEntities();
    EXPECT_FALSE(ptr.isResolved());
    EXPECT_EQ(ptr.lock(), nullptr);
}

TEST_F(TempEPtrTest, ReassigningTheSameEntityChangesNothingAndNullUnregisters) {
    ScriptMob* mob = spawn();
    TempEPtr<Entity> ptr;
    ptr = mob;
    ASSERT_EQ(ptr.lock(), mob);
    // Must be a no-op: the cached answer survives, and the count stays 1 instead of rising to 2
    // through a second registration.
    ptr = mob;
    EXPECT_TRUE(ptr.isResolved());
    EXPECT_EQ(level->getTemporaryPointerCount(), 1);

    ptr = nullptr;
    EXPECT_FALSE(registered(&ptr));
    EXPECT_EQ(ptr.getEntityId(), 0);
    EXPECT_EQ(ptr.getLevel(), nullptr);
    EXPECT_EQ(ptr.lock(), nullptr);
}

TEST_F(TempEPtrTest, DestroyedPointersLeaveTheLevel) {
    Player* player = addPlayer(8.5f, (float)GROUND, 8.5f);
    {
        TempEPtr<Player> ptr;
        ptr = player;
        EXPECT_EQ(ptr.lock(), player);
        EXPECT_TRUE(registered(&ptr));
    }
    EXPECT_EQ(level->getTemporaryPointerCount(), 0);
    level->tickEntities(); // would touch a dangling pointer if one were left
}

TEST_F(TempEPtrTest, MovingToAnotherLevelLeavesTheFirstOne) {
    std::unique_ptr<Level> other = makeLevel(false);
    ScriptMob* here = spawn();
    auto* there = new ScriptMob(other.get());
    other->addEntity(there);
    {
        // The inner scope ends the pointer's life while the second level still exists, so that
        // level's count can be read afterwards.
        TempEPtr<Mob> ptr;
        ptr = here;
        ptr = there;
        EXPECT_FALSE(registered(&ptr));
        EXPECT_TRUE(other->isTemporaryPointerRegistered(&ptr));
        EXPECT_EQ(ptr.lock(), there);
    }
    EXPECT_EQ(other->getTemporaryPointerCount(), 0);
}

} // namespace

/*
 * Checks the age counter of animals and the baby flag derived from it. A negative age is a baby
 * and a positive one a cool-down; aiStep() moves both towards 0. The flag is bit 0 of a synched
 * byte, so the tests clear the dirty mark before a change and look at it afterwards to see whether
 * clients would be told.
 */
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/animal/AnimalWorld.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"

using namespace testworld;

namespace {

class AgableMobTest : public AnimalWorldTest {};

TEST_F(AgableMobTest, TheBabyFlagFollowsTheAgeAcrossZeroOnly) {
    Cow* cow = put<Cow>();
    SynchedEntityData& data = *cow->getEntityData();
    data.clearDirty();
    cow->setAge(-24000);
    EXPECT_TRUE(data.isDirty());
    EXPECT_EQ(data.getByte(AgableMob::DATA_AGE_FLAGS_ID) & 1, 1);
    EXPECT_TRUE(cow->isBaby());
    data.clearDirty();
    cow->setAge(-23999);
    EXPECT_FALSE(data.isDirty()) << "no change on the wire while still a baby";
    cow->setAge(0);
    EXPECT_TRUE(data.isDirty());
    EXPECT_EQ(data.getByte(AgableMob::DATA_AGE_FLAGS_ID) & 1, 0);
    EXPECT_FALSE(cow->isBaby());
    data.clearDirty();
    cow->setAge(6000);
    EXPECT_FALSE(data.isDirty()) << "a cool-down is no baby";
}

TEST_F(AgableMobTest, BabiesGrowUpAndCoolDownsEndOneTickPerStep) {
    Cow* baby = put<Cow>(8.5f, 8.5f);
    Cow* parent = put<Cow>(12.5f, 8.5f);
    // The baby needs three steps from -3 to 0, while the parent reaches 0 after two. The third
    // step therefore shows that the parent's age does not run on into negative values and make it
    // a baby again.
    baby->setAge(-3);
    parent->setAge(2);
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(baby->isBaby()) << i;
        baby->aiStep();
        parent->aiStep();
    }
    EXPECT_EQ(baby->getAge(), 0);
    EXPECT_FALSE(baby->isBaby());
    EXPECT_EQ(parent->getAge(), 0) << "stops at 0";
    EXPECT_FLOAT_EQ(baby->getShadowRadius(), 0.9f * 0.8f);
    baby->setAge(-1);
    // A baby's shadow is half the adult's: 0.72 becomes 0.36.
    EXPECT_FLOAT_EQ(baby->getShadowRadius(), 0.9f * 0.8f * 0.5f);
}

TEST_F(AgableMobTest, ClientsReadTheBabyFlagNotTheAge) {
    auto client = makeLevel(true);
    Cow cow(client.get());
    cow.setAge(-5);
    EXPECT_TRUE(cow.isBaby());
    // Clears the flag while the age stays at -5. The two now disagree, which shows which one
    // isBaby() reads on a client.
    cow.getEntityData()->set<signed char>(AgableMob::DATA_AGE_FLAGS_ID, 0);
    EXPECT_FALSE(cow.isBaby()) << "the host's word counts";
}

TEST_F(AgableMobTest, AgeAndLoveAreSavedAndTheFlagFollowsOnLoad) {
    Cow* cow = put<Cow>();
    cow->setAge(-100);
    cow->interactWithPlayer(nullptr);
    CompoundTag tag;
    cow->addAdditonalSaveData(&tag);
    EXPECT_EQ(tag.getInt("Age"), -100);
    EXPECT_EQ(tag.getInt("InLove"), 0);

    Cow loaded(level.get());
    // Replaces the saved 0, since a loaded 0 could not be told from a new animal's default.
    tag.putInt("InLove", 77);
    loaded.readAdditionalSaveData(&tag);
    EXPECT_EQ(loaded.getAge(), -100);
    EXPECT_EQ(loaded.getInLove(), 77);
    EXPECT_EQ(loaded.getEntityData()->getByte(AgableMob::DATA_AGE_FLAGS_ID) & 1, 1);
}

} // namespace

/*
 * Runs a RemotePlayer in a test level and checks how its item-use state follows a shared flag, and
 * how its inventory answers when given items. The fixture readies the level before it builds the
 * player on it, and lets the player go before the base class tears down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/entity/player/PlayerWorld.h"
#include "world/entity/player/RemotePlayer.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"

using namespace testworld;

namespace {

class RemotePlayerTest : public PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        replaceLevel(true);
        remote = std::make_unique<RemotePlayer>(level.get(), false);
        remote->setPos(8.5f, (float)GROUND + remote->positionHeight, 8.5f);
    }
    void TearDown() override {
        remote.reset();
        PlayerWorldTest::TearDown();
    }
    std::unique_ptr<RemotePlayer> remote;
};

TEST_F(RemotePlayerTest, TheUseMirrorFollowsTheHostsFlag) {
    struct Step {
        const char* name;
        bool holdsApple;
        bool flag;
        bool using_;
        bool started;
    };
    const Step steps[] = {
        {"the flag goes on with an apple held", true, true, true, true},
        {"the flag stays on", true, true, true, true},
        {"the flag clears", true, false, false, false},
        {"the flag goes on with nothing held", false, true, false, true},
        {"its clear still ends the use", false, false, false, false},
    };
    // The rows share one player and depend on their order: row two expects the use from row one to
    // last, and the final row clears the started mark that row four set with an empty hand.
    for (const Step& s : steps) {
        ItemInstance apple(Item::apple->id, 1, 0);
        remote->inventory->setItem(RemotePlayer::HELD_ITEM_SLOT, s.holdsApple ? &apple : nullptr);
        remote->setSharedFlag(RemotePlayer::USING_ITEM_FLAG, s.flag);
        remote->tick();
        EXPECT_EQ(remote->isUsingItem(), s.using_) << s.name;
        EXPECT_EQ(remote->hasStartedUsing, s.started) << s.name;
    }
}

TEST_F(RemotePlayerTest, ItemsAddedToARemotePlayerAreTakenButNotStored) {
    ItemInstance apples(Item::apple->id, 3, 0);
    // True means the stack was accepted, not that it can be found again: the lookup below answers
    // -1.
    EXPECT_TRUE(remote->inventory->add(&apples));
    EXPECT_EQ(remote->inventory->getSlot(Item::apple->id), -1);
}

}  // namespace

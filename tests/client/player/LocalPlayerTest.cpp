/*
 * Plays a LocalPlayer through single moves, AI steps and whole ticks and checks its state, the
 * packets it sends and the calls it makes on its screens. The fixture wires the player to a
 * scripted move input and to screens that write their calls down, while session->sent collects the
 * packets as lines of text. Many tests run a table of cases on one world, so a case has to set or
 * clear what the one before it could have left behind, unless the rows build on each other. After
 * useMode a test calls attach again before it steps the player.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "client/input/ControllerTurnInput.h"
#include "client/input/CustomInputHolder.h"
#include "client/input/Keyboard.h"
#include "client/input/KeyboardPadInput.h"
#include "client/support/ModeWorld.h"
#include "nbt/CompoundTag.h"
#include "world/entity/item/MinecartRideable.h"
#include "world/entity/player/PlayerScreens.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"

namespace {

// A move input whose fields the test sets; a jump state queued for the
// next tick is taken when the player ticks the input, as a device's would.
class ScriptedInput : public IMoveInput {
public:
    // Runs when the player asks its input, so ticks tells whether it was asked at all. A queued 0
    // releases jump and a 1 presses it; -1 leaves jumping as the test set it.
    void tick(Player*) override {
        ++ticks;
        if (nextJumping >= 0) jumping = nextJumping;
    }
    int ticks = 0;
    // Not cleared when taken: a queued 1 stays pressed on each later tick until the test writes
    // another value.
    int nextJumping = -1;
};

// The screens and HUD of this machine, written down.
class RecordingScreens : public PlayerScreens {
public:
    void openWorkbench(int size) override { calls.push_back("workbench " + std::to_string(size)); }
    void openInBed() override { calls.push_back("in bed"); }
    bool isScreenOpen() override { return open; }
    bool screenPassesEvents() override { return passes; }
    bool closeOnPlayerHurt() override { return closesOnHurt; }
    void closeScreen() override {
        calls.push_back("close");
        open = false;
    }
    void showTipMessage(const std::string& tip) override { calls.push_back("tip " + tip); }
    void displayClientMessage(const std::string& text) override { calls.push_back("message " + text); }

    std::vector<std::string> calls;
    bool open = false;
    bool passes = false;
    bool closesOnHurt = false;
};

class LocalPlayerTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        attach();
    }
    // The player is held by the base fixture and outlives input and screens, which are members
    // here, so its pointers to both are cut first.
    void TearDown() override {
        if (player) {
            player->setScreens(nullptr);
            player->input = nullptr;
        }
        ModeWorldTest::TearDown();
    }

    void attach() {
        player->input = &input;
        player->setScreens(&screens);
    }

    // Stands the player with its feet on the ground at (x, z), looking along +x.
    void standAt(float px, float pz) {
        // setPos takes a height that lies positionHeight above the feet, so the feet come to rest
        // on GROUND.
        player->setPos(px, static_cast<float>(GROUND) + player->positionHeight, pz);
        player->yaw = -90.0f;
    }

    // One tick with the reports of the ticks before it already sent.
    void settle() {
        // The first tick reports the position by itself. Letting it pass here leaves in sent only
        // what the action under test causes.
        player->tick();
        session->sent.clear();
    }

    std::string id() const { return std::to_string(player->entityId); }

    ScriptedInput input;
    RecordingScreens screens;
};

// ---- auto-jump ----

TEST_F(LocalPlayerTest, AutoJumpOnlyOntoAFullStepWithRoomAbove) {
    struct Case {
        const char* name;
        Tile** ahead;       // at foot level one tile ahead; null: nothing
        Tile** overhead;    // above it; null: air
        int overheadRise;   // how far above it
        // A jump needs the move to enter a new half tile. From 8.4 by 0.2 the player passes 8.5
        // and reaches 8.6; from 8.55 it gets to 8.75 at most and stays between 8.5 and 9, so that
        // row expects none.
        float fromX, dx;    // the move along x
        bool enabled;
        bool jumps;
    };
    const Case cases[] = {
        {"a stone step", &Tile::rock, nullptr, 1, 8.4f, 0.2f, true, true},
        {"a step with a block on it", &Tile::rock, &Tile::rock, 1, 8.4f, 0.2f, true, false},
        {"a step with a block two above it", &Tile::rock, &Tile::rock, 2, 8.4f, 0.2f, true, false},
        {"a step with a flower on it", &Tile::rock, &Tile::flower, 1, 8.4f, 0.2f, true, true},
        {"nothing ahead", nullptr, nullptr, 1, 8.4f, 0.2f, true, false},
        {"a fence", &Tile::fence, nullptr, 1, 8.4f, 0.2f, true, false},
        {"a half slab", &Tile::stoneSlabHalf, nullptr, 1, 8.4f, 0.2f, true, false},
        {"stairs", &Tile::stairs_wood, nullptr, 1, 8.4f, 0.2f, true, false},
        {"a carpet", &Tile::woolCarpet, nullptr, 1, 8.4f, 0.2f, true, false},
        {"a flower is no step", &Tile::flower, nullptr, 1, 8.4f, 0.2f, true, false},
        {"no new half tile", &Tile::rock, nullptr, 1, 8.55f, 0.2f, true, false},
        {"auto-jump switched off", &Tile::rock, nullptr, 1, 8.4f, 0.2f, false, false},
    };
    for (const Case& c : cases) {
        // Empties the three tiles the last case could have filled: the step at GROUND and a block
        // one or two above it.
        for (int y = GROUND; y < GROUND + 3; ++y) level->setTile(9, y, 8, 0, 3);
        if (c.ahead != nullptr) put(9, GROUND, 8, (*c.ahead)->id);
        if (c.overhead != nullptr) put(9, GROUND + c.overheadRise, 8, (*c.overhead)->id);
        player->autoJumpTime = 0;
        player->autoJumpEnabled = c.enabled;
        standAt(c.fromX, 8.5f);
        player->move(c.dx, 0.0f, 0.0f);
        EXPECT_EQ(player->autoJumpTime, c.jumps ? 1 : 0) << c.name;
    }
}

// The stone step again, followed further: the move leaves a count of 1, updateAi shows it as a
// pressed jump, and the next move uses it up.
TEST_F(LocalPlayerTest, AnAutoJumpPressesJumpForTheNextMoveOnly) {
    put(9, GROUND, 8, Tile::rock->id);
    standAt(8.4f, 8.5f);
    player->move(0.2f, 0.0f, 0.0f);
    ASSERT_EQ(player->autoJumpTime, 1);
    player->updateAi();
    EXPECT_TRUE(player->jumping) << "the pending jump counts as pressed";
    // Cleared so that the 1 read below can only come from move.
    input.jumping = 0;
    player->move(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(input.jumping, 1);
    EXPECT_EQ(player->autoJumpTime, 0);
}

// The move is the one that jumps for a player on foot, so only the mount can make the difference.
TEST_F(LocalPlayerTest, RidingNeverAutoJumps) {
    put(9, GROUND, 8, Tile::rock->id);
    MinecartRideable cart(level.get(), 8.5f, static_cast<float>(GROUND), 8.5f);
    player->mount = &cart;
    standAt(8.4f, 8.5f);
    player->move(0.2f, 0.0f, 0.0f);
    EXPECT_EQ(player->autoJumpTime, 0);
    player->mount = nullptr;
}

// ---- flight by a double jump ----

TEST_F(LocalPlayerTest, ADoubleJumpTogglesFlightOnlyWhenFlyingIsAllowed) {
    // The longest gap that still counts as a double press is 6 steps; 7 is too long. A press
    // belongs to one pair only: with presses on 0, 2, 4 and 6 the first pair starts flight and the
    // second ends it.
    struct Case {
        const char* name;
        bool creative;
        std::vector<int> jumpSteps; // AI steps on which jump is newly pressed
        bool flying;
    };
    const Case cases[] = {
        {"creative, two presses 3 steps apart", true, {0, 3}, true},
        {"creative, two presses 6 steps apart", true, {0, 6}, true},
        {"creative, two presses 7 steps apart", true, {0, 7}, false},
        {"creative, two presses 8 steps apart", true, {0, 8}, false},
        {"creative, a single press", true, {0}, false},
        {"creative, three quick presses fly and land", true, {0, 2, 4, 6}, false},
        {"survival, two quick presses", false, {0, 3}, false},
    };
    for (const Case& c : cases) {
        useMode(c.creative);
        attach();
        standAt(8.5f, 8.5f);
        for (int step = 0; step < 12; ++step) {
            bool press = false;
            for (int s : c.jumpSteps) press = press || s == step;
            // Written on each step, with 0 between presses, because a held jump is not a new
            // press. Steps 0 and 3 thus give the input 1, 0, 0, 1.
            input.nextJumping = press ? 1 : 0;
            player->aiStep();
        }
        EXPECT_EQ(player->abilities.flying, c.flying) << c.name;
    }
    input.nextJumping = -1;
}

TEST_F(LocalPlayerTest, FlyingWithoutSteeringStopsQuickly) {
    useMode(true);
    attach();
    standAt(8.5f, 8.5f);
    player->abilities.flying = true;
    player->aiStep();
    EXPECT_FLOAT_EQ(player->frictionScale, 0.75f);
    input.ya = 1.0f;
    player->aiStep();
    EXPECT_FLOAT_EQ(player->frictionScale, 1.0f);
}

TEST_F(LocalPlayerTest, FlyUpAndDownMoveAFlyingPlayer) {
    useMode(true);
    attach();
    standAt(8.5f, 8.5f);
    player->abilities.flying = true;
    player->setPos(8.5f, GROUND + 10.0f, 8.5f);
    input.flyUp = 1;
    // Zeroed before each of the two steps, so the sign shows what that step's key did.
    player->motionY = 0;
    player->aiStep();
    EXPECT_GT(player->motionY, 0.0f);
    input.flyUp = 0;
    input.flyDown = 1;
    player->motionY = 0;
    player->aiStep();
    EXPECT_LT(player->motionY, 0.0f);
}

// ---- the keyboard holder as move input ----

TEST_F(LocalPlayerTest, TheKeyboardHolderMovesThePlayer) {
    CustomInputHolder holder(new KeyboardPadInput(&game, &game.options), new ControllerTurnInput(), new IBuildInput());
    player->input = holder.getMoveInput();
    const Options& o = game.options;
    // xxa and yya are the input before the mob step's loss: sneaking forward gives 0.3, and 0.3 *
    // 0.98 = 0.294 is what the player must show. Left is positive in xxa.
    struct Case {
        const char* name;
        std::vector<int> keys;
        float xxa, yya;
        bool jumping;
    };
    const Case cases[] = {
        {"forward", {o.keyUp.key}, 0.0f, 1.0f, false},
        {"back", {o.keyDown.key}, 0.0f, -1.0f, false},
        {"left", {o.keyLeft.key}, 1.0f, 0.0f, false},
        {"right", {o.keyRight.key}, -1.0f, 0.0f, false},
        {"forward and back cancel", {o.keyUp.key, o.keyDown.key}, 0.0f, 0.0f, false},
        {"forward, sneaking slowly", {o.keyUp.key, o.keySneak.key}, 0.0f, 0.3f, false},
        {"jump", {o.keyJump.key}, 0.0f, 0.0f, true},
        {"nothing", {}, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        // Keys stay down until released, so the last case's would add to this one's.
        player->releaseAllKeys();
        for (int key : c.keys) player->setKey(key, true);
        standAt(8.5f, 8.5f);
        player->aiStep();
        // The mob step keeps 98 % of the input it moved by.
        EXPECT_NEAR(player->xxa, c.xxa * 0.98f, 1e-5f) << c.name;
        EXPECT_NEAR(player->yya, c.yya * 0.98f, 1e-5f) << c.name;
        EXPECT_EQ(player->jumping, c.jumping) << c.name;
        EXPECT_FALSE(player->isSneaking()) << c.name << ": the sneak key only slows the keyboard holder";
    }
    // The move input came from the holder, which ends with this test, so the player lets go of it
    // here.
    player->input = nullptr;
}

TEST_F(LocalPlayerTest, HoldingForwardWalksAlongTheView) {
    CustomInputHolder holder(new KeyboardPadInput(&game, &game.options), new ControllerTurnInput(), new IBuildInput());
    player->input = holder.getMoveInput();
    standAt(8.5f, 8.5f);
    player->setKey(game.options.keyUp.key, true);
    const float x0 = player->x;
    for (int i = 0; i < 10; ++i) player->tick();
    EXPECT_GT(player->x - x0, 0.5f);
    EXPECT_NEAR(player->z, 8.5f, 1e-3f);
    player->setKey(game.options.keyUp.key, false);
    player->input = nullptr;
}

// One aiStep ticks the input once or, behind a screen that keeps its events, not at all; the count
// is set back for each case.
TEST_F(LocalPlayerTest, AnOpenScreenStopsTheInputUnlessItLetsTheGameRun) {
    struct Case {
        const char* name;
        bool open, passes;
        int ticks;
    };
    const Case cases[] = {{"no screen", false, false, 1}, {"a screen", true, false, 0},
                          {"a screen that passes events", true, true, 1}};
    for (const Case& c : cases) {
        input.ticks = 0;
        screens.open = c.open;
        screens.passes = c.passes;
        player->aiStep();
        EXPECT_EQ(input.ticks, c.ticks) << c.name;
    }
    screens.open = false;
}

// Both updateAi and setKey have to cope with a null input. The key press at the end has no
// expectation; getting past it is the check.
TEST_F(LocalPlayerTest, WithoutAnInputThePlayerStandsStill) {
    player->input = nullptr;
    player->updateAi();
    EXPECT_FLOAT_EQ(player->xxa, 0.0f);
    EXPECT_FLOAT_EQ(player->yya, 0.0f);
    EXPECT_FALSE(player->jumping);
    EXPECT_FALSE(player->isSneaking());
    player->setKey(game.options.keyUp.key, true); // nothing to hand it to
}

// ---- what it tells the network ----

TEST_F(LocalPlayerTest, PacketsOfEachAction) {
    struct Case {
        const char* name;
        bool client;
        std::function<void(LocalPlayer&)> act;
        std::vector<std::string> expected; // with $ for the player's id
    };
    // A fall costs its height less 3, rounded up, and SetHealth carries that damage less 64: 3.2
    // costs 1 and sends -63, 5.5 costs 3 and sends -61, and 3 costs nothing and sends nothing. On
    // the host even the fall of 5.5 sends nothing.
    const Case cases[] = {
        {"standing still", false, [](LocalPlayer& p) { p.tick(); }, {}},
        {"turning the head by 2 degrees", false,
         [](LocalPlayer& p) {
             p.yaw += 2.0f;
             p.tick();
             // Nothing has changed since the first tick, so this one must add no second
             // MovePlayer.
             p.tick();
         },
         {"MovePlayer $ 8.5 64 8.5 rot 0 -88 -88"}},
        {"turning by half a degree", false,
         [](LocalPlayer& p) {
             // Too small a turn to be reported, unlike the 2 degrees above, which take yaw from
             // -90 to -88.
             p.yaw += 0.5f;
             p.tick();
         },
         {}},
        {"taking a torch in hand", false,
         [](LocalPlayer& p) {
             ItemInstance torch(Tile::torch, 3, 0);
             const int slot = p.inventory->getFreeSlot();
             p.inventory->setItem(slot, &torch);
             p.inventory->linkSlot(p.inventory->selectedSlot, slot);
             p.tick();
         },
         {"PlayerEquipment $ 50:0 slot 9"}},
        {"putting on a helmet", false,
         [](LocalPlayer& p) {
             ItemInstance helmet(Item::helmet_cloth, 1, 0);
             p.setArmor(0, &helmet);
             p.tick();
             p.tick();
         },
         {"PlayerArmorEquipment $ " + std::to_string(Item::helmet_cloth->id & 0xff) + " 255 255 255"}},
        {"a helmet on a client also fills the host's armour slot", true,
         [](LocalPlayer& p) {
             ItemInstance helmet(Item::helmet_cloth, 1, 0);
             p.setArmor(0, &helmet);
             p.tick();
         },
         {"ContainerSetSlot 120 0 " + std::to_string(Item::helmet_cloth->id),
          "PlayerArmorEquipment $ " + std::to_string(Item::helmet_cloth->id & 0xff) + " 255 255 255"}},
        {"a fall of 3 on a client", true, [](LocalPlayer& p) { p.causeFallDamage(3.0f); }, {}},
        {"a fall of 3.2 on a client", true, [](LocalPlayer& p) { p.causeFallDamage(3.2f); }, {"SetHealth -63"}},
        {"a fall of 5.5 on a client", true, [](LocalPlayer& p) { p.causeFallDamage(5.5f); }, {"SetHealth -61"}},
        {"a fall of 5.5 on the host", false, [](LocalPlayer& p) { p.causeFallDamage(5.5f); }, {}},
        {"dropping on a client asks the host", true,
         [](LocalPlayer& p) {
             ItemInstance dirt(Tile::dirt, 4, 0);
             p.drop(&dirt, true);
             // A null item sends nothing, so the two calls give one DropItem, for item 3 and count
             // 4.
             p.drop(nullptr, true);
         },
         {"DropItem $ 0 3x4"}},
        {"dropping on the host throws it here", false,
         [](LocalPlayer& p) {
             ItemInstance dirt(Tile::dirt, 4, 0);
             p.drop(&dirt, true);
         },
         {}},
        {"a swing, and one more while it runs", false,
         [](LocalPlayer& p) {
             p.swing();
             // Puts the player in the middle of the swing, where a further one is not announced.
             p.swingTime = 1;
             p.swing();
         },
         {"Animate $ 1 priority 2 reliability 0"}},
        {"getting up on a client", true, [](LocalPlayer& p) { p.stopSleepInBed(false, false, false); },
         {"PlayerAction $ 6"}},
        {"a slot of the own inventory changing on a client", true,
         [](LocalPlayer& p) { p.slotChanged(&p.inventoryMenu, 12, ItemInstance(Tile::dirt, 1, 0), false); },
         {"ContainerSetSlot 0 12 3"}},
        {"a slot changing on the host", false,
         [](LocalPlayer& p) { p.slotChanged(&p.inventoryMenu, 12, ItemInstance(Tile::dirt, 1, 0), false); }, {}},
        {"closing a container on a client", true,
         [](LocalPlayer& p) {
             p.inventoryMenu.containerId = 3;
             // closeContainer reports the id of the menu in containerMenu, so the 3 given above
             // comes back in the packet.
             p.containerMenu = &p.inventoryMenu;
             p.closeContainer();
         },
         {"ContainerClose 3"}},
    };
    for (const Case& c : cases) {
        level->isClientSide = c.client;
        useMode(false);
        attach();
        standAt(8.5f, 8.5f);
        // standAt turns only yaw. With the head brought along, no later tick has a head turn of
        // its own to report.
        player->yHeadRot = player->yaw;
        settle();
        c.act(*player);
        std::vector<std::string> expected;
        // Copied, because the $ is replaced in place and the table is const. Lines without one,
        // such as SetHealth -63, go in unchanged.
        for (std::string line : c.expected) {
            const size_t at = line.find('$');
            if (at != std::string::npos) line.replace(at, 1, id());
            expected.push_back(line);
        }
        // Compares whole lists, so an extra packet or a changed order fails as well, and an empty
        // list demands silence.
        EXPECT_EQ(session->sent, expected) << c.name;
        session->sent.clear();
    }
    level->isClientSide = false;
}

TEST_F(LocalPlayerTest, TheFirstTickReportsWhereThePlayerStands) {
    standAt(8.5f, 8.5f);
    player->yHeadRot = player->yaw;
    player->tick();
    ASSERT_EQ(session->of("MovePlayer").size(), 1u);
    EXPECT_EQ(session->of("MovePlayer")[0], "MovePlayer " + id() + " 8.5 64 8.5 rot 0 -90 -90");
}

TEST_F(LocalPlayerTest, OfflineThePlayerReportsNoPosition) {
    game.netCallback.reset();
    standAt(8.5f, 8.5f);
    player->tick();
    EXPECT_TRUE(session->of("MovePlayer").empty());
}

TEST_F(LocalPlayerTest, JumpWhileRidingDismountsAndTellsTheHost) {
    auto* cart = new MinecartRideable(level.get(), 8.5f, static_cast<float>(GROUND), 8.5f);
    level->addEntity(cart);
    player->ride(cart);
    EXPECT_EQ(screens.calls, std::vector<std::string>{"tip Tap Jump to leave the minecart"});
    EXPECT_EQ(session->of("SetEntityLink"),
              std::vector<std::string>{"SetEntityLink 0 " + id() + " " + std::to_string(cart->entityId)});
    session->sent.clear();
    // Nothing is queued in nextJumping, so the tick leaves this 1 in place and the player meets it
    // while riding.
    input.jumping = 1;
    player->tick();
    EXPECT_FALSE(player->isRiding());
    // The level's own link and the one the tick adds both say "off".
    EXPECT_EQ(session->of("SetEntityLink"),
              (std::vector<std::string>{"SetEntityLink 0 " + id() + " 0", "SetEntityLink 0 " + id() + " 0"}));
    // Cuts the cart's pointer back to the player before the world is taken down.
    cart->rider = nullptr;
}

TEST_F(LocalPlayerTest, ItemUseEndsByTheHostOnAClientAndHereOnTheHost) {
    struct Case {
        const char* name;
        bool client;
        std::vector<std::string> events;
        bool stillUsing;
    };
    const Case cases[] = {{"client asks the host", true, {"EntityEvent $ 9"}, true},
                          {"host completes", false, {}, false}};
    for (const Case& c : cases) {
        level->isClientSide = c.client;
        useMode(false);
        attach();
        hold(ItemInstance(Item::apple, 2, 0));
        // Three ticks of use are left, and the loop below runs exactly three. On a client that
        // only sends event 9 and the use goes on; on the host the same ticks end it.
        player->startUsingItem(*player->getSelectedItem(), 3);
        session->sent.clear();
        for (int i = 0; i < 3; ++i) player->tick();
        std::vector<std::string> expected;
        // Each event listed has to contain a $: without one, find gives npos and replace throws
        // std::out_of_range.
        for (std::string line : c.events) expected.push_back(line.replace(line.find('$'), 1, id()));
        EXPECT_EQ(session->of("EntityEvent"), expected) << c.name;
        EXPECT_EQ(player->isUsingItem(), c.stillUsing) << c.name;
    }
    level->isClientSide = false;
}

TEST_F(LocalPlayerTest, ChangingTheHeldItemWhileEatingStopsEating) {
    hold(ItemInstance(Item::apple, 2, 0));
    // With 30 ticks left the meal can't end by itself in the two ticks here, so only the change of
    // slot can stop it.
    player->startUsingItem(*player->getSelectedItem(), 30);
    player->tick();
    ASSERT_TRUE(player->isUsingItem());
    player->inventory->selectSlot(player->inventory->selectedSlot + 1);
    player->tick();
    EXPECT_FALSE(player->isUsingItem());
    player->inventory->selectSlot(player->inventory->selectedSlot - 1);
    EXPECT_EQ(player->getSelectedItem()->count, 2) << "the food stays";
}

// ---- damage from the host ----

TEST_F(LocalPlayerTest, HealthFromTheHost) {
    struct Case {
        const char* name;
        int from, to;
        int health, hurtTime;
    };
    const Case cases[] = {{"a higher value heals silently", 10, 14, 14, 0},
                          {"the same value changes nothing", 10, 10, 10, 0},
                          {"3 below flashes red and loses 3", 10, 7, 7, 10}};
    for (const Case& c : cases) {
        useMode(false);
        attach();
        // Armour would weaken an ordinary hit. The host's value is final, so from 10 to 7 the full
        // 3 must go in spite of the chestplate.
        ItemInstance chestplate(Item::chestplate_chain, 1, 0);
        player->setArmor(1, &chestplate);
        player->health = c.from;
        player->hurtTime = 0;
        player->hurtTo(c.to);
        EXPECT_EQ(player->health, c.health) << c.name;
        EXPECT_EQ(player->hurtTime, c.hurtTime) << c.name;
        // The flag must be off again, or it would carry over to later damage.
        EXPECT_FALSE(player->bypassArmor) << c.name;
    }
}

TEST_F(LocalPlayerTest, BeingHurtClosesAScreenThatAsksForIt) {
    screens.open = true;
    screens.closesOnHurt = true;
    player->health = 20;
    player->hurtTo(15);
    EXPECT_EQ(screens.calls, std::vector<std::string>{"close"});
}

// ---- screens ----

TEST_F(LocalPlayerTest, TheWorkbenchOpensOnlyOutsideCreative) {
    // Two requests but one recorded call: the one made in creative mode must leave no trace.
    player->startCrafting(1, 2, 3, 9);
    game.creativeMode = true;
    player->startCrafting(1, 2, 3, 9);
    game.creativeMode = false;
    EXPECT_EQ(screens.calls, std::vector<std::string>{"workbench 9"});
}

TEST_F(LocalPlayerTest, MessagesGoToTheHud) {
    player->displayClientMessage("You can only sleep at night");
    EXPECT_EQ(screens.calls, std::vector<std::string>{"message You can only sleep at night"});
}

TEST_F(LocalPlayerTest, RespawningStandsOnTheSpawnAndTellsThePeers) {
    player->health = 0;
    player->setPos(3.5f, 90.0f, 3.5f);
    player->respawn();
    EXPECT_EQ(player->health, player->getMaxHealth());
    const Pos spawn = level->getSharedSpawnPos();
    EXPECT_FLOAT_EQ(player->x, spawn.x + 0.5f);
    EXPECT_FLOAT_EQ(player->z, spawn.z + 0.5f);
    ASSERT_EQ(session->of("Respawn").size(), 1u);
}

// ---- the view ----

TEST_F(LocalPlayerTest, FieldOfViewWhileDrawingABow) {
    struct Case {
        const char* name;
        int ticksDrawn;
        float factor;
    };
    // The zoom grows with the square of ticks / 20 and stops at 20 ticks: 10 ticks give 0.5,
    // squared 0.25, and 1 - 0.25 * 0.15 = 0.9625; 20 and 30 both give 0.85.
    const Case cases[] = {{"not drawn", -1, 1.0f},
                          {"10 ticks", 10, 1.0f - 0.25f * 0.15f},
                          {"20 ticks", 20, 1.0f - 1.0f * 0.15f},
                          {"30 ticks", 30, 0.85f}};
    // Works out to (1 + 1) * 0.5 = 1, so the factors are the expected values as they stand.
    const float base = (0.1f * 1.0f / 0.1f + 1.0f) * 0.5f;
    for (const Case& c : cases) {
        useMode(false);
        attach();
        hold(ItemInstance(Item::bow, 1, 0));
        if (c.ticksDrawn >= 0) {
            const ItemInstance bow = *player->getSelectedItem();
            // startUsingItem takes the ticks still to go, so a bow drawn for 10 is started with 10
            // less than its full duration.
            player->startUsingItem(bow, bow.getMaxUseDuration() - c.ticksDrawn);
        }
        EXPECT_NEAR(player->getFieldOfViewModifier(), base * c.factor, 1e-5f) << c.name;
    }
    player->abilities.flying = true;
    // The last case left the bow drawn; without letting go, its 0.85 would be multiplied into the
    // 1.1.
    player->stopUsingItem();
    EXPECT_NEAR(player->getFieldOfViewModifier(), base * 1.1f, 1e-5f) << "flying";
}

// ---- saving ----

TEST_F(LocalPlayerTest, TheScoreIsSavedAndReadBack) {
    player->score = 37;
    CompoundTag tag;
    player->addAdditonalSaveData(&tag);
    EXPECT_EQ(tag.getInt("Score"), 37);
    // A second player whose score this test never sets, so the 37 must come from the tag.
    LocalPlayer other(&game, level.get(), nullptr, 0, false);
    other.readAdditionalSaveData(&tag);
    EXPECT_EQ(other.score, 37);
}

TEST_F(LocalPlayerTest, ThePlayerTakesTheUsersName) {
    EXPECT_EQ(player->name, "Tester");
    EXPECT_TRUE(player->isLocalPlayer());
}


// ---- what the HUD, the renderers and the other machines read ----

TEST_F(LocalPlayerTest, PlayKeepsTheSynchronisedValuesOfThePlayer) {
    standAt(8.5f, 8.5f);
    // A pool of water three deep to stand in, the head well under.
    auto flood = [&](int id) {
        // Three by three tiles and three high around the player; id 0 drains the pool again.
        for (int dx = -1; dx <= 1; dx++)
            for (int dz = -1; dz <= 1; dz++)
                for (int dy = 0; dy <= 2; dy++) level->setTileNoUpdate(8 + dx, GROUND + dy, 8 + dz, id);
    };
    // Reads the synchronised copy, not player->air; the row of 100 ticks checks that the two
    // agree.
    auto air = [&] { return static_cast<int>(player->entityData.getShort(Mob::AIR_ID)); };
    ItemInstance bow(Item::bow, 1, 0), arrows(Item::arrow, 8, 0);
    struct Row {
        const char* name;
        std::function<void()> play; // then one tick
        std::function<bool()> seen;
    };
    // The rows form one story and must keep their order: each starts from the state the one before
    // left, and nothing is reset in between.
    const Row rows[] = {
        {"full air on land", [] {}, [&] { return air() == 300; }},
        {"air runs down under water", [&] { flood(Tile::calmWater->id); }, [&] { return air() == 299; }},
        {"and on each tick there",
         [&] {
             // 100 ticks here and one more from the loop, each costing 1 of air: 299 - 101 = 198.
             for (int i = 0; i < 100; i++) player->tick();
         },
         [&] { return air() == 198 && air() == player->air; }},
        {"full again on surfacing", [&] { flood(0); }, [&] { return air() == 300; }},
        {"on fire", [&] { player->setOnFire(3); }, [&] { return player->getSharedFlag(Mob::FLAG_ON_FIRE); }},
        {"put out", [&] { player->fireTicks = 0; }, [&] { return !player->getSharedFlag(Mob::FLAG_ON_FIRE); }},
        {"sneaking", [&] { input.sneaking = 1; }, [&] { return player->getSharedFlag(Mob::FLAG_SNEAKING); }},
        {"standing up", [&] { input.sneaking = 0; }, [&] { return !player->getSharedFlag(Mob::FLAG_SNEAKING); }},
        {"drawing a bow",
         [&] {
             // The arrows go into the slot selected so far, and slot 1 is chosen before the bow
             // comes, so that it does not replace them.
             hold(arrows);
             player->inventory->selectSlot(1);
             hold(bow);
             // ASSERT_TRUE returns from this lambda only, so the loop still ticks and checks the
             // row.
             ASSERT_TRUE(game.gameMode->useItem(player.get(), level.get(), player->inventory->getSelected()) ||
                         player->isUsingItem());
         },
         [&] { return player->isUsingItem() && player->getSharedFlag(4); }},
        {"letting go", [&] { game.gameMode->releaseUsingItem(player.get()); },
         [&] { return !player->isUsingItem() && !player->getSharedFlag(4); }},
    };
    for (const Row& row : rows) {
        row.play();
        // The shared values are brought up to date by the tick, so a change made in play is looked
        // for only after it.
        player->tick();
        EXPECT_TRUE(row.seen()) << row.name << " (air " << air() << ")";
    }
}

} // namespace

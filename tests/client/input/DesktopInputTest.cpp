/*
 * Drives the desktop inputs with scripted keys, mouse and stick readings, and checks the movement,
 * turning, picking and clicks that come out. Tests feed the static devices or set keys, then tick
 * or poll the input and read its public results. The devices and the GUI scale are shared by the
 * whole process, so the fixture puts them back around each test. Sounds and workbench requests go
 * to recorders, which lets a test count effects that leave no other trace.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "client/Config.h"
#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/input/Controller.h"
#include "client/input/ControllerTurnInput.h"
#include "client/input/CustomInputHolder.h"
#include "client/input/KeyboardInput.h"
#include "client/input/KeyboardPadInput.h"
#include "client/input/Mouse.h"
#include "client/input/MouseHandler.h"
#include "client/input/BuildActionIntention.h"
#include "client/support/RecordingEffects.h"
#include "world/entity/player/Player.h"
#include "world/entity/player/PlayerScreens.h"

namespace {

// Stands in for the player's screens and notes the size of each workbench asked for, without
// opening anything.
class WorkbenchScreens : public PlayerScreens {
public:
    void openWorkbench(int size) override { opened.push_back(size); }
    std::vector<int> opened;
};

// The game owns the sound engine and the fixture keeps a plain pointer to it, valid as long as the
// game keeps that engine.
class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetDevices();
        auto sounds = std::make_unique<RecordingSoundEngine>();
        sound = sounds.get();
        game.soundEngine = std::move(sounds);
        player.setScreens(&screens);
    }
    // The screens member is declared after the player and so is destroyed first; detaching it here
    // keeps the player from holding a dangling pointer.
    void TearDown() override {
        player.setScreens(nullptr);
        resetDevices();
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
    }
    // Leaves the left button up and the first stick untouched. The x of -0.5 matters: the side of
    // the pad chooses the stick, and a positive x would write the second one.
    static void resetDevices() {
        Mouse::reset();
        Mouse::feed(1, 0, 0, 0);
        Mouse::reset();
        Mouse::reset2();
        Controller::feed(1, 0, -0.5f, 0.0f);
    }

    const Options& o() const { return game.options; }

    Cubeshire game;
    RecordingSoundEngine* sound = nullptr;
    Player player;
    WorkbenchScreens screens;
};

// ---- keyboard movement ----

TEST_F(DesktopInputTest, KeysGiveMovement) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        float xa, ya;
        int jumping, sneaking;
    };
    // Left is positive xa and forward is positive ya, so opposite keys cancel to 0. Sneaking
    // scales both axes: left and forward give 1 * 0.3 = 0.3 each.
    const Case cases[] = {
        {"forward", {o().keyUp.key}, 0, 1, 0, 0},
        {"back", {o().keyDown.key}, 0, -1, 0, 0},
        {"left alone", {o().keyLeft.key}, 1, 0, 0, 0},
        {"right", {o().keyRight.key}, -1, 0, 0, 0},
        {"forward and back together", {o().keyUp.key, o().keyDown.key}, 0, 0, 0, 0},
        {"left and forward", {o().keyLeft.key, o().keyUp.key}, 1, 1, 0, 0},
        {"sneaking forward and left", {o().keySneak.key, o().keyUp.key, o().keyLeft.key}, 0.3f, 0.3f, 0, 1},
        {"jump", {o().keyJump.key}, 0, 0, 1, 0},
        {"an unmapped key", {'Z'}, 0, 0, 0, 0},
    };
    // A new input for each case, so no key stays held from the case before.
    for (const Case& c : cases) {
        KeyboardInput input(&game.options);
        for (int key : c.keys) input.setKey(key, 1);
        input.tick(&player);
        EXPECT_FLOAT_EQ(input.xa, c.xa) << c.name;
        EXPECT_FLOAT_EQ(input.ya, c.ya) << c.name;
        EXPECT_EQ(input.jumping, c.jumping) << c.name;
        EXPECT_EQ(input.sneaking, c.sneaking) << c.name;
    }
}

// When mappings share a key, setKey marks a single one by a fixed order of precedence. The pairs
// below chain into that order: crafting, sneak, jump, forward, right.
TEST_F(DesktopInputTest, AKeyOfSeveralMappingsSetsOneOfThem) {
    struct Case {
        const char* name;
        std::vector<KeyMapping Options::*> sharing;
        int expectedIndex;
    };
    const Case cases[] = {
        {"crafting wins over sneak", {&Options::keySneak, &Options::keyCraft}, KeyboardInput::KEY_CRAFT},
        {"sneak wins over jump", {&Options::keyJump, &Options::keySneak}, KeyboardInput::KEY_SNEAK},
        {"jump wins over forward", {&Options::keyUp, &Options::keyJump}, KeyboardInput::KEY_JUMP},
        {"forward wins over right", {&Options::keyRight, &Options::keyUp}, KeyboardInput::KEY_FORWARD},
    };
    for (const Case& c : cases) {
        Options options;
        for (KeyMapping Options::*mapping : c.sharing) (options.*mapping).key = 200;
        KeyboardInput input(&options);
        input.setKey(200, 1);
        // Goes through the whole key array, so marking the losing mapping as well would fail.
        for (int i = 0; i < KeyboardInput::NUM_KEYS; ++i) {
            EXPECT_EQ(input.isKeyDown(i), i == c.expectedIndex) << c.name << ", byte " << i;
        }
    }
}

// The request follows the held state and not the moment of pressing: two ticks held give two
// requests of size 0, and the tick after the release adds none.
TEST_F(DesktopInputTest, TheCraftingKeyAsksForTheWorkbenchEveryTickItIsHeld) {
    KeyboardInput input(&game.options);
    input.setKey(o().keyCraft.key, 1);
    input.tick(&player);
    input.tick(&player);
    input.setKey(o().keyCraft.key, 0);
    input.tick(&player);
    EXPECT_EQ(screens.opened, (std::vector<int>{0, 0}));
}

TEST_F(DesktopInputTest, ReleasingAllKeysClearsEverything) {
    KeyboardInput input(&game.options);
    input.setKey(o().keyUp.key, 1);
    input.setKey(o().keyJump.key, 1);
    input.tick(&player);
    // Set by hand, since the plain keyboard input is used here, to show that releasing clears the
    // flying state too.
    input.flyUp = 1;
    input.releaseAllKeys();
    EXPECT_FLOAT_EQ(input.ya, 0);
    EXPECT_EQ(input.jumping, 0);
    EXPECT_EQ(input.flyUp, 0);
    // The first checks cover the results cleared at once; this tick computes them again from the
    // keys, which would bring the movement back if a key were still marked as down.
    input.tick(&player);
    EXPECT_FLOAT_EQ(input.ya, 0) << "no key stays held";
}

// ---- the desktop pad input ----

TEST_F(DesktopInputTest, ThePauseAreaSitsInTheTopRightCorner) {
    // The scale has to be set before onConfigChanged, which works out the areas from it and the
    // window size.
    Gui::GuiScale = 2.0f;
    KeyboardPadInput input(&game, &game.options);
    Config config;
    config.width = 854;
    config.height = 480;
    config.pixelsPerMillimeter = 10.0f;
    input.onConfigChanged(config);
    const RectangleArea& area = input.getPauseArea();
    // The drawn area is a square of 36 pixels, 4 from the top and from the right edge (854 - 850).
    // The touch area adds 9 on each side, so it reaches past the window, to 859 and -5.
    EXPECT_FLOAT_EQ(area.minX, 814);
    EXPECT_FLOAT_EQ(area.maxX, 850);
    EXPECT_FLOAT_EQ(area.minY, 4);
    EXPECT_FLOAT_EQ(area.maxY, 40);
    const RectangleArea& touch = input.getPauseTouchArea();
    EXPECT_FLOAT_EQ(touch.minX, 805);
    EXPECT_FLOAT_EQ(touch.maxX, 859);
    EXPECT_FLOAT_EQ(touch.minY, -5);
    EXPECT_FLOAT_EQ(touch.maxY, 49);
}

TEST_F(DesktopInputTest, ThePauseAreaClicksWhenAPressHeldInsideIsReleased) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> heldAt; // mouse positions while held, one a tick
        int releaseX, releaseY;
        bool clicks;
        int letGoAfter = -1;      // held ticks before the game lets go of all keys; -1 never
        bool upAfterLetGo = false; // the button is let go and pressed again once the keys were let go
    };
    // Where the button was at the last held tick decides, not where it is released. (830, 20) lies
    // inside 814 to 850 by 4 to 40, so a release at (100, 300) still clicks, while a slide to
    // (600, 200) before the release cancels it.
    const Case cases[] = {
        {"held inside, released inside", {{830, 20}}, 830, 20, true},
        {"held inside, released far away", {{830, 20}}, 100, 300, true},
        {"held inside, slid out, released", {{830, 20}, {600, 200}}, 600, 200, false},
        {"held outside", {{400, 200}}, 830, 20, false},
        // The game let go of every key (a screen opened) while the button
        // was held: that press belongs to the screen, wherever it is let go.
        {"pressed over a screen, released inside after it closed", {{830, 20}, {830, 20}}, 830, 20, false, 0},
        {"pressed in play, a screen came and went while held", {{830, 20}, {830, 20}}, 830, 20, false, 1},
        {"the button let go over the screen, then a new press", {{830, 20}}, 830, 20, true, 0, true},
    };
    for (const Case& c : cases) {
        Gui::GuiScale = 2.0f;
        Config config;
        config.width = 854;
        config.height = 480;
        config.pixelsPerMillimeter = 10.0f;
        KeyboardPadInput input(&game, &game.options);
        input.onConfigChanged(config);
        sound->played.clear();
        // The button goes down before the first tick, so with letGoAfter 0 the keys are let go
        // while the press is held but not yet seen by a tick.
        Mouse::feed(1, 1, c.heldAt[0].first, c.heldAt[0].second);
        for (size_t i = 0; i < c.heldAt.size(); ++i) {
            if (static_cast<int>(i) == c.letGoAfter) {
                input.releaseAllKeys();
                if (c.upAfterLetGo) {
                    Mouse::feed(1, 0, 0, 0);
                    // This tick has to see the button up: it ends the press that belonged to the
                    // screen, and the feed below then counts as a new one that may click.
                    input.tick(&player);
                }
            }
            Mouse::feed(1, 1, c.heldAt[i].first, c.heldAt[i].second);
            input.tick(&player);
        }
        Mouse::feed(1, 0, c.releaseX, c.releaseY);
        input.tick(&player);
        // Compares the whole list, so a second click or another sound fails as well.
        EXPECT_EQ(sound->played == std::vector<std::string>{"ui random.click volume 1 pitch 1"}, c.clicks) << c.name;
        EXPECT_FALSE(input.isPausePressed()) << c.name;
        Mouse::reset();
    }
}

TEST_F(DesktopInputTest, JumpWithForwardOrBackFliesUpOrDown) {
    struct Case {
        const char* name;
        bool flying;
        std::vector<int> keys;
        int flyUp, flyDown;
        float ya;
    };
    // While flying, jump turns forward and back into rising and sinking, and ya drops to 0. On the
    // ground flyUp is still set, but the walk goes on with ya 1.
    const Case cases[] = {
        {"jump and forward while flying rise straight", true, {o().keyJump.key, o().keyUp.key}, 1, 0, 0},
        {"jump and back while flying sink straight", true, {o().keyJump.key, o().keyDown.key}, 0, 1, 0},
        {"jump and forward on the ground walk on", false, {o().keyJump.key, o().keyUp.key}, 1, 0, 1},
        {"forward without jump", true, {o().keyUp.key}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        KeyboardPadInput input(&game, &game.options);
        player.abilities.flying = c.flying;
        for (int key : c.keys) input.setKey(key, 1);
        input.tick(&player);
        EXPECT_EQ(input.flyUp, c.flyUp) << c.name;
        EXPECT_EQ(input.flyDown, c.flyDown) << c.name;
        EXPECT_FLOAT_EQ(input.ya, c.ya) << c.name;
    }
    player.abilities.flying = false;
}

TEST_F(DesktopInputTest, TouchingTheFirstStickTogglesSneakingButTheSneakKeyDoesNot) {
    KeyboardPadInput input(&game, &game.options);
    input.setKey(o().keySneak.key, 1);
    input.setKey(o().keyUp.key, 1);
    input.tick(&player);
    EXPECT_EQ(input.sneaking, 0);
    EXPECT_FLOAT_EQ(input.ya, 0.3f) << "the sneak key still slows";
    input.setKey(o().keySneak.key, 0);
    // Sneaking flips when a touch begins, not while it lasts or when it ends. The touch at tick 0
    // turns it on, the held tick 1 changes nothing, and the new touch at tick 3 turns it off.
    const std::vector<bool> touched = {true, true, false, true, false};
    const std::vector<int> sneaking = {1, 1, 1, 0, 0};
    for (size_t i = 0; i < touched.size(); ++i) {
        Controller::feed(1, touched[i] ? 1 : 0, -0.5f, 0.0f);
        input.tick(&player);
        EXPECT_EQ(input.sneaking, sneaking[i]) << "tick " << i;
        // Forward is still held from above, so ya shows the slowdown following the toggle now that
        // the sneak key is up.
        EXPECT_FLOAT_EQ(input.ya, sneaking[i] ? 0.3f : 1.0f) << "tick " << i;
    }
}

// ---- turning, picking and the holder ----

TEST_F(DesktopInputTest, LinearTransform) {
    struct Case {
        const char* name;
        float value, deadZone, scale;
        bool clamp;
        float expected;
    };
    // Past the dead zone the distance from its edge is scaled: (0.9 - 0.2) * 2 = 1.4, or 1 when
    // clamped. Negative values mirror this.
    const Case cases[] = {
        {"inside the dead zone", 0.1f, 0.2f, 2, true, 0},
        {"on the dead zone's edge", 0.2f, 0.2f, 2, false, 0},
        {"negative past it, clamped", -0.7f, 0.2f, 2, true, -1},
        {"negative past it", -0.7f, 0.2f, 2, false, -1},
        {"positive past it, clamped", 0.9f, 0.2f, 2, true, 1},
        {"positive past it, free", 0.9f, 0.2f, 2, false, 1.4f},
        {"no dead zone", 0.25f, 0, 1, false, 0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ITurnInput::linearTransform(c.value, c.deadZone, c.scale, c.clamp), c.expected, 1e-6f) << c.name;
    }
}

TEST_F(DesktopInputTest, MouseLookTurnsByThreeTenthsOfTheMovement) {
    ControllerTurnInput turn;
    // The last two arguments are the relative movement, and they add up between reads: x is (3 +
    // 2) * 0.3 = 1.5 and y is (0 - 1) * 0.3 = -0.3.
    Mouse::feed(0, 0, 10, 10, 3, 0);
    Mouse::feed(0, 0, 12, 9, 2, -1);
    const Vec3 delta = turn.getTurnDelta();
    EXPECT_FLOAT_EQ(delta.x, 1.5f);
    EXPECT_FLOAT_EQ(delta.y, -0.3f);
    EXPECT_FLOAT_EQ(delta.z, 0.0f);

    MouseHandler handler(&turn);
    // Gives 1.5 again with nothing new fed, so reading the turn does not use up the movement.
    handler.poll();
    EXPECT_FLOAT_EQ(handler.xd, 1.5f);
    handler.grab();
    EXPECT_FLOAT_EQ(handler.xd, 0.0f);
    // Polling without a turn input has to be harmless and leave the view at rest.
    handler.setTurnInput(nullptr);
    handler.poll();
    EXPECT_FLOAT_EQ(handler.yd, 0.0f);
}

TEST_F(DesktopInputTest, PointerMovesOverAScreenDoNotTurnTheViewWhenItCloses) {
    // The pointer moves to a screen's close button and clicks it within one
    // frame: the move happened over the screen, so the grab that follows
    // starts from rest and the view does not jump.
    ControllerTurnInput turn;
    MouseHandler handler(&turn);
    // Left in place, this movement would turn the view by 399 * 0.3 = 119.7 at the first poll;
    // grab has to discard what the mouse has gathered, not just zero its own xd and yd.
    Mouse::feed(0, 0, 826, 28, 399, -212);
    Mouse::feed(1, 1, 826, 28);
    handler.grab();
    handler.poll();
    EXPECT_FLOAT_EQ(handler.xd, 0.0f);
    EXPECT_FLOAT_EQ(handler.yd, 0.0f);
    // Moves after the grab turn as ever.
    Mouse::feed(0, 0, 830, 28, 4, 0);
    handler.poll();
    EXPECT_FLOAT_EQ(handler.xd, 1.2f);
}

TEST_F(DesktopInputTest, PickingFollowsTheMouseAndWantsTheFirstButton) {
    // A holder may be built with no inputs at all; picking needs just the mouse.
    CustomInputHolder holder(nullptr, nullptr, nullptr);
    Mouse::feed(0, 0, 120, 80, 0, 0);
    // The call itself copies the mouse position into pickX and pickY, even when it answers no, so
    // it has to come before they are read.
    EXPECT_FALSE(holder.allowPicking());
    EXPECT_FLOAT_EQ(holder.pickX, 120);
    EXPECT_FLOAT_EQ(holder.pickY, 80);
    Mouse::feed(1, 1, 130, 90);
    EXPECT_TRUE(holder.allowPicking());
    EXPECT_FLOAT_EQ(holder.pickX, 130);
    Mouse::feed(2, 1, 130, 90);
    Mouse::feed(1, 0, 130, 90);
    EXPECT_FALSE(holder.allowPicking()) << "the right button does not pick";
}

// Inputs that count their layout changes and their deletion.
struct Counts {
    int configs = 0;
    int deleted = 0;
};
class CountingMove : public IMoveInput {
public:
    explicit CountingMove(Counts* c) : counts(c) {}
    ~CountingMove() override { ++counts->deleted; }
    void onConfigChanged(const Config&) override { ++counts->configs; }
    Counts* counts;
};
class CountingTurn : public ITurnInput {
public:
    explicit CountingTurn(Counts* c) : counts(c) {}
    ~CountingTurn() override { ++counts->deleted; }
    void onConfigChanged(const Config&) override { ++counts->configs; }
    Vec3 getTurnDelta() override { return Vec3(0, 0, 0); }
    Counts* counts;
};

TEST_F(DesktopInputTest, AHolderPassesLayoutsOnAndDeletesOnlyTheInputsItHas) {
    // Declared outside the block because the destructors of the inputs write to them when the
    // holder goes.
    Counts move, turn;
    {
        // The holder takes ownership of what it is given; the null build input must be skipped
        // both when a layout is passed on and on deletion.
        CustomInputHolder holder(new CountingMove(&move), new CountingTurn(&turn), nullptr);
        EXPECT_EQ(holder.getBuildInput(), nullptr);
        holder.onConfigChanged(Config());
        EXPECT_EQ(move.configs, 1);
        EXPECT_EQ(turn.configs, 1);
    }
    EXPECT_EQ(move.deleted, 1);
    EXPECT_EQ(turn.deleted, 1);
}

// The base class serves as a build input that does nothing: it answers false and leaves the
// intention's flags at 0.
TEST_F(DesktopInputTest, ThePlainBuildInputNeverAsks) {
    IBuildInput build;
    BuildActionIntention intention;
    EXPECT_FALSE(build.tickBuild(&player, &intention));
    EXPECT_EQ(intention.flags, 0);
}

} // namespace

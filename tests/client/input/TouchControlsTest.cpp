/*
 * Tests touch control from the bottom up: areas that answer whether a point is inside, the pad
 * that turns touches into movement, and the turn area whose touches turn the view, attack, place
 * or destroy. Fingers are simulated by feeding Multitouch, committing, and then ticking the input
 * or asking the control for its turn delta. Gui scale, touches and the test clock are static, so
 * the fixtures set them up for each test. Time moves only when a test adds to the clock, which
 * makes taps and holds repeatable.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "client/Config.h"
#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/input/BuildActionIntention.h"
#include "client/input/IncludeExcludeArea.h"
#include "client/input/Multitouch.h"
#include "client/input/RectangleArea.h"
#include "client/input/TouchAreaModel.h"
#include "client/input/TouchInputHolder.h"
#include "client/input/TouchscreenInput.h"
#include "client/input/UnifiedTurnBuild.h"
#include "client/support/RecordingEffects.h"
#include "math/Mth.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealRegistry.h"

namespace {

// ---- areas ----

// An area that counts its deletion.
class CountedArea : public RectangleArea {
public:
    // The counter lives outside the area, so it can still be read once the area is gone. The owned
    // flag goes on to the base class, where containers look for it.
    CountedArea(signed char owned, int* deleted) : RectangleArea(owned, 0, 0, 10, 10), deleted(deleted) {}
    ~CountedArea() override { ++*deleted; }
    int* deleted;
};

TEST(TouchAreaTest, RectanglesHoldTheirEdges) {
    RectangleArea r(0, 10, 20, 30, 40);
    struct Case {
        float x, y;
        bool inside;
    };
    // The edges belong to the rectangle: 10 and 40 are inside, 9.99 and 40.01 are not. The centre
    // is (10 + 30) / 2 = 20 across and (20 + 40) / 2 = 30 down.
    const Case cases[] = {{10, 20, true}, {30, 40, true}, {20, 30, true}, {9.99f, 30, false}, {20, 40.01f, false}};
    for (const Case& c : cases) EXPECT_EQ(r.isInside(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(r.centerX(), 20);
    EXPECT_FLOAT_EQ(r.centerY(), 30);
}

TEST(TouchAreaTest, IncludedButNotExcluded) {
    RectangleArea screen(0, 0, 0, 100, 100), hole(0, 40, 40, 60, 60), other(0, 200, 0, 300, 100);
    IncludeExcludeArea area;
    area.include(&screen);
    area.include(&other);
    area.exclude(&hole);
    // A point counts when some included area holds it and no excluded one does. (50, 50) is on the
    // screen but in the hole, and (150, 50) falls in the gap between the two included areas.
    EXPECT_TRUE(area.isInside(10, 10));
    EXPECT_TRUE(area.isInside(250, 50));
    EXPECT_FALSE(area.isInside(50, 50));
    EXPECT_FALSE(area.isInside(150, 50));
}

TEST(TouchAreaTest, AnOwningContainerDeletesOnlyItsOwnedMembers) {
    int deleted = 0;
    CountedArea kept(0, &deleted);
    {
        IncludeExcludeArea area(1);
        area.include(new CountedArea(1, &deleted));
        area.exclude(new CountedArea(1, &deleted));
        // Deletion takes both flags, the container's and the member's. This member has 0 and lives
        // on the stack, so deleting it here would be an error. The count is read before its own
        // destructor adds to it.
        area.include(&kept);
    }
    EXPECT_EQ(deleted, 2);
}

TEST(TouchAreaTest, AContainerThatOwnsNothingDeletesNothing) {
    int deleted = 0;
    CountedArea owned(1, &deleted), plain(0, &deleted);
    {
        IncludeExcludeArea area(0);
        // The member says it may be owned, but the container's 0 wins. Both members are locals,
        // which end after the count has been checked.
        area.include(&owned);
        area.exclude(&plain);
        EXPECT_TRUE(area.isInside(20, 20) == false);
    }
    EXPECT_EQ(deleted, 0);
}

TEST(TouchAreaTest, TheModelAnswersTheFirstAreaAddedAndDeletesOwnedOnes) {
    int deleted = 0;
    CountedArea notOwned(0, &deleted);
    {
        TouchAreaModel model;
        model.addArea(7, new CountedArea(1, &deleted));
        model.addArea(8, &notOwned);
        // Both areas cover (5, 5), and the one added first answers, 7 and not 8. At (50, 5) there
        // is no area, so the id passed in, 3, comes back.
        EXPECT_EQ(model.getPointerId(5, 5, 3), 7);
        EXPECT_EQ(model.getPointerId(50, 5, 3), 3);
        EXPECT_EQ(model.getPointerId(MouseAction(5, 5, 0, 0, 1, 1, 2)), 7);
    }
    EXPECT_EQ(deleted, 1);
}

// ---- the pad and the turn area on a phone-sized screen ----

class TouchControlsTest : public ::testing::Test {
protected:
    // 854 x 480 at 2 pixels a millimetre: cells of 32, the pad at (8, 376)
    // to (104, 472), the pause button 20 wide in the corner.
    static constexpr float CELL = 32, LEFT = 8, TOP = 376;

    void SetUp() override {
        Mth::init();
        resetTouches();
        // The two scales have to stay inverses of each other. They are static, so TearDown puts
        // both back to 1.
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
        game.width = 854;
        game.height = 480;
        game.pixelsPerMillimeter = 2.0f;
        auto sounds = std::make_unique<RecordingSoundEngine>();
        // The raw pointer is taken before the move, because the game owns the engine from then on.
        // It is valid as long as the game keeps that engine.
        sound = sounds.get();
        game.soundEngine = std::move(sounds);
        now = 100.0;
    }
    void TearDown() override {
        resetTouches();
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
    }

    static void resetTouches() {
        for (int id = 0; id < Multitouch::MAX_POINTERS; ++id) {
            // Multitouch::reset leaves held buttons down, so each finger still on the screen is
            // lifted with a feed of its own. That feed sets flags and queues an event, which is
            // why the resets follow it and the commit comes last.
            if (Multitouch::_pointers[id].isButtonDown(1)) Multitouch::feed(1, 0, 0, 0, id);
        }
        Multitouch::reset();
        Multitouch::resetThisUpdate();
        Multitouch::commit();
    }

    Config config() const {
        Config c;
        c.width = 854;
        c.height = 480;
        c.pixelsPerMillimeter = 2.0f;
        return c;
    }

    // The centre of a cell of the pad (column, row).
    static float cellX(int column) { return LEFT + CELL * column + CELL / 2; }
    // Rows count downwards: row 0 has its centre at 376 + 16 = 392, row 2 at 376 + 64 + 16 = 456.
    static float cellY(int row) { return TOP + CELL * row + CELL / 2; }

    // A frame's touches, then one move tick, then the tick's reset.
    void touch(int pointer, int state, float x, float y) {
        Multitouch::feed(1, state, static_cast<int>(x), static_cast<int>(y), pointer);
    }
    void slide(int pointer, float x, float y) {
        // Button 0 marks a movement, so a slide never counts as a new press. Several tests depend
        // on that difference.
        Multitouch::feed(0, 0, static_cast<int>(x), static_cast<int>(y), pointer);
    }
    void moveTick(TouchscreenInput& input) {
        Multitouch::commit();
        input.tick(&player);
        // Drops the events and flags of this tick but not the held fingers, so the next tick sees
        // a resting finger without a new press.
        Multitouch::reset();
    }

    // Static, so that it can be handed to setClock as a plain function pointer.
    static double clockNow() { return now; }
    static double now;

    Cubeshire game;
    RecordingSoundEngine* sound = nullptr;
    Player player;
};

double TouchControlsTest::now = 0;

TEST_F(TouchControlsTest, ThePadSitsInTheCornerOfTheHandedness) {
    struct Case {
        const char* name;
        bool leftHanded;
        float padMinX;
    };
    // The pad is three cells of 32 wide, 96 in all. Mirrored, it starts at 854 - 8 - 96 = 750,
    // with the same margin of 8 to the screen's edge.
    const Case cases[] = {{"right-handed, bottom left", false, 8}, {"left-handed, bottom right", true, 854 - 8 - 96}};
    for (const Case& c : cases) {
        game.options.isLeftHanded = c.leftHanded;
        TouchscreenInput input(&game, &game.options);
        // The layout is worked out here, so the handedness has to be set before this call.
        input.onConfigChanged(config());
        EXPECT_FLOAT_EQ(input.getRectangleArea().minX, c.padMinX) << c.name;
        EXPECT_FLOAT_EQ(input.getRectangleArea().minY, 376) << c.name;
        EXPECT_FLOAT_EQ(input.getRectangleArea().maxY, 472) << c.name;
        const RectangleArea* pause = input.getPauseRectangleArea();
        // 20 pixels wide: 10 millimetres is less than 18 GUI units here.
        EXPECT_FLOAT_EQ(pause->minX, 854 - 24) << c.name << ": the pause button stays top right";
        EXPECT_FLOAT_EQ(pause->maxX, 850) << c.name;
        EXPECT_FLOAT_EQ(pause->minY, 4) << c.name;
        EXPECT_FLOAT_EQ(pause->maxY, 24) << c.name;
    }
    game.options.isLeftHanded = false;
}

TEST_F(TouchControlsTest, EachCellAnswersItsButton) {
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    struct Case {
        const char* name;
        int column, row;
        int id; // the pointer id (5) when no button is there
    };
    const Case cases[] = {
        {"forward", 1, 0, TouchscreenInput::ID_FORWARD}, {"jump", 1, 1, TouchscreenInput::ID_JUMP},
        {"back", 1, 2, TouchscreenInput::ID_BACK},       {"left", 0, 1, TouchscreenInput::ID_LEFT},
        {"right", 2, 1, TouchscreenInput::ID_RIGHT},     {"forward-left is only drawn", 0, 0, 5},
        {"forward-right is only drawn", 2, 0, 5},        {"below left", 0, 2, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input.getModel().getPointerId(static_cast<int>(cellX(c.column)), static_cast<int>(cellY(c.row)), 5),
                  c.id)
            << c.name;
    }
    // The pause button starts at x 830, so this point lies on its left edge and still counts.
    EXPECT_EQ(input.getModel().getPointerId(830, 20, 5), TouchscreenInput::ID_PAUSE);
}

TEST_F(TouchControlsTest, ButtonsMove) {
    struct Case {
        const char* name;
        int column, row;
        float xa, ya;
        int jumping;
    };
    // Positive xa is left and positive ya is forward. Jump sets no direction, and a corner cell
    // moves nothing when it is pressed directly.
    const Case cases[] = {
        {"forward", 1, 0, 0, 1, 0}, {"back", 1, 2, 0, -1, 0}, {"left", 0, 1, 1, 0, 0},
        {"right", 2, 1, -1, 0, 0},  {"jump", 1, 1, 0, 0, 1},  {"a drawn diagonal", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new input for each row, so that no steering carries over from the row before.
        TouchscreenInput input(&game, &game.options);
        input.onConfigChanged(config());
        touch(0, 1, cellX(c.column), cellY(c.row));
        moveTick(input);
        EXPECT_FLOAT_EQ(input.xa, c.xa) << c.name;
        EXPECT_FLOAT_EQ(input.ya, c.ya) << c.name;
        EXPECT_EQ(input.jumping, c.jumping) << c.name;
        resetTouches();
    }
}

TEST_F(TouchControlsTest, PressingForwardAndSlidingAroundThePadSteersByAngle) {
    struct Case {
        const char* name;
        float x, y; // where the finger slides to, from the pad's centre
        float xa, ya;
    };
    const float cx = cellX(1), cy = cellY(1);
    // Cells are 32 wide, so 40 from the centre reaches into the neighbouring cell (16 to 48) and
    // stays on the pad. The direction comes from an angle, hence the small tolerance in the
    // checks.
    const Case cases[] = {
        {"straight right", cx + 40, cy, -1, 0},
        {"straight left", cx - 40, cy, 1, 0},
        {"straight down", cx, cy + 40, 0, -1},
    };
    for (const Case& c : cases) {
        TouchscreenInput input(&game, &game.options);
        input.onConfigChanged(config());
        touch(0, 1, cellX(1), cellY(0));
        // The press on forward needs a tick of its own: it starts the steering that the slide then
        // bends.
        moveTick(input);
        ASSERT_TRUE(input.isSteering()) << c.name;
        slide(0, c.x, c.y);
        moveTick(input);
        EXPECT_NEAR(input.xa, c.xa, 1e-3f) << c.name;
        EXPECT_NEAR(input.ya, c.ya, 1e-3f) << c.name;
        EXPECT_TRUE(input.isSteering()) << c.name;
        resetTouches();
    }
}

TEST_F(TouchControlsTest, APointerReleasedOnAButtonStillHoldsItInThatTick) {
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    touch(3, 1, cellX(0), cellY(1));
    touch(3, 0, cellX(0), cellY(1));
    // Press and release arrive in the same tick, yet the button has to act once. The next tick has
    // no new touch, and the button lets go.
    moveTick(input);
    EXPECT_TRUE(input.isButtonDown(TouchscreenInput::ID_LEFT));
    EXPECT_FLOAT_EQ(input.xa, 1);
    moveTick(input);
    EXPECT_FALSE(input.isButtonDown(TouchscreenInput::ID_LEFT));
    EXPECT_FLOAT_EQ(input.xa, 0);
}

TEST_F(TouchControlsTest, HoldingJumpWhileSteeringRunsOnWithOneJump) {
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    touch(0, 1, cellX(1), cellY(0));
    moveTick(input);
    slide(0, cellX(1), cellY(1)); // onto jump, not a new press
    moveTick(input);
    EXPECT_NEAR(input.ya, 2.0f, 1e-3f) << "the run and the forward it includes";
    EXPECT_EQ(input.jumping, 1) << "the run starts with a jump";
    EXPECT_TRUE(input.isButtonDown(TouchscreenInput::ID_FORWARD));
    // The finger has not moved, but the jump is over: it belongs to the tick in which the finger
    // arrived.
    moveTick(input);
    EXPECT_EQ(input.jumping, 0) << "and then only runs";
}

TEST_F(TouchControlsTest, AFlyingPlayerRisesBySlidingFromJumpOntoForward) {
    player.abilities.flying = true;
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    touch(0, 1, cellX(1), cellY(1));
    moveTick(input);
    // Pressing jump first is what puts the pad into fly mode. Without it, the slide onto forward
    // would just move the player.
    EXPECT_TRUE(input.isFlyMode());
    EXPECT_FLOAT_EQ(input.ya, 0);
    slide(0, cellX(1), cellY(0));
    moveTick(input);
    EXPECT_EQ(input.flyUp, 1);
    EXPECT_FLOAT_EQ(input.ya, 0) << "rising, not moving on";
    // Sliding on to the back cell ends the rise, although the finger never left the screen.
    slide(0, cellX(1), cellY(2));
    moveTick(input);
    EXPECT_EQ(input.flyUp, 0);
    player.abilities.flying = false;
}

TEST_F(TouchControlsTest, OnlyAFingerComingFromJumpRises) {
    player.abilities.flying = true;
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    touch(0, 1, cellX(1), cellY(1)); // jump, the last press on the pad
    moveTick(input);
    // The finger that pressed jump is lifted, so jump remains merely the last button pressed on
    // the pad. That must not make another finger rise when it slides onto forward.
    touch(0, 0, cellX(1), cellY(1));
    moveTick(input);
    touch(1, 1, 400, 200); // a finger on the view, not a pad button
    moveTick(input);
    moveTick(input);
    slide(1, cellX(1), cellY(0)); // that finger onto forward
    moveTick(input);
    EXPECT_TRUE(input.isButtonDown(TouchscreenInput::ID_FORWARD));
    EXPECT_EQ(input.flyUp, 0);
    player.abilities.flying = false;
}

TEST_F(TouchControlsTest, ReleasingThePauseButtonClicksAndNeverShowsItHeld) {
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    touch(0, 1, 830, 20);
    moveTick(input);
    EXPECT_TRUE(sound->played.empty());
    // The click comes with the release and not with the press. Unlike the left button released
    // above, pause does not read as held in the tick of its release.
    touch(0, 0, 830, 20);
    moveTick(input);
    EXPECT_EQ(sound->played, std::vector<std::string>{"ui random.click volume 1 pitch 1"});
    EXPECT_FALSE(input.isButtonDown(TouchscreenInput::ID_PAUSE));
}

TEST_F(TouchControlsTest, ButtonLooksFollowTheState) {
    TouchscreenInput input(&game, &game.options);
    input.onConfigChanged(config());
    TouchscreenInput::ButtonLook looks[TouchscreenInput::BUTTON_COUNT];
    // Fills the array from the front and returns how many entries are in use, so the array needs
    // room for BUTTON_COUNT.
    const int idle = input.buttonLooks(&player, false, looks);
    EXPECT_EQ(idle, 6) << "left, right, back, forward, jump, pause";
    EXPECT_EQ(input.buttonLooks(&player, true, looks), 5) << "no pause button over a screen";
    touch(0, 1, cellX(0), cellY(1));
    // Commit and tick without moveTick's reset, so the looks are read while this frame's touches
    // are still there. The first two looks are left and right, and the finger is on left.
    Multitouch::commit();
    input.tick(&player);
    input.buttonLooks(&player, false, looks);
    EXPECT_EQ(looks[0].area, input.getButtonArea(TouchscreenInput::LEFT));
    EXPECT_EQ(looks[0].color, TouchscreenInput::colorPressed);
    EXPECT_EQ(looks[1].color, TouchscreenInput::colorNormal);
}

// ---- turning and building by touch ----

class TurnBuildTest : public TouchControlsTest {
protected:
    // Built once for the whole suite, because tests here put Item::apple into stacks.
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        TouchControlsTest::SetUp();
        holder = std::make_unique<TouchInputHolder>(&game);
        holder->onConfigChanged(config());
        // With the test's own clock, tap and hold times depend on now alone and not on how fast
        // the test runs.
        control().setClock(&TouchControlsTest::clockNow);
        player.setPos(400, 70, 200);
        // Equal old and new positions mean a player who stands still. The walking test makes them
        // differ, which changes what a hold does.
        player.prevX = player.x;
        player.prevY = player.y;
        player.prevZ = player.z;
    }
    UnifiedTurnBuild& control() { return holder->getUnifiedTurnBuild(); }

    // One frame: the turn delta, then (as the tick would) the build decision.
    bool frame(BuildActionIntention& intention) {
        Multitouch::commit();
        control().getTurnDelta();
        const bool acted = control().tickBuild(&player, &intention);
        Multitouch::reset();
        return acted;
    }

    std::unique_ptr<TouchInputHolder> holder;
};

TEST_F(TurnBuildTest, AQuickTapAttacksOrPlaces) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> ticks; // touch states fed before each tick
        double secondsBetweenTicks;
        int lastTickFlags; // 0: no action
    };
    // The clock moves on after each tick, so in the two-tick rows the release comes that many
    // seconds after the press. 0.1 s still makes a tap, 0.3 s does not.
    const Case cases[] = {
        {"press and release in one tick", {{1, 0}}, 0.05, 9},
        {"released 0.1 s after the press", {{1}, {0}}, 0.1, 9},
        {"released 0.3 s after the press", {{1}, {0}}, 0.3, 0},
        {"two taps in one tick act once", {{1, 0, 1, 0}}, 0.05, 9},
    };
    for (const Case& c : cases) {
        BuildActionIntention intention;
        bool acted = false;
        for (const std::vector<int>& states : c.ticks) {
            for (int state : states) touch(0, state, 400, 200);
            // Cleared before each tick, so the comparison after the loop sees the flags of the
            // last tick alone.
            intention.flags = 0;
            acted = control().tickBuild(&player, &intention);
            Multitouch::reset();
            now += c.secondsBetweenTicks;
        }
        EXPECT_EQ(acted, c.lastTickFlags != 0) << c.name;
        EXPECT_EQ(intention.flags, c.lastTickFlags) << c.name;
        resetTouches();
        // Puts a second between rows, so that one row's tap is not close in time to the next.
        now += 1.0;
    }
}

TEST_F(TurnBuildTest, HoldingStillDestroysThenKeepsDestroyingOrUsing) {
    BuildActionIntention intention;
    touch(0, 1, 400, 200);
    frame(intention);
    EXPECT_EQ(control().getState(), UnifiedTurnBuild::PRESSED);
    // The finger has rested for 0.45 s without dragging, which turns PRESSED into HOLDING within
    // the next frame.
    now += 0.45;
    intention.flags = 0;
    ASSERT_TRUE(frame(intention));
    EXPECT_EQ(control().getState(), UnifiedTurnBuild::HOLDING);
    // 20 is 16 + 4, and 18 further down is 16 + 2: using stays, and starting to destroy gives way
    // to keeping on. The walking test gets 16 alone, for use without destroying.
    EXPECT_EQ(intention.flags, 20) << "use and start destroying";
    intention.flags = 0;
    ASSERT_TRUE(frame(intention));
    EXPECT_EQ(intention.flags, 20) << "not using an item";
    // Nothing about the touch changes here. Being in the middle of using an item is enough to
    // change the flags of the next frame.
    player.startUsingItem(ItemInstance(Item::apple, 1, 0), 30);
    intention.flags = 0;
    ASSERT_TRUE(frame(intention));
    EXPECT_EQ(intention.flags, 18) << "using an item: keep destroying";
    player.stopUsingItem();
    EXPECT_GT(holder->holdProgress, 0.0f);
}

TEST_F(TurnBuildTest, DraggingTurnsAndAHugeJumpIsIgnored) {
    BuildActionIntention intention;
    touch(0, 1, 400, 200);
    frame(intention);
    slide(0, 410, 200); // the first movement after the touch shows no turn
    Multitouch::commit();
    EXPECT_FLOAT_EQ(control().getTurnDelta().x, 0.0f);
    // From 410 to 450 is 40 pixels, times the inverse scale of 0.5 gives 20. From 200 down to 190
    // gives -10 * 0.5 = -5.
    slide(0, 450, 190);
    Multitouch::commit();
    const Vec3 turn = control().getTurnDelta();
    EXPECT_FLOAT_EQ(turn.x, 20.0f);
    EXPECT_FLOAT_EQ(turn.y, -5.0f);
    EXPECT_EQ(control().getState(), UnifiedTurnBuild::TURNING);
    slide(0, 900, 190); // 225 half pixels in one step
    Multitouch::commit();
    EXPECT_FLOAT_EQ(control().getTurnDelta().x, 0.0f);
}

TEST_F(TurnBuildTest, AHugeJumpDoesNotCountTowardsADrag) {
    BuildActionIntention intention;
    touch(0, 1, 100, 100);
    frame(intention);
    // 500 pixels in one step. Had they counted towards a drag, the state would be TURNING and the
    // wait below could not end in HOLDING.
    slide(0, 600, 100);
    Multitouch::commit();
    control().getTurnDelta();
    EXPECT_EQ(control().getState(), UnifiedTurnBuild::PRESSED);
    now += 0.45;
    Multitouch::commit();
    control().getTurnDelta();
    EXPECT_EQ(control().getState(), UnifiedTurnBuild::HOLDING);
}

TEST_F(TurnBuildTest, TouchesOnThePadNeverTurn) {
    BuildActionIntention intention;
    touch(0, 1, cellX(1), cellY(1));
    frame(intention);
    // Still on the pad, one cell to the right. The pad is cut out of the turn area, so the state
    // stays IDLE and there is nothing to pick with.
    slide(0, cellX(2), cellY(1));
    Multitouch::commit();
    EXPECT_FLOAT_EQ(control().getTurnDelta().x, 0.0f);
    EXPECT_EQ(control().getState(), UnifiedTurnBuild::IDLE);
    EXPECT_FALSE(holder->allowPicking());
}

TEST_F(TurnBuildTest, PickingFollowsTheTurningFinger) {
    touch(2, 1, cellX(1), cellY(1)); // on the pad
    touch(4, 1, 300, 120);
    Multitouch::commit();
    // Asked before the point is read, because this call brings pickX and pickY up to date. The
    // finger on the pad has the lower id but is passed over.
    EXPECT_TRUE(holder->allowPicking());
    EXPECT_FLOAT_EQ(holder->pickX, 300);
    EXPECT_FLOAT_EQ(holder->pickY, 120);
}

TEST_F(TurnBuildTest, AWalkingPlayerHoldsOnlyWithAnItemUsableWhileMoving) {
    struct Case {
        const char* name;
        // A pointer to the item's pointer, so that null can stand for empty hands.
        Item** held;
        int state;
        int flags;
    };
    const Case cases[] = {
        {"empty hands turn", nullptr, UnifiedTurnBuild::TURNING, 0},
        {"an apple is only used", &Item::apple, UnifiedTurnBuild::HOLDING, 16},
    };
    for (const Case& c : cases) {
        Player walker;
        walker.setPos(400, 70, 200);
        walker.prevX = walker.x - 0.5f; // moving this tick
        walker.prevY = walker.y;
        walker.prevZ = walker.z;
        if (c.held != nullptr) {
            ItemInstance stack(*c.held, 1, 0);
            const int slot = walker.inventory->getFreeSlot();
            walker.inventory->setItem(slot, &stack);
            // The stack lies in an inventory slot, and the selected hotbar slot has to be linked
            // to that slot before the walker holds it.
            walker.inventory->linkSlot(walker.inventory->selectedSlot, slot);
        }
        BuildActionIntention intention;
        // getTurnDelta takes no player, so the control learns from this tick that the walker is
        // moving and what is in hand. It has to run before the touch is judged.
        control().tickBuild(&walker, &intention);
        touch(0, 1, 400, 200);
        Multitouch::commit();
        control().getTurnDelta();
        // The same 0.45 s that turns into a hold for a player standing still. For a walker with
        // empty hands it ends in TURNING instead, with no action.
        now += 0.45;
        control().getTurnDelta();
        EXPECT_EQ(control().getState(), c.state) << c.name;
        intention.flags = 0;
        control().tickBuild(&walker, &intention);
        EXPECT_EQ(intention.flags, c.flags) << c.name;
        resetTouches();
        // The control is shared by the rows, so it has to see the finger lifted before the next
        // row begins.
        Multitouch::commit();
        control().getTurnDelta();
        now += 1.0;
    }
}

TEST_F(TurnBuildTest, TheTouchpadOptionTurnsFaster) {
    game.options.useTouchJoypad = true;
    // The sensitivity follows the option when the configuration changes, so each switch of the
    // option is followed by this call.
    holder->onConfigChanged(config());
    EXPECT_FLOAT_EQ(control().sensitivity, 1.8f);
    game.options.useTouchJoypad = false;
    holder->onConfigChanged(config());
    EXPECT_FLOAT_EQ(control().sensitivity, 1.0f);
}

TEST_F(TurnBuildTest, TouchesOnTheHotbarNeverTurnAndItsBandReachesThePadsEdge) {
    // The hotbar of the 854-pixel window at GUI scale 2 lies along the
    // bottom 50 pixels around the middle; its band runs on to the screen
    // edge on the pad's side. Points clear of the pad's own exclusion.
    struct Case {
        const char* name;
        bool leftHanded;
        float x, y;
        bool turns;
    };
    // At y 460 the points lie within the bottom 50 pixels, which start at 430, and 420 is above
    // them. 160 is right of the pad's edge at 104, and 700 is left of the mirrored pad at 750, so
    // it is the band and not the pad that decides these rows.
    const Case cases[] = {
        {"hotbar middle", false, 427, 460, false},
        {"band towards the pad", false, 160, 460, false},
        {"far side of the hotbar", false, 700, 460, true},
        {"above the hotbar", false, 427, 420, true},
        {"left-handed: hotbar middle", true, 427, 460, false},
        {"left-handed: band towards the pad", true, 700, 460, false},
        {"left-handed: far side", true, 160, 460, true},
    };
    for (const Case& c : cases) {
        game.options.isLeftHanded = c.leftHanded;
        // The gui gets the window size before the holder does, because the turn area that the
        // holder lays out leaves out the gui's hotbar.
        game.gui.onConfigChanged(config());
        holder->onConfigChanged(config());
        EXPECT_EQ(control().getTurnArea().isInside(c.x, c.y), c.turns) << c.name;
    }
    game.options.isLeftHanded = false;
}

} // namespace

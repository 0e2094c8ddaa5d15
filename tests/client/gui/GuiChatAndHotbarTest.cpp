/*
 * These tests run the HUD without drawing and check its chat log, its timed messages and its
 * hotbar. Log tests add lines in different ways and read the stored messages back, newest first.
 * Hotbar tests pass clicks and keys straight to the HUD or hold the mouse down over a slot while
 * the HUD ticks. The results are read from the player's inventory, the dropped item entities and
 * the sounds the level reports. Slot count and positions follow from the window size, the GUI
 * scale and the input layout, so a change to these needs a new config.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/Config.h"
#include "client/gui/Gui.h"
#include "client/input/Mouse.h"
#include "client/input/TouchscreenInput.h"
#include "client/renderer/Font.h"
#include "client/support/ModeWorld.h"
#include "world/item/Item.h"
#include "world/level/LevelListener.h"
#include "world/tile/Tile.h"

namespace {

// Sounds the level sends to its listeners.
class SoundListener : public LevelListener {
public:
    // Volume and pitch are cut to three characters so that a sound compares as plain text. They
    // are cut, not rounded: 0.3 gives "0.3", and 0.99 would give "0.9".
    void playSound(const std::string& name, float, float, float, float volume, float pitch) override {
        played.push_back(name + " " + std::to_string(volume).substr(0, 3) + " " + std::to_string(pitch).substr(0, 3));
    }
    std::vector<std::string> played;
};

// The HUD of a main game object with a font and a survival player, in a
// window of 854 × 480 at GUI scale 3 (284 × 160 units, nine slots).
class GuiHudTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        game.font = std::make_unique<Font>(nullptr, nullptr, "font/none.png", nullptr);
        game.supportsNonTouchscreen = true;
        game.width = 854;
        game.height = 480;
        Gui::GuiScale = 3.0f;
        Gui::InvGuiScale = 1.0f / 3.0f;
        // The config is made from the game, so the window size, scale and mouse setting are in
        // place before this call.
        gui().onConfigChanged(createConfig(&game));
        level->addListener(&sounds);
        releaseMouse();
    }
    // The listener is a member of the fixture that the level only points to. It is taken off
    // before the base class tears the world down, and the mouse is released so that no held button
    // reaches the next test.
    void TearDown() override {
        releaseMouse();
        level->removeListener(&sounds);
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
        ModeWorldTest::TearDown();
    }
    static void releaseMouse() {
        // Button 1 is sent as up before the reset, because mouse state is static and a test may
        // end with the button held.
        Mouse::feed(1, 0, 0, 0);
        Mouse::reset();
    }

    Gui& gui() { return game.gui; }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const GuiMessage& m : game.gui.guiMessages) out.push_back(m.text);
        return out;
    }
    // A stack of rock in a hotbar slot.
    void putInSlot(int slot, int count) {
        // The stack goes into the selected slot, so the slot has to be selected first, and it
        // stays selected afterwards. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        player->inventory->selectSlot(slot);
        hold(ItemInstance(Tile::rock, count));
        ASSERT_NE(player->inventory->getItem(slot), nullptr);
    }
    // Holds the pointer at a GUI point for some ticks of the HUD.
    void holdAt(int guiX, int guiY, int ticks) {
        // Points are in GUI units, three pixels each, and the extra pixel keeps the pointer off
        // the unit's edge. Unit 119 becomes pixel 358. The button is still down on return, so a
        // second call continues the same hold unless releaseMouse comes between them.
        Mouse::feed(1, 1, guiX * 3 + 1, guiY * 3 + 1);
        for (int i = 0; i < ticks; i++) gui().tick();
    }

    SoundListener sounds;
};

// ---- chat log ----

TEST_F(GuiHudTest, LinesGoInNewestFirstWithTheirAuthorInBrackets) {
    gui().addMessage("Ann", "hello", 200);
    // A line without an author has an empty user and gets no brackets.
    gui().displayClientMessage("It is day");
    EXPECT_EQ(lines(), (std::vector<std::string>{"It is day", "<Ann> hello"}));
    EXPECT_EQ(gui().guiMessages[0].user, "");
    EXPECT_EQ(gui().guiMessages[0].duration, 200);
}

TEST_F(GuiHudTest, TheLogKeepsTheThirtyNewestLines) {
    for (int i = 0; i < 31; i++) gui().addMessage("", "line " + std::to_string(i), 200);
    ASSERT_EQ(gui().guiMessages.size(), 30u);
    EXPECT_EQ(gui().guiMessages.front().text, "line 30");
    EXPECT_EQ(gui().guiMessages.back().text, "line 1");
}

TEST_F(GuiHudTest, LinesAgeEveryTickAndStayInTheLogAfterTheirLife) {
    gui().addMessage("", "old", 200);
    // The 250 ticks pass the line's duration of 200 and show that expiry does not remove it. The
    // one tick after the second line brings the ages to 251 and 1.
    for (int i = 0; i < 250; i++) gui().tick();
    gui().addMessage("", "new", 200);
    gui().tick();
    ASSERT_EQ(gui().guiMessages.size(), 2u);
    EXPECT_EQ(gui().guiMessages[0].age, 1);
    EXPECT_EQ(gui().guiMessages[1].age, 251) << "expired lines are kept for the chat screen";
}

TEST_F(GuiHudTest, NothingIsAddedBeforeTheFontExists) {
    game.font.reset();
    gui().addMessage("Ann", "lost", 200);
    gui().addTypedMessage("Ann", "/x", 200);
    EXPECT_TRUE(gui().guiMessages.empty());
}

// A slash counts only as the first character, so "hi /there" is plain chat. What follows it is
// repeated whole, and "/time set 0" is answered with all three words. The typed line is added
// before the answer and therefore comes second.
TEST_F(GuiHudTest, TypedSlashLinesAreAnsweredLocally) {
    struct Case {
        const char* name;
        const char* typed;
        const char* answer;
    } cases[] = {
        {"slash alone", "/", "<server> Error: no command provided"},
        {"whole remainder repeated", "/time set 0", "<server> Error: Command time set 0 not found"},
    };
    for (const Case& c : cases) {
        gui().guiMessages.clear();
        gui().addTypedMessage("Tester", c.typed, 200);
        EXPECT_EQ(lines(), (std::vector<std::string>{c.answer, std::string("<Tester> ") + c.typed})) << c.name;
    }
    gui().guiMessages.clear();
    gui().addTypedMessage("Tester", "hi /there", 200);
    EXPECT_EQ(lines(), (std::vector<std::string>{"<Tester> hi /there"}));
}

// Only addTypedMessage looks for commands, and only when the level is not a client copy. Otherwise
// a peer could cause answers in this player's log, or a joined game would reject lines meant for
// the host.
TEST_F(GuiHudTest, SlashLinesFromOthersOrInAJoinedGameGetNoAnswer) {
    // A peer's chat reaches the log through addMessage.
    gui().addMessage("Peer", "/give me", 200);
    EXPECT_EQ(lines(), (std::vector<std::string>{"<Peer> /give me"}));
    gui().guiMessages.clear();
    level->isClientSide = true;  // a copy of another host's world
    gui().addTypedMessage("Tester", "/x", 200);
    EXPECT_EQ(lines(), (std::vector<std::string>{"<Tester> /x"}));
    level->isClientSide = false;
}

TEST_F(GuiHudTest, EachErrorCodeIsPostedOncePerRun) {
    gui().postError(3);
    gui().postError(3);
    gui().postError(4);
    // Three calls leave two messages, because the repeated code 3 is dropped. Code 4 came last and
    // is at index 0.
    ASSERT_EQ(gui().guiMessages.size(), 2u);
    EXPECT_EQ(gui().guiMessages[1].user, "error");
    EXPECT_EQ(gui().guiMessages[1].message, "Something went wrong! (errcode 3)\n");
    EXPECT_EQ(gui().guiMessages[0].message, "Something went wrong! (errcode 4)\n");
}

TEST_F(GuiHudTest, TipAndNowPlayingCountDown) {
    gui().showTipMessage("Hold to drop");
    gui().setNowPlaying("calm1");
    EXPECT_EQ(gui().nowPlayingText, "Now playing: calm1");
    // One count per tick puts the starts at 40 for the tip and 60 for the track name. The further
    // 40 ticks would take them to -30 and -10, so both must stop at zero.
    for (int i = 0; i < 30; i++) gui().tick();
    EXPECT_FLOAT_EQ(gui().tipTicks, 10.0f);
    EXPECT_EQ(gui().nowPlayingTicks, 30);
    for (int i = 0; i < 40; i++) gui().tick();
    EXPECT_FLOAT_EQ(gui().tipTicks, 0.0f);
    EXPECT_EQ(gui().nowPlayingTicks, 0);
}

TEST_F(GuiHudTest, SelectedItemNameShowsForTwentyTicks) {
    gui().resetItemNameOverlay();
    // The time grows by about 1/20 per tick. After 19 ticks it is still below 1, and one tick
    // beyond the twentieth leaves room for rounding in the repeated additions.
    for (int i = 0; i < 19; i++) gui().tick();
    EXPECT_LT(gui().itemNameTime, 1.0f);
    gui().tick();
    gui().tick();
    EXPECT_GE(gui().itemNameTime, 1.0f);
    for (int i = 0; i < 100; i++) gui().tick();
    EXPECT_GE(gui().itemNameTime, 2.0f);
    EXPECT_LT(gui().itemNameTime, 2.05f) << "rests at the first value of 2 or more";
}

// ---- hotbar input ----

TEST_F(GuiHudTest, SlotPositionsAndHitsInWindowPixels) {
    // Nine slots of 20 units take 180 of the 284 across. The hit area starts at unit 54, so pixel
    // 180, unit 60, is in slot 0. Unit 54 + 180 = 234 is the first one past the last slot and
    // gives -1, while 233 is still inside.
    EXPECT_EQ(gui().getNumSlots(), 9);
    int x = 0, y = 0;
    gui().getSlotPos(3, x, y);
    EXPECT_EQ(x, 112);
    EXPECT_EQ(y, 138);
    EXPECT_EQ(gui().getSlotIdAt(180, 450), 0);
    EXPECT_EQ(gui().getSlotIdAt(3 * 234, 450), -1);
    EXPECT_TRUE(gui().isInside(3 * 233, 479));
    EXPECT_FALSE(gui().isInside(180, 3 * 140));
}

TEST_F(GuiHudTest, AClickSelectsTheSlotAndShowsItsName) {
    // The timer is set to its resting value first, so the zero after the click proves that it was
    // restarted.
    gui().itemNameTime = 2.0f;
    // Unit 54 + 20 · 5 = 154 is the left edge of slot 5, which is pixel 463 after scaling.
    gui().handleClick(1, 3 * (54 + 20 * 5) + 1, 450);
    EXPECT_EQ(player->inventory->selectedSlot, 5);
    EXPECT_FLOAT_EQ(gui().itemNameTime, 0.0f);
    gui().handleClick(2, 180, 450);
    EXPECT_EQ(player->inventory->selectedSlot, 5) << "only button 1 counts";
    gui().handleClick(1, 180, 300);
    EXPECT_EQ(player->inventory->selectedSlot, 5) << "above the bar";
}

// The last of the nine slots, index 8, is the inventory button, so the next key stops at 7.
// Neither key wraps around: the previous key stays at 0.
TEST_F(GuiHudTest, KeysStepTheSelectionWithoutReachingTheInventoryButton) {
    struct Case {
        const char* name;
        int from, key, to;
    } cases[] = {
        {"next", 3, Gui::KEY_NEXT_SLOT, 4},
        {"next stops before the inventory button", 7, Gui::KEY_NEXT_SLOT, 7},
        {"previous", 3, Gui::KEY_PREVIOUS_SLOT, 2},
        {"previous stops at the first", 0, Gui::KEY_PREVIOUS_SLOT, 0},
        {"other keys", 3, 65, 3},
    };
    for (const Case& c : cases) {
        player->inventory->selectSlot(c.from);
        gui().handleKeyPressed(c.key);
        EXPECT_EQ(player->inventory->selectedSlot, c.to) << c.name;
    }
}

TEST_F(GuiHudTest, SixSlotsOnTheTouchLayoutStopTheKeyAtFour) {
    game.supportsNonTouchscreen = false;  // no mouse: the touch layout
    game.options.useTouchJoypad = true;
    // The slot count is worked out from the config, so changing the options alone would leave nine
    // slots. With six, index 5 is the inventory button and the key stops at 4.
    gui().onConfigChanged(createConfig(&game));
    ASSERT_EQ(gui().getNumSlots(), 6);
    player->inventory->selectSlot(4);
    gui().handleKeyPressed(Gui::KEY_NEXT_SLOT);
    EXPECT_EQ(player->inventory->selectedSlot, 4);
}

TEST_F(GuiHudTest, TheTouchControlsLeaveTheBarsBandFree) {
    // c = 429, e = (90 + 4) · 3 = 282.
    struct Case {
        const char* name;
        int side;
        float x0, x1;
    } cases[] = {{"centred", 0, 147, 713}, {"to the left edge", -1, 0, 713}, {"to the right edge", 1, 147, 854}};
    for (const Case& c : cases) {
        // The left edge is 429 − 282 = 147. Side -1 stretches the area to the left window edge and
        // side 1 to the right one, each leaving the other edge alone. The top is 480 − 75 = 405,
        // or 25 units at scale 3.
        const RectangleArea a = gui().getRectangleArea(c.side);
        EXPECT_FLOAT_EQ(a.minX, c.x0) << c.name;
        EXPECT_FLOAT_EQ(a.maxX, c.x1) << c.name;
        EXPECT_FLOAT_EQ(a.minY, 405.0f) << c.name;
        EXPECT_FLOAT_EQ(a.maxY, 480.0f) << c.name;
    }
}

TEST_F(GuiHudTest, TurningTheTouchControlsOnOrOffChangesTheBarAtOnceAndThePadStaysOffIt) {
    // Both values describe the same density and have to be changed together, since 0.1 is the
    // inverse of 10.
    game.pixelsPerMillimeter = 10.0f;
    game.invPixelsPerMillimeter = 0.1f;
    struct Case {
        const char* name;
        bool touch;
        int slots;
    };
    // 854 pixels at 10 a millimetre leave room for six slots beside a pad.
    const Case cases[] = {{"touch on", true, 6}, {"touch off", false, 9}, {"touch on again", true, 6}};
    for (const Case& c : cases) {
        game.options.useTouchscreen = c.touch;
        // Setting the field does not rebuild anything. This call makes the bar and the movement
        // input follow the option, with no separate onConfigChanged.
        game.optionUpdated(&Options::Option::USE_TOUCHSCREEN, c.touch);
        EXPECT_EQ(gui().getNumSlots(), c.slots) << c.name;
        auto* pad = dynamic_cast<TouchscreenInput*>(game.inputHolder->getMoveInput());
        ASSERT_EQ(pad != nullptr, c.touch) << c.name;
        if (pad != nullptr) {
            // The pad must end left of the bar, or a touch there could belong to both.
            EXPECT_LT(pad->getRectangleArea().maxX, gui().getRectangleArea(0).minX) << c.name;
        }
    }
}

TEST_F(GuiHudTest, HoldingASlotForFortyTicksDropsTheStackWithOnePop) {
    putInSlot(3, 12);
    // The sum is slot 3's left edge, 114, plus 5 units, so the pointer is well inside the slot.
    const int slotX = 54 + 20 * 3 + 5;
    holdAt(slotX, 150, 39);
    EXPECT_EQ(gui().dropSlot, 3);
    EXPECT_FLOAT_EQ(gui().dropProgress, 39.0f);
    EXPECT_EQ(itemEntities(), 0);
    // The fortieth tick drops the whole stack of 12 as one entity, empties the slot and sets both
    // drop fields back to -1, which means idle.
    holdAt(slotX, 150, 1);
    EXPECT_EQ(itemEntities(), 1);
    EXPECT_EQ(player->inventory->getItem(3), nullptr);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"random.pop 0.3 1.0"}));
    EXPECT_EQ(gui().dropSlot, -1);
    EXPECT_FLOAT_EQ(gui().dropProgress, -1.0f);
}

TEST_F(GuiHudTest, AShortHoldOrAMoveToAnotherSlotDropsNothing) {
    putInSlot(3, 12);
    putInSlot(4, 5);
    holdAt(54 + 20 * 3 + 5, 150, 39);
    releaseMouse();
    // The HUD notices the release only when it ticks, so the hold of 39 ends here and cannot carry
    // over into the next one.
    gui().tick();
    EXPECT_EQ(gui().dropSlot, -1) << "released: idle";
    holdAt(54 + 20 * 3 + 5, 150, 30);
    holdAt(54 + 20 * 4 + 5, 150, 30);  // slid to slot 4: restarts from 1
    EXPECT_EQ(gui().dropSlot, 4);
    // Had the progress carried over from slot 3, these 30 ticks would have passed 40 and dropped
    // slot 4's stack.
    EXPECT_FLOAT_EQ(gui().dropProgress, 30.0f);
    holdAt(54 + 20 * 8 + 5, 150, 60);  // the inventory button never drops
    EXPECT_EQ(gui().dropSlot, -1);
    EXPECT_EQ(itemEntities(), 0);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(GuiHudTest, HoldingAnEmptySlotDropsNothingAndPlaysNothing) {
    ASSERT_EQ(player->inventory->getItem(2), nullptr);
    // The hold lasts beyond the forty ticks at which a filled slot drops, so it is the empty slot
    // that prevents both the entity and the sound.
    holdAt(54 + 20 * 2 + 5, 150, 45);
    EXPECT_EQ(itemEntities(), 0);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(GuiHudTest, CreativeHoldsNeverDrop) {
    // In this mode the hold is not even tracked: dropSlot stays -1 after 60 ticks, more than a
    // survival drop needs.
    useMode(true);
    holdAt(54 + 5, 150, 60);
    EXPECT_EQ(gui().dropSlot, -1);
    EXPECT_EQ(itemEntities(), 0);
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace

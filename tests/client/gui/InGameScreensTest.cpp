/*
 * Drives the screens shown over a running world (death, bed, sign editor and chat) as a player
 * would: mouse and keyboard events are queued, and game.tickInput hands them to the open screen.
 * The tests then look at the screen itself, at the world, at the sounds played and at the packets
 * the session recorded. The fixture fixes the window size and GUI scale, so a GUI unit is two
 * window pixels throughout. Screens are opened with game.setScreen, and a null game.screen is the
 * sign that one has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/gui/Gui.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/ChatScreen.h"
#include "client/gui/screens/DeathScreen.h"
#include "client/gui/screens/InBedScreen.h"
#include "client/gui/screens/TextEditScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/renderer/Font.h"
#include "client/support/ModeWorld.h"
#include "world/tile/BedTile.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {

using Lines = std::vector<std::string>;

// The stone world of the game-mode tests in an 854 × 480 window at two
// pixels a GUI unit, driven through the game's own input pass.
class InGameScreensTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        // The scale is a static shared by the whole test program, so the old value is kept here
        // and put back in TearDown. Mouse and Keyboard are static as well and are reset on both
        // sides of a test, or events left in their queues would reach the next screen.
        savedScale = Gui::InvGuiScale;
        Gui::InvGuiScale = 0.5f;
        game.width = 854;
        game.height = 480;
        Mouse::reset();
        Keyboard::reset();
    }
    void TearDown() override {
        // The screen is closed before the base fixture is torn down, so that none is still open
        // over a world being taken apart.
        game.setScreen(nullptr);
        Gui::InvGuiScale = savedScale;
        Mouse::reset();
        Keyboard::reset();
        ModeWorldTest::TearDown();
    }

    // A left click in the middle of the button, through one input pass.
    void click(const Button& b) {
        // Mouse events carry window pixels, hence the factor 2 that undoes the scale of 0.5. A
        // button at x 61 and 71 wide has its middle at 61 + 35 = 96, which is pixel 192. Press and
        // release are both queued before the input pass, so one pass sees the whole click.
        const int px = (b.x + b.width / 2) * 2;
        const int py = (b.y + b.height / 2) * 2;
        Mouse::feed(1, 1, px, py);
        Mouse::feed(1, 0, px, py);
        game.tickInput();
    }
    void ticks(int n) {
        // Ticks the open screen and nothing else, so the level stands still. game.screen is read
        // anew for each tick and must not be null.
        for (int i = 0; i < n; ++i) game.screen->tick();
    }
    std::vector<std::string> clicks() const {
        // Picks the click sounds out of all that was played since the fixture was set up. Nothing
        // clears the list within a test, so a count covers every click so far.
        std::vector<std::string> out;
        for (const std::string& s : sound->played) {
            if (s.find("random.click") != std::string::npos) out.push_back(s);
        }
        return out;
    }

    float savedScale = 1.0f;
};

// The screen is probed on both sides of the limit: after 29 ticks neither a click nor the OK key
// may respawn, and the 30th makes the buttons visible and active. The last click closes the
// screen, so the checks after it read the game, the session and the sounds but no longer the death
// pointer.
TEST_F(InGameScreensTest, TheDeathButtonsAppearAndAnswerOnlyAfterThirtyTicks) {
    auto* death = new DeathScreen();
    game.setScreen(death);
    ASSERT_TRUE(death->respawnButton);
    EXPECT_EQ(death->buttons.size(), 2u);
    EXPECT_EQ(death->tabButtons[0], death->respawnButton.get()) << "respawn first";
    ticks(29);
    EXPECT_FALSE(death->respawnButton->visible);
    click(*death->respawnButton);
    EXPECT_EQ(game.screen, death) << "the respawn button does nothing yet";
    EXPECT_TRUE(session->of("Respawn").empty());
    EXPECT_TRUE(clicks().empty()) << "a hidden button makes no sound";
    // The keyboard cannot reach it either.
    game.supportsNonTouchscreen = true;
    death->keyPressed(game.options.keyMenuOk.key);
    EXPECT_EQ(game.screen, death);

    ticks(1);
    EXPECT_TRUE(death->respawnButton->visible);
    EXPECT_TRUE(death->menuButton->active);
    click(*death->respawnButton);
    EXPECT_EQ(game.screen, nullptr) << "respawning closes the screen";
    EXPECT_EQ(session->of("Respawn").size(), 1u);
    EXPECT_EQ(clicks().size(), 1u);
}

// At 284 units the two buttons are a quarter of the width each, 71, with 20 between them: 61 + 71
// + 20 + 71 + 61 = 284. They start at half the height, 80. The bed button is a third of the width,
// 284 / 3 cut to 94, and is centred at (284 - 94) / 2 = 95.
TEST_F(InGameScreensTest, TheDeathAndBedScreensPlaceTheirButtons) {
    auto* death = new DeathScreen();
    game.setScreen(death);
    death->setSize(284, 160);
    struct Case {
        const char* name;
        const Button* button;
        int x, y, w;
    } cases[] = {{"respawn", death->respawnButton.get(), 61, 80, 71},
                 {"menu", death->menuButton.get(), 152, 80, 71}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->x, c.x) << c.name;
        EXPECT_EQ(c.button->y, c.y) << c.name;
        EXPECT_EQ(c.button->width, c.w) << c.name;
        EXPECT_EQ(c.button->height, 26) << c.name << ": the touch button's own height";
    }
    EXPECT_TRUE(death->renderGameBehind());
    EXPECT_TRUE(death->isInGameScreen());

    // From here the bed screen takes the death screen's place, so the checks on the death screen
    // and its buttons have to come before this.
    auto* bed = new InBedScreen();
    game.setScreen(bed);
    bed->setSize(284, 160);
    const Button& leave = *bed->leaveBedButton;
    EXPECT_EQ(leave.width, 94);
    EXPECT_EQ(leave.height, 24);
    EXPECT_EQ(leave.x, 95);
    EXPECT_EQ(leave.y, 124);
    EXPECT_EQ(leave.msg, "Leave Bed");
    EXPECT_EQ(bed->tabButtons.size(), 1u);
}

// Uses a game of its own instead of the fixture, so it sets and restores the scale itself. The
// check on the new screen is an EXPECT and not an ASSERT, so that a failure still runs the two
// restoring steps at the end.
TEST(DeathScreenMenuTest, TheMenuButtonLeavesTheWorldForTheTitleScreen) {
    Cubeshire game;
    const float saved = Gui::InvGuiScale;
    Gui::InvGuiScale = 0.5f;
    game.width = 854;
    game.height = 480;
    auto* death = new DeathScreen();
    game.setScreen(death);
    // Runs out the delay first, because until then the button is hidden and the click would go
    // nowhere.
    for (int i = 0; i < DeathScreen::BUTTON_DELAY_TICKS; ++i) death->tick();
    const Button& menu = *death->menuButton;
    Mouse::reset();
    Mouse::feed(1, 1, (menu.x + 5) * 2, (menu.y + 5) * 2);
    Mouse::feed(1, 0, (menu.x + 5) * 2, (menu.y + 5) * 2);
    game.tickInput();
    EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game.screen), nullptr);
    game.setScreen(nullptr);
    Gui::InvGuiScale = saved;
}

TEST_F(InGameScreensTest, LeavingTheBedWakesThePlayerOnlyWhenTheBackKeyGoesUp) {
    // A bed is two tiles. The one at (10, 8) gets direction 1 with the bit 8 set, and the other
    // half, with direction 1 alone, goes one step back along that direction's offset. Both halves
    // must agree on the direction.
    level->setTileAndData(10, GROUND, 8, Tile::bed->id, 1 | 8, 3);
    level->setTileAndData(10 - BedTile::HEAD_DIRECTION_OFFSETS[1][0], GROUND, 8 - BedTile::HEAD_DIRECTION_OFFSETS[1][1],
                          Tile::bed->id, 1, 3);
    level->skyDarken = 11;
    // A result of 0 means that the player fell asleep. This is asserted because the later check
    // for a player awake would otherwise pass without any bed having been left.
    ASSERT_EQ(player->startSleepInBed(10, GROUND, 8), 0);
    auto* bed = new InBedScreen();
    game.setScreen(bed);
    // The press of the back key is reported as handled but changes nothing; the waking seen below
    // comes from the leave button, which also makes the one click sound.
    EXPECT_TRUE(bed->handleBackEvent(true));
    EXPECT_TRUE(player->isSleeping()) << "the back key going down does not wake";
    click(*bed->leaveBedButton);
    EXPECT_FALSE(player->isSleeping());
    EXPECT_EQ(clicks().size(), 1u);
}

// Adds a sign and its open editor to the world. Each test types into the editor and reads the
// result from the sign's own lines, which change as the keys arrive and not just on closing.
class SignEditTest : public InGameScreensTest {
protected:
    static constexpr int SX = 6, SY = GROUND, SZ = 6;

    void SetUp() override {
        InGameScreensTest::SetUp();
        level->setTile(SX, SY, SZ, Tile::sign->id, 3);
        sign = static_cast<SignTileEntity*>(level->getTileEntity(SX, SY, SZ));
        // A failed ASSERT in SetUp makes the framework skip the test body, so no test runs with a
        // null sign or editor.
        ASSERT_NE(sign, nullptr);
        editor = new TextEditScreen(sign);
        game.setScreen(editor);
        // Forgets what setting up sent, so that the tests can count packets from zero.
        session->sent.clear();
    }
    void type(const std::string& text) {
        Keyboard::feedText(text, 0);
        game.tickInput();
    }
    // One full key stroke and one input pass. The code is narrowed to an unsigned char, so it has
    // to lie within 0 to 255.
    void key(int code) {
        Keyboard::feed(static_cast<unsigned char>(code), 1);
        Keyboard::feed(static_cast<unsigned char>(code), 0);
        game.tickInput();
    }
    Lines lines() const { return Lines(sign->lines, sign->lines + SignTileEntity::NUM_LINES); }

    SignTileEntity* sign = nullptr;
    TextEditScreen* editor = nullptr;
};

// The limit counts characters and not bytes: with fourteen letters and the two-byte one the line
// is 16 bytes long but holds 15 characters, and is full. Backspace must take both bytes, since
// half of the pair would leave invalid UTF-8.
TEST_F(SignEditTest, TypingFillsTheLineUpToFifteenCharacters) {
    EXPECT_EQ(editor->signX, SX);
    EXPECT_EQ(editor->signZ, SZ);
    for (char c : std::string("abcdefghijklmnopq")) type(std::string(1, c));
    EXPECT_EQ(sign->lines[0], "abcdefghijklmno") << "input beyond 15 characters is dropped";
    key(TextEditScreen::KEY_BACKSPACE);
    type("\xc3\xa9");  // one character of two bytes
    EXPECT_EQ(sign->lines[0], "abcdefghijklmn\xc3\xa9");
    type("xy");  // would make 16
    EXPECT_EQ(sign->lines[0], "abcdefghijklmn\xc3\xa9");
    key(TextEditScreen::KEY_BACKSPACE);
    EXPECT_EQ(sign->lines[0], "abcdefghijklmn") << "a multi-byte character goes at once";
    EXPECT_EQ(editor->currentLine, 0);
}

TEST_F(SignEditTest, EnterAndBackspaceWalkTheLinesAndWrap) {
    struct Step {
        const char* name;
        int key;
        int line;
    } steps[] = {
        {"backspace on an empty first line goes to the last", TextEditScreen::KEY_BACKSPACE, 3},
        {"enter on the last line goes to the first", TextEditScreen::KEY_ENTER, 0},
        {"enter", TextEditScreen::KEY_ENTER, 1},
        {"enter again", TextEditScreen::KEY_ENTER, 2},
        {"another key changes nothing", 65, 2},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(editor->currentLine, s.line) << s.name;
    }
    type("hi");
    EXPECT_EQ(lines(), (Lines{"", "", "hi", ""}));
    // Text from the field replaces the whole current line: "hi" is gone and not added to.
    editor->setTextboxText("from the field");
    EXPECT_EQ(sign->lines[2], "from the field");
}

TEST_F(SignEditTest, ClosingSendsTheTextOnceWhicheverWayItCloses) {
    struct Way {
        const char* name;
        bool button;
    } ways[] = {{"the back key", false}, {"the close button", true}};
    for (const Way& w : ways) {
        if (game.screen == nullptr) {
            editor = new TextEditScreen(sign);
            game.setScreen(editor);
        }
        session->sent.clear();
        type("Hi");
        key(TextEditScreen::KEY_ENTER);
        type("there");
        if (w.button) {
            // The window is 854 / 2 = 427 units wide, and the button starts 19 units from its
            // right edge.
            EXPECT_EQ(editor->closeButton.x, 427 - 19) << w.name;
            click(editor->closeButton);
        } else {
            EXPECT_TRUE(editor->handleBackEvent(false)) << w.name;
        }
        EXPECT_EQ(game.screen, nullptr) << w.name;
        // Exactly one update may go out, however the screen closes: a second would mean that both
        // the closing action and the screen's removal had sent it. The 64 in the text is the
        // height GROUND.
        const std::vector<std::string> updates = session->of("EntityData");
        ASSERT_EQ(updates.size(), 1u) << w.name;
        EXPECT_EQ(updates[0], "EntityData 6 64 6 [" + sign->lines[0] + "] [" + sign->lines[1] + "] [] []") << w.name;
        EXPECT_EQ(session->sent.size(), 1u) << w.name;
        EXPECT_EQ(sign->selectedLine, -1) << w.name;
    }
    EXPECT_EQ(sign->lines[0], "HiHi") << "the second editor went on with the same sign";
}

// Removing the tile removes its tile entity too, so the sign pointer is not touched after that.
// The editor must find this out in the next input pass, close, and drop the typed "a" instead of
// sending text for a sign that no longer exists.
TEST_F(SignEditTest, ASignThatIsGoneClosesTheEditorWithoutSendingAnything) {
    type("a");
    level->setTile(SX, SY, SZ, 0, 3);
    ASSERT_EQ(level->getTileEntity(SX, SY, SZ), nullptr);
    key(TextEditScreen::KEY_ENTER);
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_TRUE(session->sent.empty());
}

// Markers are added to the edited line up to 13 characters; from 14 on it is drawn bare. The count
// goes by characters, as the case with 14 bytes but 13 characters shows.
TEST(TextEditScreenTest, ShortEditedLinesAreDrawnBetweenMarkers) {
    struct Case {
        const char* name;
        std::string line;
        bool edited;
        std::string drawn;
    } cases[] = {
        {"empty edited line", "", true, ">  <"},
        {"thirteen characters", "abcdefghijklm", true, "> abcdefghijklm <"},
        {"thirteen with a two-byte one", "abcdefghijkl\xc3\xa9", true, "> abcdefghijkl\xc3\xa9 <"},
        {"fourteen characters", "abcdefghijklmn", true, "abcdefghijklmn"},
        {"fifteen characters", "abcdefghijklmno", true, "abcdefghijklmno"},
        {"a line not edited", "abc", false, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextEditScreen::displayedLine(c.line, c.edited), c.drawn) << c.name;
}

// The scale is 0.9 for each whole 64 pixels: 480 / 64 = 7 gives 6.3, and 511 still gives 7. Below
// 64 pixels the quotient, and so the scale, is 0.
TEST(TextEditScreenTest, TheBoardScaleStepsWithWholeSixtyFourthsOfTheWindow) {
    EXPECT_FLOAT_EQ(TextEditScreen::boardScale(480), 6.3f);
    EXPECT_FLOAT_EQ(TextEditScreen::boardScale(640), 9.0f);
    EXPECT_FLOAT_EQ(TextEditScreen::boardScale(511), 6.3f);
    EXPECT_FLOAT_EQ(TextEditScreen::boardScale(63), 0.0f);
}


// ---- a line and Return typed within one tick ----

// A screen with one text box, focused, that notes when its edit ends.
class NamingScreen : public Screen {
public:
    // The final 7 is the value the box hands to ended, which is how the test tells that the
    // callback really ran. The cast turns a member pointer of this class into the base type that
    // TextBox expects; calling it is valid because the object passed along is a NamingScreen.
    NamingScreen() : box(nullptr, "Name", 32, nullptr, 0, this, static_cast<TextBox::Callback>(&NamingScreen::ended), 0, 7) {}
    void init() override {
        // Cleared first so that a repeated init does not list the box twice.
        guiElements.clear();
        guiElements.push_back(&box);
        box.setFocus(cubeshire);
    }
    void ended(int key) { endedWith = key; }
    TextBox box;
    int endedWith = -1;
};

TEST_F(InGameScreensTest, AFastTypistsLineAndReturnInOneTickKeepEveryCharacter) {
    // The keys and typed text of one tick reach the screen in the order they
    // came: the Return right after the last letters finds them all typed.
    struct Case {
        const char* name;
        std::function<Screen*()> open;
        std::function<std::string()> taken; // what the Return took
        std::string want;
    };
    // The lambdas below capture these two by reference: open fills them in, and taken reads them
    // once the input pass is over.
    SignTileEntity* sign = nullptr;
    NamingScreen* naming = nullptr;
    const Case cases[] = {
        {"the chat line",
         [&] {
             game.font = std::make_unique<Font>(nullptr, nullptr, "font/none.png", nullptr);
             return new ChatScreen();
         },
         [&] { return game.gui.guiMessages.empty() ? std::string() : game.gui.guiMessages[0].text; },
         "<Tester> hello"},
        {"a sign's line",
         [&] {
             level->setTile(6, GROUND, 6, Tile::sign->id, 3);
             sign = static_cast<SignTileEntity*>(level->getTileEntity(6, GROUND, 6));
             return new TextEditScreen(sign);
         },
         [&] {
             auto* editor = static_cast<TextEditScreen*>(game.screen);
             return editor->currentLine == 1 ? sign->lines[0] : std::string("(still on line 0)");
         },
         "hello"},
        {"a screen's text box", [&] { return naming = new NamingScreen(); },
         [&] { return naming->endedWith == 7 && !naming->box.isFocused() ? naming->box.getText() : "(still editing)"; },
         "hello"},
    };
    // Every case opens its screen, gets the same events and is read before the screen closes,
    // because taken may look inside the screen.
    for (const Case& c : cases) {
        game.setScreen(c.open());
        ASSERT_NE(game.screen, nullptr) << c.name;
        // A word, a backspace over a slip and the rest of it, then Return, all
        // between two ticks.
        for (const char* piece : {"h", "e", "x"}) Keyboard::feedText(piece, 0);
        // The backspace sits in the middle to expose a wrong order. In sequence it removes the x,
        // leaving "he" and then "hello"; if all the text came before the keys, it would remove the
        // o and leave "hexll".
        Keyboard::feed(8, 1);
        Keyboard::feed(8, 0);
        for (const char* piece : {"l", "l", "o"}) Keyboard::feedText(piece, 0);
        Keyboard::feed(13, 1);
        Keyboard::feed(13, 0);
        game.tickInput();
        EXPECT_EQ(c.taken(), c.want) << c.name;
        game.setScreen(nullptr);
    }
}

} // namespace

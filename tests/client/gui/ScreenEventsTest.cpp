/*
 * Feeds mouse and keyboard events to a Screen and checks what it does with them, mostly by
 * comparing one ordered log. The screen and its recording elements write to the same log, so a
 * test can check the order between them as well as the calls. Tests add buttons and elements, call
 * start() to initialise the screen, queue input, and call pump() to have it handled. Some tests
 * call the screen's methods directly and skip the queues. Played sounds are kept in a separate
 * list, and each click line carries that list's length to show which came first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "client/gui/RecordingElement.h"
#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/support/RecordingEffects.h"

namespace {

using Log = std::vector<std::string>;

// A screen that writes its input hooks and clicks into the shared log, with
// the number of sounds played so far at each click.
class LoggingScreen : public Screen {
public:
    // Both pointers are borrowed: the fixture owns the log, and its game owns the sound engine.
    explicit LoggingScreen(Log* log, RecordingSoundEngine* sound) : log(log), sound(sound) {}

    void buttonClicked(Button* b) override {
        // The count gives the order of click and sound: "after 0 sounds" means the click was
        // handled before its own sound, "after 1 sounds" means the sound came first.
        log->push_back("clicked " + std::to_string(b->id) + " after " + std::to_string(sound->played.size()) +
                       " sounds");
        if (onClick) onClick();
    }
    void mouseClicked(int x, int y, int button) override {
        log->push_back("press " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(button));
        // The base class does the real work on buttons and elements. Logging before this call puts
        // the screen's line ahead of the lines its elements write.
        Screen::mouseClicked(x, y, button);
    }
    void mouseReleased(int x, int y, int button) override {
        log->push_back("release " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(button));
        Screen::mouseReleased(x, y, button);
    }
    void keyPressed(int key) override {
        log->push_back("key " + std::to_string(key));
        // The hook runs inside the key handling, so whatever it feeds is queued while updateEvents
        // is still at work. The check is needed because calling an empty std::function throws.
        if (onKey) onKey(key);
        Screen::keyPressed(key);
    }
    void keyboardNewChar(const std::string& text, unsigned char flag) override {
        log->push_back("text " + text + " " + std::to_string(flag));
        Screen::keyboardNewChar(text, flag);
    }

    Log* log;
    RecordingSoundEngine* sound;
    std::function<void()> onClick;
    std::function<void(int)> onKey;
};

// An 854 × 480 window (427 × 240 units) with a mouse and keyboard, whose
// sounds are written down.
class ScreenEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mouse and Keyboard hold static state shared by all tests, so it is cleared before and
        // after each one.
        Mouse::reset();
        Keyboard::reset();
        auto recording = std::make_unique<RecordingSoundEngine>();
        // The raw pointer must be taken before the move, which leaves the local unique_ptr empty.
        sound = recording.get();
        game.soundEngine = std::move(recording);
        // With the 427 × 240 units passed in start(), one unit is two pixels, so a press at pixel
        // (40, 40) reaches the screen as (20, 20).
        game.width = 854;
        game.height = 480;
        game.supportsNonTouchscreen = true;
        screen = std::make_unique<LoggingScreen>(&log, sound);
    }
    void TearDown() override {
        Mouse::reset();
        Keyboard::reset();
    }

    // Adds a button of 100 × 20 at (x, y) to the screen's buttons.
    Button* addButton(int id, int x, int y, bool tab = false) {
        // The screen's lists hold bare pointers while this vector owns the buttons. Each button is
        // allocated separately, so the pointers stay valid when the vector grows.
        owned.push_back(std::make_unique<Button>(id, x, y, 100, 20, "b"));
        screen->buttons.push_back(owned.back().get());
        // A tab button is in both lists, so mouse and menu keys can both reach it. The order of
        // adding is the order the keys walk.
        if (tab) screen->tabButtons.push_back(owned.back().get());
        return owned.back().get();
    }
    RecordingElement* addElement(const std::string& name) {
        elements.push_back(std::make_unique<RecordingElement>(name, &log));
        screen->guiElements.push_back(elements.back().get());
        return elements.back().get();
    }
    // Buttons and elements are added before this call, because init highlights the first tab
    // button and lays the elements out.
    void start() { screen->init(&game, 427, 240); }
    // A press and release of the left button at window pixels.
    static void press(int px, int py, int button = 1) { Mouse::feed(button, 1, px, py); }
    static void release(int px, int py, int button = 1) { Mouse::feed(button, 0, px, py); }
    void pump() {
        screen->updateEvents();
        // Clearing the input here keeps events of this pass out of the next one.
        Mouse::reset();
        Keyboard::reset();
    }
    Log clicks() const {
        Log out;
        for (const std::string& line : log) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            if (line.rfind("clicked", 0) == 0) out.push_back(line);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the game and the log outlive the screen and
    // elements that point to them.
    Cubeshire game;
    RecordingSoundEngine* sound = nullptr;
    Log log;
    std::unique_ptr<LoggingScreen> screen;
    std::vector<std::unique_ptr<Button>> owned;
    std::vector<std::unique_ptr<RecordingElement>> elements;
};

TEST_F(ScreenEventsTest, MouseEventsComeFirstThenKeyPressesAndTextInTheOrderTheyCame) {
    start();
    Keyboard::feedText("a", 0);
    Keyboard::feed(65, 1);
    Keyboard::feed(66, 0);  // a key going up is not a press
    Mouse::feed(0, 0, 100, 100, 3, 3);  // movement is not a button event
    press(20, 40);
    Keyboard::feed(67, 1);
    Keyboard::feedText("b", 0);
    Keyboard::feedText("c", 0);
    Keyboard::feed(68, 1);
    release(20, 40);
    pump();
    // The release was fed last but is logged before the keys. Keys and text keep their order among
    // themselves, and pixel (20, 40) arrives as unit (10, 20).
    EXPECT_EQ(log, (Log{"press 10 20 1", "release 10 20 1", "text a 0", "key 65", "key 67", "text b 0", "text c 0",
                        "key 68"}));
}

TEST_F(ScreenEventsTest, TextQueuedWhileAKeyIsHandledComesAfterTheKeysBeforeIt) {
    start();
    screen->onKey = [](int key) {
        if (key == 1) Keyboard::feedText("x", 0);
    };
    Keyboard::feed(1, 1);
    Keyboard::feed(2, 1);
    Keyboard::feedText("y", 0);
    pump();
    // When key 1 queues "x", "y" is already waiting, so "x" ends up behind it.
    EXPECT_EQ(log, (Log{"key 1", "key 2", "text y 0", "text x 0"}));
}

TEST_F(ScreenEventsTest, AKeyQueuedWhileKeysAreHandledIsHandledInTheSamePass) {
    start();
    screen->onKey = [](int key) {
        // This adds to the key queue while it is being worked through, so the handling cannot rely
        // on a length taken at the start.
        if (key == 1) Keyboard::feed(2, 1);
    };
    Keyboard::feed(1, 1);
    pump();
    EXPECT_EQ(log, (Log{"key 1", "key 2"}));
}

TEST_F(ScreenEventsTest, AScreenThatPassesEventsTakesNone) {
    start();
    screen->passEvents = true;
    press(20, 40);
    Keyboard::feed(65, 1);
    screen->updateEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenEventsTest, WindowPixelsBecomeGuiUnitsWithTheTopRowAtZero) {
    start();
    struct Case {
        const char* name;
        int px, py, x, y;
    } cases[] = {
        {"the top left pixel", 0, 0, 0, 0},
        {"the second unit", 2, 3, 1, 1},
        {"the bottom right pixel", 853, 479, 426, 239},
        {"the middle", 427, 240, 213, 120},
    };
    for (const Case& c : cases) {
        int x = c.px, y = c.py;
        // The arguments are rewritten in place, hence the copies. Halves round down: 853 gives 426
        // and 479 gives 239.
        screen->toGUICoordinate(x, y);
        EXPECT_EQ(x, c.x) << c.name;
        EXPECT_EQ(y, c.y) << c.name;
    }
    press(0, 0);
    pump();
    EXPECT_EQ(log, (Log{"press 0 0 1"})) << "the event path maps the same way";
}

TEST_F(ScreenEventsTest, APressAndReleaseInsideClicksWithTheSoundAfterTheClick) {
    Button* a = addButton(7, 10, 10);
    start();
    press(40, 40);
    // Pumping between press and release makes the held state visible.
    pump();
    EXPECT_TRUE(a->pressed);
    EXPECT_EQ(screen->clickedButton, a);
    release(60, 50);
    pump();
    EXPECT_EQ(clicks(), (Log{"clicked 7 after 0 sounds"}));
    EXPECT_EQ(sound->played, (Log{"ui random.click volume 1 pitch 1"}));
    EXPECT_FALSE(a->pressed);
    EXPECT_EQ(screen->clickedButton, nullptr);
}

TEST_F(ScreenEventsTest, AReleaseOutsideNeitherClicksNorLeavesTheButtonHeld) {
    Button* a = addButton(7, 10, 10);
    start();
    press(40, 40);
    // Pixel (400, 400) is unit (200, 200), well outside the button's 10 to 110 by 10 to 30.
    release(400, 400);
    pump();
    EXPECT_TRUE(clicks().empty());
    EXPECT_TRUE(sound->played.empty());
    EXPECT_FALSE(a->pressed) << "the release ends the press wherever it falls";
    EXPECT_EQ(screen->clickedButton, nullptr);
    // A later press and release inside still clicks it.
    press(40, 40);
    release(40, 40);
    pump();
    EXPECT_EQ(clicks().size(), 1u);
}

TEST_F(ScreenEventsTest, OnlyTheLeftButtonPressesButtonsButElementsHearEveryPress) {
    Button* a = addButton(7, 10, 10);
    addElement("e");
    start();
    // Drops the setupPositions line that the element wrote during start().
    log.clear();
    press(40, 40, 2);
    release(40, 40, 2);
    pump();
    EXPECT_FALSE(a->pressed);
    EXPECT_TRUE(clicks().empty());
    EXPECT_TRUE(sound->played.empty());
    EXPECT_EQ(log, (Log{"press 20 20 2", "e mouseClicked 20 20 2", "release 20 20 2", "e mouseReleased 20 20 2"}));
}

TEST_F(ScreenEventsTest, OverlappingButtonsAreBothPressedAndOnlyTheLaterOneClicks) {
    Button* a = addButton(1, 10, 10);
    // This button spans 50 to 150 across and the first 10 to 110, so they share 50 to 110.
    Button* b = addButton(2, 50, 10);
    start();
    press(140, 40);  // unit (70, 20): inside both
    pump();
    EXPECT_TRUE(a->pressed);
    EXPECT_TRUE(b->pressed);
    // Both buttons are held, but clickedButton has room for one, and the later in the list wins.
    EXPECT_EQ(screen->clickedButton, b);
    release(140, 40);
    pump();
    EXPECT_EQ(clicks(), (Log{"clicked 2 after 0 sounds"}));
    EXPECT_FALSE(a->pressed);
    EXPECT_FALSE(b->pressed);
}

TEST_F(ScreenEventsTest, InactiveButtonsAreNeitherPressedNorClicked) {
    Button* a = addButton(1, 10, 10);
    a->active = false;
    start();
    press(40, 40);
    release(40, 40);
    pump();
    EXPECT_FALSE(a->pressed);
    EXPECT_TRUE(clicks().empty());
    EXPECT_TRUE(sound->played.empty());
}

TEST_F(ScreenEventsTest, AButtonMadeInactiveWhileHeldIsNotClicked) {
    Button* a = addButton(1, 10, 10);
    start();
    press(40, 40);
    pump();
    // The press was accepted while the button was active, so the flag has to count again at the
    // release.
    a->active = false;
    release(40, 40);
    pump();
    EXPECT_TRUE(clicks().empty());
    EXPECT_TRUE(sound->played.empty());
}

TEST_F(ScreenEventsTest, WhileAWidgetSuppressesTheOthersOnlySuppressingWidgetsHearPressesAndText) {
    Button* a = addButton(1, 10, 10);
    RecordingElement* plain = addElement("plain");
    RecordingElement* first = addElement("first");
    RecordingElement* last = addElement("last");
    first->suppresses = true;
    last->suppresses = true;
    (void)plain;
    start();
    log.clear();
    press(40, 40);
    release(40, 40);
    Keyboard::feed(65, 1);
    Keyboard::feedText("z", 0);
    pump();
    screen->setTextboxText("line");
    EXPECT_FALSE(a->pressed) << "no button can be pressed";
    EXPECT_TRUE(clicks().empty());
    // Under suppression, presses and releases arrive as focusedClicked and focusedReleased, and
    // only at the suppressing elements. Text and textbox text are limited the same way, but a key
    // press still reaches "plain".
    const Log expected = {"press 20 20 1",   "first focusedClicked 20 20 1",  "last focusedClicked 20 20 1",
                          "release 20 20 1", "first focusedReleased 20 20 1", "last focusedReleased 20 20 1",
                          "key 65",          "plain keyPressed 65",           "first keyPressed 65",
                          "last keyPressed 65", "text z 0",                   "first char z 0",
                          "last char z 0",   "first textbox line",            "last textbox line"};
    EXPECT_EQ(log, expected);
}

TEST_F(ScreenEventsTest, TheMenuKeysWalkTheTabButtonsAndWrap) {
    Button* b0 = addButton(10, 0, 0, true);
    Button* b1 = addButton(11, 0, 30, true);
    Button* b2 = addButton(12, 0, 60, true);
    start();
    EXPECT_TRUE(b0->highlighted) << "the first is highlighted when the screen opens";
    // The keys are read from the options, so the test follows their bindings. The last step needs
    // 65 to be bound to neither of them.
    const int next = game.options.keyMenuNext.key;
    const int previous = game.options.keyMenuPrevious.key;
    struct Step {
        const char* name;
        int key;
        int index;
    } steps[] = {
        {"back from the first wraps to the last", previous, 2},
        {"on from the last wraps to the first", next, 0},
        {"on", next, 1},
        {"back", previous, 0},
        {"another key leaves it", 65, 0},
    };
    for (const Step& s : steps) {
        // The steps build on each other: the index goes from 0 to 2, 0, 1, 0 and stays at 0.
        screen->keyPressed(s.key);
        EXPECT_EQ(screen->tabButtonIndex, s.index) << s.name;
        Button* all[] = {b0, b1, b2};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i]->highlighted, i == s.index) << s.name << " " << i;
    }
}

TEST_F(ScreenEventsTest, TheOkKeyClicksTheActiveTabButtonWithTheSoundFirst) {
    addButton(10, 0, 0, true);
    Button* b1 = addButton(11, 0, 30, true);
    start();
    const int ok = game.options.keyMenuOk.key;
    screen->keyPressed(game.options.keyMenuNext.key);
    b1->active = false;
    screen->keyPressed(ok);
    EXPECT_TRUE(clicks().empty()) << "an inactive tab button does nothing";
    EXPECT_TRUE(sound->played.empty());
    b1->active = true;
    screen->keyPressed(ok);
    // The order is the reverse of a mouse click, where the sound follows the click.
    EXPECT_EQ(clicks(), (Log{"clicked 11 after 1 sounds"}));
    EXPECT_FALSE(b1->pressed) << "the keyboard path neither presses nor releases";
}

TEST_F(ScreenEventsTest, OnATouchScreenTheMenuKeysDoNothing) {
    // This must be set before start(), since init decides whether to highlight the first tab
    // button.
    game.supportsNonTouchscreen = false;
    Button* b0 = addButton(10, 0, 0, true);
    addButton(11, 0, 30, true);
    start();
    EXPECT_FALSE(b0->highlighted);
    screen->keyPressed(game.options.keyMenuNext.key);
    screen->keyPressed(game.options.keyMenuOk.key);
    EXPECT_EQ(screen->tabButtonIndex, 0);
    EXPECT_TRUE(clicks().empty());
}

TEST_F(ScreenEventsTest, TheBackActionStopsAtTheFirstElementThatTakesIt) {
    RecordingElement* a = addElement("a");
    RecordingElement* b = addElement("b");
    addElement("c");
    start();
    EXPECT_FALSE(screen->handleBackEvent(true));
    log.clear();
    b->consumesBack = true;
    (void)a;
    EXPECT_TRUE(screen->handleBackEvent(false));
    // "c" is missing because the search ends at "b". The trailing 0 is the false passed in.
    EXPECT_EQ(log, (Log{"a backPressed 0", "b backPressed 0"}));
}

TEST_F(ScreenEventsTest, SuppressionAsksEveryElementAndTicksReachThemAll) {
    RecordingElement* a = addElement("a");
    RecordingElement* b = addElement("b");
    a->logSuppressQuestion = b->logSuppressQuestion = true;
    a->suppresses = true;
    start();
    log.clear();
    EXPECT_TRUE(screen->supppressedBySubWindow());
    // The answer from "a" already settles the result, yet "b" is asked too, so the loop must not
    // return early.
    EXPECT_EQ(log, (Log{"a suppress?", "b suppress?"}));
    a->logSuppressQuestion = b->logSuppressQuestion = false;
    log.clear();
    screen->tick();
    EXPECT_EQ(log, (Log{"a tick", "b tick"}));
}

TEST_F(ScreenEventsTest, InitAndResizeLayTheElementsOut) {
    addElement("a");
    start();
    EXPECT_EQ(log, (Log{"a setupPositions"}));
    EXPECT_EQ(screen->width, 427);
    EXPECT_EQ(screen->cubeshire, &game);
    screen->setSize(300, 200);
    EXPECT_EQ(screen->height, 200);
    // The second line comes from setSize, which lays the element out again.
    EXPECT_EQ(log.size(), 2u);
}

} // namespace

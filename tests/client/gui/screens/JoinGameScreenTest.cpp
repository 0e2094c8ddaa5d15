/*
 * Runs the touch and the desktop join screens against a fake session whose server list the tests
 * fill by hand and whose calls it records as text. A test opens a screen, changes the session's
 * servers, ticks, and then reads the screen's list, selection and buttons. The touch screen is
 * expected to stay empty whatever the session finds, while the desktop one follows it. The
 * recorded calls are compared as whole vectors where the number of calls matters, so those tests
 * clear the record once the screen is set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontDoorGame.h"
#include "client/gui/screens/JoinGameScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/touch/JoinGameScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"

class JoinGameScreenTest : public FrontDoorTest {
protected:
    template <typename T>
    T* open() {
        // Discovery is started before the screen is set, so the tests that leave the screen have a
        // running search to see stopped.
        game.locateMultiplayer();
        auto* screen = new T();
        // The game takes the raw pointer over; the test must not delete it, and must not use it
        // once another screen has replaced this one.
        game.setScreen(screen);
        return screen;
    }
    static std::vector<std::string> names(const std::vector<PingedCompatibleServer>& list) {
        std::vector<std::string> out;
        for (const PingedCompatibleServer& s : list) out.push_back(s.name);
        return out;
    }
};

TEST_F(JoinGameScreenTest, TheTouchScreenForgetsEarlierHostsAndNeverListsOrJoins) {
    // A host is already known when the screen opens, so the "clear list" call below has something
    // to forget.
    session->servers = {lanGame("Old", 0x7F000009)};
    auto* screen = open<Touch::JoinGameScreen>();
    EXPECT_TRUE(session->called("clear list"));
    EXPECT_EQ(screen->buttons, (std::vector<Button*>{&screen->backButton, &screen->header}));
    EXPECT_EQ(screen->tabButtons, (std::vector<Button*>{&screen->backButton}));
    EXPECT_FALSE(screen->joinButton.active);
    // The header starts where the back button ends and takes the rest of the width, so the two
    // fill the top row without a gap.
    EXPECT_EQ(screen->header.x, screen->backButton.width);
    EXPECT_EQ(screen->header.width, screen->width - screen->backButton.width);

    // The session now offers two games, yet the list must still be empty after two ticks.
    session->servers = {lanGame("Den", 0x7F000001), lanGame("Attic", 0x7F000002)};
    ::testing::internal::CaptureStdout();
    tickScreen();
    tickScreen();
    // The line is expected exactly twice, once for each tick, so printing it on opening or more
    // than once a tick would fail here.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Touch::JoinGameScreen::tick - not implemented\nTouch::JoinGameScreen::tick - not implemented\n");
    EXPECT_EQ(screen->gamesList->getNumberOfItems(), 0);
    EXPECT_FALSE(screen->isIndexValid(0));
    EXPECT_FALSE(screen->isIndexValid(-1));
}

TEST_F(JoinGameScreenTest, BackAndTheBackKeyStopDiscoveryBeforeTheTitleOpens) {
    struct Case {
        const char* name;
        bool touch;
        bool key;
    };
    for (const Case& c : {Case{"touch button", true, false}, Case{"touch key", true, true},
                          Case{"desktop button", false, false}, Case{"desktop key", false, true}}) {
        // Both arms are cast to Screen* because the conditional operator needs one common type for
        // the two unrelated pointers.
        Screen* screen = c.touch ? static_cast<Screen*>(open<Touch::JoinGameScreen>())
                                 : static_cast<Screen*>(open<JoinGameScreen>());
        // Opening the screen makes session calls of its own; they are dropped so that the
        // comparison below sees just what leaving does.
        session->calls.clear();
        if (c.key) {
            EXPECT_TRUE(screen->handleBackEvent(false)) << c.name;
        } else {
            Button* back = c.touch ? static_cast<Button*>(&static_cast<Touch::JoinGameScreen*>(screen)->backButton)
                                   : &static_cast<JoinGameScreen*>(screen)->backButton;
            clickAt(back->x + 2, back->y + 2);
        }
        // Comparing the whole vector also proves that leaving stops the search once and makes no
        // other session call.
        EXPECT_EQ(session->calls, (std::vector<std::string>{"stop ping"})) << c.name;
        EXPECT_FALSE(game.isLookingForMultiplayer) << c.name;
        EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game.screen), nullptr) << c.name;
    }
    auto* screen = open<JoinGameScreen>();
    // The event is reported as handled although nothing happens, so the return value alone does
    // not tell whether the screen was left.
    EXPECT_TRUE(screen->handleBackEvent(true));
    EXPECT_EQ(game.screen, screen) << "a back event with the flag set changes nothing";
}

TEST_F(JoinGameScreenTest, TheDesktopListFollowsTheSessionAndKeepsTheSelectionByAddress) {
    auto* screen = open<JoinGameScreen>();
    EXPECT_EQ(screen->buttons, (std::vector<Button*>{&screen->joinButton, &screen->backButton}));
    // With integer division 427 / 2 is 213, so the join button covers 89 to 209 and the back
    // button starts at 217: a gap of 8 units centred on 213.
    EXPECT_EQ(screen->joinButton.x, 427 / 2 - 124);
    EXPECT_EQ(screen->backButton.x, 427 / 2 + 4);
    EXPECT_EQ(screen->joinButton.y, 240 - 26);
    EXPECT_EQ(screen->joinButton.width, 120);

    struct Step {
        const char* name;
        std::vector<PingedCompatibleServer> found;
        int select; // -2 keeps the selection
        std::vector<std::string> listed;
        int selected;
    };
    // The steps build on each other and cannot be reordered. The host with address 3 is chosen in
    // row 1, stays in row 1 when renamed to Loft, and moves to row 2 when New is put before it.
    // When address 3 is gone the selection becomes -1, although row 2 is still filled, now by
    // Cellar.
    const std::vector<Step> steps = {
        {"nothing yet", {}, -2, {}, -1},
        {"unnamed hosts are left out", {lanGame("Den", 1), lanGame("", 2), lanGame("Attic", 3)}, -2,
         {"Den", "Attic"}, -1},
        {"Attic chosen", {lanGame("Den", 1), lanGame("", 2), lanGame("Attic", 3)}, 1, {"Den", "Attic"}, 1},
        {"a rename keeps the row", {lanGame("Den", 1), lanGame("Loft", 3)}, -2, {"Den", "Loft"}, 1},
        {"a new host before the selected one", {lanGame("New", 4), lanGame("Den", 1), lanGame("Loft", 3)}, -2,
         {"New", "Den", "Loft"}, 2},
        {"one leaves and another arrives", {lanGame("New", 4), lanGame("Den", 1), lanGame("Cellar", 5)}, -2,
         {"New", "Den", "Cellar"}, -1},
        {"all gone", {}, -2, {}, -1},
    };
    for (const Step& step : steps) {
        session->servers = step.found;
        // The selection is set before the tick, so its index refers to the rows left by the step
        // before; Attic is already in row 1 by then.
        if (step.select != -2) screen->gamesList->selectedItem = step.select;
        tickScreen();
        EXPECT_EQ(names(screen->gamesList->servers), step.listed) << step.name;
        EXPECT_EQ(screen->gamesList->selectedItem, step.selected) << step.name;
        EXPECT_EQ(screen->joinButton.active, step.selected >= 0) << step.name;
    }
}

TEST_F(JoinGameScreenTest, JoiningConnectsOnceAndShowsProgress) {
    auto* screen = open<JoinGameScreen>();
    // The port reappears in the expected connect call, which shows that the join uses the port of
    // the chosen entry.
    session->servers = {lanGame("Den", 0x7F000001, 19134)};
    tickScreen();
    screen->gamesList->selectedItem = 0;
    // The first tick fills the list; this second one lets the screen see the selection and enable
    // the join button.
    tickScreen();
    ASSERT_TRUE(screen->joinButton.active);
    session->calls.clear();
    // The game changes screens only after the input pass, as it does in play.
    game.screenChangeLocked = true;
    // With the change held back, the join screen is still there after the click and its buttons
    // can be examined.
    screen->buttonClicked(&screen->joinButton);
    EXPECT_FALSE(screen->joinButton.active);
    EXPECT_FALSE(screen->backButton.active);
    EXPECT_FALSE(screen->joinButton.clicked(&game, screen->joinButton.x + 1, screen->joinButton.y + 1))
        << "a second click cannot start another join";
    game.screenChangeLocked = false;
    game.tickInput();
    EXPECT_EQ(session->calls, (std::vector<std::string>{"connect 127.0.0.1:19134"}));
    EXPECT_NE(dynamic_cast<ProgressScreen*>(game.screen), nullptr);
}

TEST_F(JoinGameScreenTest, JoinWithoutAValidSelectionDoesNothing) {
    auto* screen = open<JoinGameScreen>();
    session->servers = {lanGame("Den", 0x7F000001)};
    tickScreen();
    session->calls.clear();
    // The list has one row, so -1 is no selection, 1 is the first index past the end and 7 is far
    // beyond it.
    for (int selection : {-1, 1, 7}) {
        screen->gamesList->selectedItem = selection;
        // The handler is called directly, past the button's active flag, so it has to check the
        // selection itself.
        screen->buttonClicked(&screen->joinButton);
        EXPECT_TRUE(session->calls.empty()) << selection;
        EXPECT_EQ(game.screen, screen) << selection;
    }
}

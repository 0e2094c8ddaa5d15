/*
 * Drives the front-end screens (title, progress, disconnection, world rename and add-server form)
 * by calling their handlers directly and then reading which screen the game shows. A test installs
 * a screen with open(), sends it a click, tick or back event and looks at game.screen, because a
 * handler leaves by replacing that screen. The fixture puts in a session that counts
 * disconnections and a server list kept under root, so that effects outside the screen can be
 * checked too. Expected positions are in GUI units and use integer division, so 427 / 2 is 213.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ExternalServerFile.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/AddExternalServerScreen.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/gui/screens/OptionsScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/RenameMPLevelScreen.h"
#include "client/gui/screens/touch/Splashes.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/support/GuiGameTest.h"
#include "network/IRakNetInstance.h"
#include "util/Common.h"

namespace {

// A session that counts the disconnections it is asked for.
class CountingSession : public IRakNetInstance {
public:
    void disconnect() override { ++disconnects; }
    int disconnects = 0;
};

// A platform whose text dialog a test drives.
class DialogPlatform : public DesktopAppPlatform {
public:
    DialogPlatform() : DesktopAppPlatform(".") {}
    // Records the request and shows nothing, so a test can check both which dialog was asked for
    // and how often.
    void showDialog(int id) override { dialogs.push_back(id); }
    int getUserInputStatus() override { return status; }
    std::vector<std::string> getUserInput() override { return entries; }
    std::vector<int> dialogs;
    // What the screen reads when it polls the dialog: in the rename test -1 means still open and 2
    // means cancelled.
    int status = 0;
    std::vector<std::string> entries;
};

// A service-enabled connector (the Havens button's switch).
class EnabledConnector : public StatusConnector {
public:
    explicit EnabledConnector(bool enabled) : StatusConnector(TarvokConnectionStatusNotSignedIn) {
        setQVRServiceEnabled(enabled);
    }
};

// Screens installed on an 854 × 480 window at two pixels a unit: 427 × 240.
class FrontDoorScreensTest : public GuiGameTest<DialogPlatform> {
protected:
    void SetUp() override {
        GuiGameTest::SetUp();
        game.externalServers = std::make_shared<ExternalServerFile>(root);
        session = new CountingSession();
        // The game's pointer takes ownership here; the fixture keeps the raw pointer only to read
        // the count.
        game.raknetInstance.reset(session);
    }

    // Borrowed from game.raknetInstance: do not delete it, and do not use it after that pointer is
    // reset.
    CountingSession* session = nullptr;
};

TEST_F(FrontDoorScreensTest, TheTitlePlacesItsButtonsByWhetherHavensIsOn) {
    auto* title = open(new Touch::StartMenuScreen());
    EXPECT_EQ(title->versionText, Common::getGameVersionString());
    EXPECT_EQ(title->makerLine, gMakerLine);
    EXPECT_EQ(title->buttons.size(), 3u);
    // The tab order has to hold the same buttons in the same order as the button list.
    EXPECT_EQ(title->tabButtons, title->buttons);
    // Without the title image the title rectangle stays (0, 0, 0, 1).
    EXPECT_EQ(title->titleX, 0);
    EXPECT_EQ(title->titleHeight, 1);
    struct Case {
        const char* name;
        bool havens;
        // Turning Havens on raises Play by 25, from 130 to 105. The Havens button is placed 40
        // below it in both cases, at 170 or 145.
        int playY;
    } cases[] = {{"Havens off", false, 130}, {"Havens on", true, 105}};
    for (const Case& c : cases) {
        // Called twice on one screen, so the layout must set absolute positions; shifting from the
        // previous ones would fail the second case.
        title->setupPlayButtons(c.havens);
        // 213 - 50 = 163, which centres the 100-wide button to within the half unit lost in the
        // division.
        EXPECT_EQ(title->playButton.x, 427 / 2 - 50) << c.name;
        EXPECT_EQ(title->playButton.width, 100) << c.name;
        EXPECT_EQ(title->playButton.height, 30) << c.name;
        EXPECT_EQ(title->playButton.y, c.playY) << c.name;
        EXPECT_EQ(title->havensButton.y, c.playY + 40) << c.name;
    }
    // 34 is the button's width of 32 plus a margin of 2, so its right edge lies at 393 + 32 = 425
    // of 427.
    EXPECT_EQ(title->optionsButton->x, 427 - 34);
    EXPECT_EQ(title->optionsButton->y, 240 - 34);
    EXPECT_EQ(title->optionsButton->width, 32);
}

TEST_F(FrontDoorScreensTest, TheTitlesButtonsOpenTheirScreensAndBackIsConsumed) {
    struct Case {
        const char* name;
        int button;
        bool local;
    } cases[] = {{"Play", 0, true}, {"Play on Havens", 1, false}, {"options", 2, false}};
    for (const Case& c : cases) {
        // A click replaces the title, so each case needs a new one.
        auto* title = open(new Touch::StartMenuScreen());
        EXPECT_TRUE(title->handleBackEvent(false)) << c.name;
        EXPECT_EQ(game.screen, title) << c.name;
        // Picking by index also fixes the order of the list: Play, Havens, options.
        title->buttonClicked(title->buttons[static_cast<size_t>(c.button)]);
        if (c.button == 2) {
            EXPECT_TRUE(showing<OptionsScreen>()) << c.name;
        } else {
            auto* play = dynamic_cast<PlayScreen*>(game.screen);
            ASSERT_NE(play, nullptr) << c.name;
        }
    }
}

TEST_F(FrontDoorScreensTest, TheSplashIsChosenOncePerRun) {
    // The index is static and may have been set by an earlier test, so it is put back to -1 before
    // a splash is chosen.
    Touch::StartMenuScreen::currentSplash = -1;
    Touch::StartMenuScreen::chooseRandomSplash();
    const int chosen = Touch::StartMenuScreen::currentSplash;
    int count = 0;
    while (gSplashes[count] != nullptr) ++count;
    EXPECT_EQ(count, 306);
    EXPECT_GE(chosen, 0);
    // The table ends with a null pointer at index count, so a chosen index equal to count would
    // select no text.
    EXPECT_LT(chosen, count);
    open(new Touch::StartMenuScreen());
    open(new Touch::StartMenuScreen());
    EXPECT_EQ(Touch::StartMenuScreen::currentSplash, chosen) << "a new title keeps the run's splash";
}

TEST_F(FrontDoorScreensTest, AJoinStuckLocatingTheServerEndsAfterExactlyTwoHundredTicks) {
    struct Case {
        const char* name;
        int stage;
        bool disconnected;
    } cases[] = {{"locating the server", 0, true}, {"building terrain", 1, false}, {"waiting for Havens", 4, false}};
    for (const Case& c : cases) {
        // The stage belongs to the game, not to the screen, and is set before the screen opens.
        game.progressStatusId = c.stage;
        auto* progress = open(new ProgressScreen());
        for (int i = 0; i < 199; ++i) progress->tick();
        EXPECT_EQ(game.screen, progress) << c.name << ": still waiting at tick 199";
        // The 200th tick is the boundary: 199 must still wait, and this one ends the join at stage
        // 0.
        progress->tick();
        EXPECT_EQ(showing<DisconnectionScreen>(), c.disconnected) << c.name;
        if (c.disconnected) {
            EXPECT_EQ(static_cast<DisconnectionScreen*>(game.screen)->message,
                      "Could not connect to server. Try again.");
        } else {
            // With these the screen has had 600 ticks, three times the limit, which shows that the
            // other stages have no later cut-off of that length.
            for (int i = 0; i < 400; ++i) progress->tick();
            EXPECT_EQ(game.screen, progress) << c.name << ": never cut off later";
        }
    }
}

TEST_F(FrontDoorScreensTest, CancelAndBackLeaveTheProgressScreenOnlyWhileWaitingForHavens) {
    struct Case {
        const char* name;
        int stage;
        bool leaves;
    } cases[] = {{"building terrain", 1, false}, {"locating", 0, false}, {"waiting for Havens", 4, true}};
    for (const Case& c : cases) {
        game.progressStatusId = c.stage;
        auto* progress = open(new ProgressScreen());
        EXPECT_EQ(progress->getCancelButton()->x, 427 / 2 - progress->getCancelButton()->width / 2) << c.name;
        // 120 + 42 = 162, measured from the middle of the screen and not from its bottom edge.
        EXPECT_EQ(progress->getCancelButton()->y, 240 / 2 + 42) << c.name;
        // The argument is true for the key-down report. It is consumed, yet it must not leave,
        // whatever the stage.
        EXPECT_TRUE(progress->handleBackEvent(true)) << c.name;
        EXPECT_EQ(game.screen, progress) << c.name << ": the key-down report never leaves";
        progress->buttonClicked(progress->getCancelButton());
        EXPECT_EQ(showing<Touch::StartMenuScreen>(), c.leaves) << c.name << ": cancel";
        // Cancel has already replaced the progress screen in this case, so the pointer must not be
        // used again.
        if (c.leaves) continue;
        // The release is also reported as consumed where nothing happens, so it goes no further.
        EXPECT_TRUE(progress->handleBackEvent(false)) << c.name;
        EXPECT_EQ(game.screen, progress) << c.name << ": back";
    }
}

TEST_F(FrontDoorScreensTest, OkOnADisconnectionLeavesForTheTitleEvenWithoutAWorld) {
    auto* screen = open(new DisconnectionScreen("You have been disconnected"));
    Touch::TButton* ok = screen->getOkButton();
    EXPECT_EQ(ok->width, 128);
    // (427 - 128) / 2 is 299 / 2, rounded down to 149.
    EXPECT_EQ(ok->x, (427 - 128) / 2);
    EXPECT_EQ(ok->y, 120);
    EXPECT_EQ(screen->tabButtons.size(), 1u);
    EXPECT_FALSE(screen->isInGameScreen());
    // Centring again at 600 would give 236; the button must stay at 149.
    screen->setSize(600, 300);
    EXPECT_EQ(ok->x, (427 - 128) / 2) << "a resize does not move the button";
    screen->buttonClicked(ok);
    EXPECT_EQ(session->disconnects, 1);
    EXPECT_TRUE(showing<Touch::StartMenuScreen>());
}

TEST_F(FrontDoorScreensTest, RenamingAKeptWorldStripsUnsafeCharactersAndAlwaysEndsAtTheTitle) {
    struct Name {
        const char* typed;
        // Unsafe characters are removed, not replaced, so "a:b" becomes "ab". Spaces and dots
        // stay, and the fallback name is used when nothing is left.
        const char* kept;
    } names[] = {{" my world ", " my world "},       {"a:b", "ab"},          {"../up", "..up"},
                 {"/\\:*?\"<>|`", "saved_world"},     {"", "saved_world"},    {"tab\there", "tabhere"}};
    for (const Name& n : names) EXPECT_EQ(RenameMPLevelScreen::safeName(n.typed), n.kept) << n.typed;
    // The length is given because a plain literal would end at the null character, and the test
    // could not show that the "l" after it survives.
    EXPECT_EQ(RenameMPLevelScreen::safeName(std::string("nu\0l", 4)), "nul");

    platform.status = -1;
    auto* screen = open(new RenameMPLevelScreen("_LastJoinedServer"));
    // Comparing the whole list also fails if the screen asks for the dialog twice.
    EXPECT_EQ(platform.dialogs, std::vector<int>{4});
    for (int frame = 0; frame < 3; ++frame) screen->checkDialog();
    EXPECT_EQ(game.screen, screen) << "the dialog is still open";
    platform.status = 2;  // cancelled
    // The screen learns of the cancellation by polling, so the changed status takes effect at this
    // call.
    screen->checkDialog();
    EXPECT_TRUE(showing<Touch::StartMenuScreen>());
}

TEST_F(FrontDoorScreensTest, TheAddServerFormStoresAValidEntryAndReturnsToTheLocalPlayScreen) {
    auto* form = open(new AddExternalServerScreen());
    EXPECT_EQ(form->addressBox->getText(), "127.0.0.1");
    EXPECT_EQ(form->portBox->getText(), "19132");
    EXPECT_TRUE(form->nameBox->getText().empty());
    // Layout: each label 8 and each box 18 below the row above.
    const int b = form->backButton->height;
    EXPECT_EQ(b, 18);
    EXPECT_EQ(form->header->height, 26);
    // With b at 18 the name label is at 36, the name box at 48, the address box at 84 and the port
    // box at 120.
    EXPECT_EQ(form->nameLabel->y, b + 18);
    EXPECT_EQ(form->nameBox->y, b + 30);
    EXPECT_EQ(form->addressBox->y, form->nameBox->y + 18 + 18);
    EXPECT_EQ(form->portBox->y, form->addressBox->y + 18 + 18);
    // The columns part around the middle, 213: the port box is 203 wide and the info label starts
    // at 223.
    EXPECT_EQ(form->portBox->width, 427 / 2 - 10);
    EXPECT_EQ(form->infoLabel->x, 427 / 2 + 10);

    form->buttonClicked(form->addButton.get());
    EXPECT_EQ(game.screen, form) << "no name: nothing is added";
    form->nameBox->setText("Den");
    // The same click now succeeds, so the refused attempt left the form usable.
    form->buttonClicked(form->addButton.get());
    auto* play = dynamic_cast<PlayScreen*>(game.screen);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getState(), PlayScreenStateLocal);
    // A second object reads the same root, which proves that the entry was written out and not
    // just kept in game.externalServers.
    ExternalServerFile reread(root);
    reread.load();
    ASSERT_EQ(reread.getExternalServers().size(), 1u);
    const ExternalServer& entry = reread.getExternalServers().begin()->second;
    EXPECT_EQ(entry.name, "Den");
    EXPECT_EQ(entry.address, "127.0.0.1");
    EXPECT_EQ(entry.port, 19132);
}

TEST_F(FrontDoorScreensTest, PortsAreDecimalFromOneTo65535) {
    struct Case {
        const char* text;
        // 0 means not a valid port. Leading zeros are accepted and do not mean octal, so "019132"
        // gives 19132; 65535 is the last valid value.
        int port;
    } cases[] = {{"19132", 19132}, {"019132", 19132}, {"1", 1},     {"65535", 65535}, {"65536", 0},
                 {"999999", 0},    {"0", 0},          {"0000", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(AddExternalServerScreen::parsePort(c.text), c.port) << c.text;
}

TEST_F(FrontDoorScreensTest, BackOnTheAddServerFormFirstEndsAnEdit) {
    auto* form = open(new AddExternalServerScreen());
    TextBox& box = *form->nameBox;
    // A press and a release two units inside the box's corner give it the focus.
    box.mouseClicked(&game, box.x + 2, box.y + 2, 1);
    box.mouseReleased(&game, box.x + 2, box.y + 2, 1);
    ASSERT_TRUE(box.isFocused());
    // The first back is spent on the edit and keeps the form; the second one, with no box focused,
    // leaves it.
    EXPECT_TRUE(form->handleBackEvent(false));
    EXPECT_EQ(game.screen, form);
    EXPECT_FALSE(box.isFocused());
    EXPECT_TRUE(form->handleBackEvent(false));
    EXPECT_TRUE(showing<PlayScreen>());
    // Backing out must store nothing, so a fresh read of the file finds no server.
    ExternalServerFile reread(root);
    reread.load();
    EXPECT_TRUE(reread.getExternalServers().empty());
}

} // namespace

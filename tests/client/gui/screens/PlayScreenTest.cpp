/*
 * Drives the play screen through its states and checks its header buttons, rows, layout and the
 * screens that open from it. A test first fills the external servers, the stored worlds, the
 * session's found games or the connector, and then calls open, because what is listed right after
 * opening is compared without a tick. Later changes take effect through tickScreen, with time
 * supplied by clockSeconds and not by the real clock. Requests made to the network session are
 * read back from its recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontDoorGame.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/Label.h"
#include "client/gui/components/PackedScrollContainer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/screens/AddExternalServerScreen.h"
#include "client/gui/screens/CreateWorldScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/support/WatchingGame.h"
#include "online/TarvokConnector.h"

namespace {

const char* const WelcomeStart = "Welcome to the Cubeshire Havens Alpha!";

} // namespace

class PlayScreenTest : public FrontDoorTest {
protected:
    // Passing true gives the local list, which starts in PlayScreenStateLocal. Passing false gives
    // the online screen, whose first state comes from game.connector, so a test that wants a given
    // status must assign the connector before this call. The returned pointer is the screen now
    // set in the game; tests that open another one go on with the new pointer.
    PlayScreen* open(bool local) {
        auto* screen = new PlayScreen(local);
        // The callback reads the field at each call, so a test moves time by changing clockSeconds
        // and need not set the clock again. It is installed before setScreen, so that set-up
        // already runs on the test's time.
        screen->setClock([this] { return clockSeconds; });
        ::testing::internal::CaptureStdout();
        // What is printed during set-up is captured and dropped. GoogleTest allows one stdout
        // capture at a time, so a test must not have its own capture running when it calls open.
        game.setScreen(screen);
        ::testing::internal::GetCapturedStdout();
        return screen;
    }
    // Gives the panel's rows in order, one string each, such as "lan Den" or "world old", so one
    // comparison covers kind, name and order. The cast is unchecked: a child of another type in
    // localListPanel would make this undefined behaviour.
    std::vector<std::string> rows(const PlayScreen& screen) const {
        std::vector<std::string> out;
        for (const auto& child : screen.localListPanel->children)
            out.push_back(describe(static_cast<const LocalServerListItemElement&>(*child)));
        return out;
    }
    // A button has to be both visible and active to count. The result follows the order of
    // screen.buttons, not the position on screen. The header sits in that list too, yet its text
    // appears in none of the expected lists, so it must fail one of the two flags.
    static std::vector<std::string> shownHeaderButtons(const PlayScreen& screen) {
        std::vector<std::string> out;
        for (Button* b : screen.buttons)
            if (b->visible && b->active) out.push_back(b->msg);
        return out;
    }
    static int iconCount(const PlayScreen& screen) {
        int icons = 0;
        for (const auto& child : screen.localListPanel->children)
            if (static_cast<const LocalServerListItemElement&>(*child).deleteIcon) ++icons;
        return icons;
    }

    // In seconds. Tests add to it, so the starting value matters only as the base from which
    // waiting times are measured.
    double clockSeconds = 100.0;
};

// One screen is taken through the states in turn, so a flag left over from the row before would
// show up as a failure. For example, NoServers shows New, and EditServers right after it has to
// hide New again while Edit stays.
TEST_F(PlayScreenTest, TheStateTableSetsHeaderButtonsEditModeAndPanel) {
    struct Case {
        PlayScreenState state;
        // edit, newShown and external stand for a button that is both visible and active. editMode
        // is separate from edit: ServersNoCreate shows the Edit button while edit mode is off.
        bool edit, editMode, newShown, external;
        PlayScreenPanel panel;
        std::string messageStart;
    };
    const std::vector<Case> cases = {
        {PlayScreenStateNone, false, false, false, false, PlayScreenPanelNone, ""},
        {PlayScreenStateWelcome, false, false, false, false, PlayScreenPanelMessage, WelcomeStart},
        {PlayScreenStateSigningIn, false, false, false, false, PlayScreenPanelMessage, ""},
        {PlayScreenStateServers, true, false, true, false, PlayScreenPanelOnlineList, ""},
        {PlayScreenStateNoServers, true, false, true, false, PlayScreenPanelMessage, "Tap 'New' to create"},
        {PlayScreenStateEditServers, true, true, false, false, PlayScreenPanelOnlineList, ""},
        {PlayScreenStateServersNoCreate, true, false, false, false, PlayScreenPanelOnlineList, ""},
        {PlayScreenStateNoServersNoCreate, true, false, false, false, PlayScreenPanelMessage,
         "Cubeshire Havens is currently in a limited alpha test."},
        {PlayScreenStateMessage, false, false, false, false, PlayScreenPanelMessage, ""},
        {PlayScreenStateJoin, false, false, false, false, PlayScreenPanelJoin, ""},
        {PlayScreenStateJoinOther, false, false, false, false, PlayScreenPanelJoinOther, ""},
        {PlayScreenStateLocal, true, false, true, false, PlayScreenPanelLocalList, ""},
        {PlayScreenStateLocalEdit, true, true, false, true, PlayScreenPanelLocalList, ""},
    };
    PlayScreen* screen = open(true);
    for (const Case& c : cases) {
        const std::string name = "state " + std::to_string(c.state);
        ::testing::internal::CaptureStdout();
        screen->setPlayScreenSate(c.state, true);
        ::testing::internal::GetCapturedStdout();
        // Both the current and the requested state must be the new one as soon as the call
        // returns; no tick lies in between.
        EXPECT_EQ(screen->getState(), c.state) << name;
        EXPECT_EQ(screen->requestedState, c.state) << name;
        EXPECT_EQ(screen->editButton->visible && screen->editButton->active, c.edit) << name;
        EXPECT_EQ(screen->isEditMode(), c.editMode) << name;
        EXPECT_EQ(screen->newButton->visible && screen->newButton->active, c.newShown) << name;
        EXPECT_EQ(screen->externalButton->visible && screen->externalButton->active, c.external) << name;
        EXPECT_EQ(screen->getStateData(c.state).panel, c.panel) << name;
        // rfind with start position 0 can match at index 0 and nowhere else, so this is a
        // starts-with test. A message that begins differently gives npos, which is not 0.
        EXPECT_EQ(screen->getStateData(c.state).message.rfind(c.messageStart, 0), 0u) << name;
        // Hiding a button leaves it in the list, so the size is five in each state. The check is
        // an ASSERT because the next lines index elements 0 and 4.
        ASSERT_EQ(screen->buttons.size(), 5u) << name;
        EXPECT_EQ(screen->buttons[0], screen->header.get()) << name;
        EXPECT_EQ(screen->buttons[4], screen->externalButton.get()) << name;
    }
    // The unread flags of states 5 and 1.
    EXPECT_TRUE(screen->getStateData(PlayScreenStateEditServers).unusedA);
    EXPECT_TRUE(screen->getStateData(PlayScreenStateWelcome).unusedB);
}

// With no worlds, servers or LAN games the screen stays in the local state with an empty panel and
// does not switch to a message. The panel must still be the one registered GUI element.
TEST_F(PlayScreenTest, AnEmptyLocalScreenShowsAFramedEmptyPanelWithNewAndEdit) {
    PlayScreen* screen = open(true);
    EXPECT_EQ(screen->getState(), PlayScreenStateLocal);
    EXPECT_EQ(screen->header->msg, "Play");
    EXPECT_EQ(shownHeaderButtons(*screen), (std::vector<std::string>{"Back", "New", "Edit"}));
    EXPECT_TRUE(rows(*screen).empty());
    ASSERT_EQ(screen->guiElements.size(), 1u);
    EXPECT_EQ(screen->guiElements[0], screen->localListPanel.get());
    EXPECT_TRUE(session->called("ping 19132")) << "discovery starts with the screen";
    EXPECT_TRUE(game.isLookingForMultiplayer);
}

TEST_F(PlayScreenTest, HeaderAndPanelAreLaidOutOnA427By240Screen) {
    PlayScreen* screen = open(true);
    struct Case {
        const char* name;
        const GuiElement* element;
        int x, y, w, h;
    };
    // Worked out from the right edge: Edit starts at 385, New at 343 and External at 331. New and
    // External both end at 381, 4 short of Edit, so they overlap. The panel starts 6 below the 26
    // high header and is 202 high, ending at 234, which leaves 6 at the bottom as well.
    const std::vector<Case> cases = {
        {"back", screen->backButton.get(), 4, 4, 38, 18},
        {"edit", screen->editButton.get(), 427 - 38 - 4, 4, 38, 18},
        {"new", screen->newButton.get(), 427 - 38 - 8 - 38, 4, 38, 18},
        {"external", screen->externalButton.get(), 427 - 42 - 50 - 4, 4, 50, 18},
        {"header", screen->header.get(), 0, 0, 427, 26},
        {"panel", screen->currentPanel.get(), 10, 32, 407, 240 - 26 - 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.element->x, c.x) << c.name;
        EXPECT_EQ(c.element->y, c.y) << c.name;
        EXPECT_EQ(c.element->width, c.w) << c.name;
        EXPECT_EQ(c.element->height, c.h) << c.name;
    }
}

TEST_F(PlayScreenTest, RowsListExternalServersThenNamedLanGamesThenWorldsNewestFirst) {
    game.externalServers->addServer("Home", "127.0.0.1", 19132);
    game.externalServers->addServer("Club", "localhost", 19133);
    // The times are deliberately out of order: 5000, 3000, 3000, 1000 is the expected sequence.
    // tieA and tieB share a time and keep the order given here, so the sort has to be stable. The
    // TempLevelId world has the highest time and would come first if it were not left out.
    worlds->worlds = {worldNamed("old", 1000), worldNamed(LevelStorageSource::TempLevelId, 9000),
                      worldNamed("newest", 5000), worldNamed("tieA", 3000), worldNamed("tieB", 3000)};
    // The game without a name must produce no row. The other two keep the order in which they were
    // found, not the alphabetical one, which would put Attic first.
    session->servers = {lanGame("Den", 0x7F000001), lanGame("", 0x7F000002), lanGame("Attic", 0x7F000003)};
    PlayScreen* screen = open(true);
    EXPECT_EQ(rows(*screen),
              (std::vector<std::string>{"external Home", "external Club", "lan Den", "lan Attic", "world newest",
                                        "world tieA", "world tieB", "world old"}));
    // Rows are stacked 32 high from the panel's top, as wide as the panel.
    const auto& children = screen->localListPanel->children;
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->height, 32) << i;
        EXPECT_EQ(children[i]->width, screen->localListPanel->width) << i;
        EXPECT_EQ(children[i]->y, screen->localListPanel->y + 32 * static_cast<int>(i)) << i;
    }
}

TEST_F(PlayScreenTest, EditSwitchesToDeleteIconsAndExternalAndBack) {
    game.externalServers->addServer("Home", "127.0.0.1", 19132);
    worlds->worlds = {worldNamed("w", 10)};
    session->servers = {lanGame("Den", 0x7F000001)};
    PlayScreen* screen = open(true);
    EXPECT_EQ(iconCount(*screen), 0);

    // Calls the handler directly, so no hit test takes part. The same button enters and leaves
    // edit mode.
    screen->buttonClicked(screen->editButton.get());
    EXPECT_EQ(screen->getState(), PlayScreenStateLocalEdit);
    EXPECT_TRUE(screen->isEditMode());
    EXPECT_EQ(shownHeaderButtons(*screen), (std::vector<std::string>{"Back", "Edit", "External"}));
    EXPECT_EQ(rows(*screen), (std::vector<std::string>{"external Home", "lan Den", "world w"}));
    EXPECT_EQ(iconCount(*screen), 2) << "worlds and external servers, not LAN games";

    screen->buttonClicked(screen->editButton.get());
    EXPECT_EQ(screen->getState(), PlayScreenStateLocal);
    EXPECT_FALSE(screen->isEditMode());
    EXPECT_EQ(iconCount(*screen), 0);
}

TEST_F(PlayScreenTest, TheLanListIsComparedOnceASecondAndRebuiltOnlyWhenItChanged) {
    session->servers = {lanGame("Den", 0x7F000001), lanGame("Attic", 0x7F000002)};
    PlayScreen* screen = open(true);
    ASSERT_EQ(rows(*screen), (std::vector<std::string>{"lan Den", "lan Attic"}));
    // Held, so a rebuilt row cannot take the freed row's address.
    std::shared_ptr<GuiElement> firstRow;

    struct Step {
        const char* name;
        double advance;
        std::vector<PingedCompatibleServer> found;
        std::vector<std::string> expected;
        bool rebuilt;
    };
    // The clock starts at 100. The tick at 101.5 compares and finds nothing new. At 102.0 only
    // half a second has passed, so the new name is not picked up. At 102.6 it is 1.1 seconds since
    // the last comparison and the list is rebuilt. The last step changes the port alone: the row
    // text stays "lan Attic", so a comparison by name would miss it.
    const std::vector<Step> steps = {
        {"unchanged after a second", 1.5, {lanGame("Den", 0x7F000001), lanGame("Attic", 0x7F000002)},
         {"lan Den", "lan Attic"}, false},
        {"renamed, but within the second", 0.5, {lanGame("Cellar", 0x7F000001), lanGame("Attic", 0x7F000002)},
         {"lan Den", "lan Attic"}, false},
        {"renamed, second passed", 0.6, {lanGame("Cellar", 0x7F000001), lanGame("Attic", 0x7F000002)},
         {"lan Cellar", "lan Attic"}, true},
        {"one left", 1.1, {lanGame("Attic", 0x7F000002)}, {"lan Attic"}, true},
        {"moved to another port", 1.1, {lanGame("Attic", 0x7F000002, 19133)}, {"lan Attic"}, true},
    };
    for (const Step& step : steps) {
        clockSeconds += step.advance;
        session->servers = step.found;
        firstRow = screen->localListPanel->children[0];
        tickScreen();
        EXPECT_EQ(rows(*screen), step.expected) << step.name;
        // A rebuild makes new row objects, so a changed address of the first row tells it apart
        // from a list that was kept, even where the texts are equal.
        EXPECT_EQ(screen->localListPanel->children[0] != firstRow, step.rebuilt) << step.name;
    }
    EXPECT_EQ(screen->lanServers[0].address.GetPort(), 19133);
}

TEST_F(PlayScreenTest, BackAndTheBackKeyStopDiscoveryAndOpenTheTitle) {
    struct Case {
        const char* name;
        bool useButton;
    };
    for (const Case& c : {Case{"button", true}, Case{"back key", false}}) {
        // Cleared for each case, so the stop request of the first case cannot satisfy the check of
        // the second.
        session->calls.clear();
        PlayScreen* screen = open(true);
        if (c.useButton) {
            clickAt(screen->backButton->x + 2, screen->backButton->y + 2);
        } else {
            EXPECT_TRUE(screen->handleBackEvent(false)) << c.name;
        }
        EXPECT_TRUE(session->called("stop ping")) << c.name;
        EXPECT_FALSE(game.isLookingForMultiplayer) << c.name;
        EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game.screen), nullptr) << c.name;
    }
}

TEST_F(PlayScreenTest, ABackEventWithTheFlagSetIsConsumedAndChangesNothing) {
    PlayScreen* screen = open(true);
    // Cleared after open, since opening itself asks for discovery. An empty list afterwards means
    // the event made no request to the session.
    session->calls.clear();
    EXPECT_TRUE(screen->handleBackEvent(true));
    EXPECT_EQ(game.screen, screen);
    EXPECT_TRUE(session->calls.empty());
}

TEST_F(PlayScreenTest, NewAndExternalOpenTheirScreens) {
    PlayScreen* screen = open(true);
    clickAt(screen->newButton->x + 2, screen->newButton->y + 2);
    auto* create = dynamic_cast<CreateWorldScreen*>(game.screen);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->screenType, CREATE_LOCAL_WORLD) << "a local world from the local list";

    // The game now shows the create screen, so a new play screen is needed. External takes clicks
    // only in edit mode, hence the Edit press first.
    screen = open(true);
    screen->buttonClicked(screen->editButton.get());
    clickAt(screen->externalButton->x + 2, screen->externalButton->y + 2);
    EXPECT_NE(dynamic_cast<AddExternalServerScreen*>(game.screen), nullptr);
}

TEST_F(PlayScreenTest, NewAndExternalShareTheirPlaceAndOnlyTheShownOneIsClicked) {
    PlayScreen* screen = open(true);
    // External is hidden in state 11, New in state 12; a point inside both.
    const int x = screen->newButton->x + 2;
    const int y = screen->newButton->y + 2;
    ASSERT_TRUE(screen->externalButton->isInside(x, y));
    clickAt(x, y);
    EXPECT_NE(dynamic_cast<CreateWorldScreen*>(game.screen), nullptr);
    screen = open(true);
    screen->buttonClicked(screen->editButton.get());
    clickAt(x, y);
    EXPECT_NE(dynamic_cast<AddExternalServerScreen*>(game.screen), nullptr);
}

TEST_F(PlayScreenTest, DeletingAnExternalServerRemovesItFromTheFileAndTheListAtTheNextTick) {
    game.externalServers->addServer("Home", "127.0.0.1", 19132);
    game.externalServers->addServer("Club", "127.0.0.1", 19133);
    PlayScreen* screen = open(true);
    screen->buttonClicked(screen->editButton.get());
    // Refers to a row owned by the panel. tickScreen rebuilds the rows, so the reference must not
    // be used after it.
    const auto& row = static_cast<LocalServerListItemElement&>(*screen->localListPanel->children[0]);
    ASSERT_TRUE(row.deleteIcon);
    clickAt(row.deleteIcon->x + 16, row.deleteIcon->y + 16);

    EXPECT_TRUE(screen->localListDirty);
    EXPECT_EQ(game.externalServers->getExternalServers().count(1), 0u);
    // A second object loads the file from the folder, so the count comes from disk and not from
    // the game's own list, which could be right without having been saved.
    ExternalServerFile reread(root);
    reread.load();
    EXPECT_EQ(reread.getExternalServers().size(), 1u) << "saved at once";
    EXPECT_EQ(rows(*screen).size(), 2u) << "the row stays until the next tick";

    tickScreen();
    EXPECT_FALSE(screen->localListDirty);
    EXPECT_EQ(rows(*screen), (std::vector<std::string>{"external Club"}));
    EXPECT_EQ(iconCount(*screen), 1) << "still in edit mode";
}

TEST_F(PlayScreenTest, TheOnlineScreenFollowsTheConnectorStatus) {
    struct Case {
        const char* name;
        TarvokConnectionStatus status;
        PlayScreenState expected;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"not signed in", TarvokConnectionStatusNotSignedIn, PlayScreenStateWelcome, {"Back"}},
        {"signing in", TarvokConnectionStatusSigningIn, PlayScreenStateSigningIn, {"Back"}},
    };
    for (const Case& c : cases) {
        // Set before open, because the screen is expected to be in the matching state with no tick
        // in between.
        game.connector = std::make_shared<StatusConnector>(c.status);
        PlayScreen* screen = open(false);
        EXPECT_EQ(screen->header->msg, "Havens") << c.name;
        EXPECT_EQ(screen->getState(), c.expected) << c.name;
        EXPECT_EQ(shownHeaderButtons(*screen), c.shown) << c.name;
        EXPECT_TRUE(session->called("ping 19132")) << c.name << ": discovery starts on the online screen too";
    }
    // The loop ended with the signing-in status, so the welcome state is set up again to look
    // inside its panel.
    game.connector = std::make_shared<StatusConnector>(TarvokConnectionStatusNotSignedIn);
    PlayScreen* screen = open(false);
    ASSERT_EQ(screen->guiElements.size(), 1u);
    auto* panel = dynamic_cast<PackedScrollContainer*>(screen->guiElements[0]);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->children.size(), 1u);
    EXPECT_EQ(static_cast<Label&>(*panel->children[0]).text.rfind(WelcomeStart, 0), 0u);
}

TEST_F(PlayScreenTest, ConnectorStatusChangesAreIgnoredOnTheLocalScreen) {
    PlayScreen* screen = open(true);
    screen->onTarvokConnectorStatus(TarvokConnectionStatusNotSignedIn);
    EXPECT_EQ(screen->getState(), PlayScreenStateLocal);
    screen->buttonClicked(screen->editButton.get());
    screen->onTarvokConnectorStatus(TarvokConnectionStatusSigningIn);
    EXPECT_EQ(screen->getState(), PlayScreenStateLocalEdit);

    // The same kind of call on the online screen does change the state. Without this part the test
    // would also pass if the method did nothing at all.
    game.connector = std::make_shared<StatusConnector>(TarvokConnectionStatusNotSignedIn);
    screen = open(false);
    screen->onTarvokConnectorStatus(TarvokConnectionStatusSigningIn);
    EXPECT_EQ(screen->getState(), PlayScreenStateSigningIn);
}


/*
 * Tests the rows and the management screen for online servers: joining, opening the management
 * screen, going back and removing an invited friend. The rows are not placed in a screen; the
 * tests give them a position and pass mouse events to them directly. Joins and removals end in
 * vectors, so the tests can check both that they happened and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/QVRInviteListItemElement.h"
#include "client/gui/components/QVRServerListItemElement.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/ManageQVRServerScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/input/Mouse.h"
#include "client/support/GuiGameTest.h"

namespace {

// A management screen that writes down the friends removed from it.
class RemovingScreen : public ManageQVRServerScreen {
public:
    RemovingScreen() : ManageQVRServerScreen(QVRServerListItem()) {}
    // Records the name in place of the real removal, so the invite test can run without any
    // service.
    void onFriendItemRemoved(const std::string& name) override { removed.push_back(name); }
    std::vector<std::string> removed;
};

class OnlineServerScreensTest : public GuiGameTest<> {
protected:
    void TearDown() override {
        // The pointer position is global and would otherwise carry over into the next test.
        Mouse::reset();
        GuiGameTest::TearDown();
    }
    // A 300-unit row at (10, 40) whose joins are written down.
    std::unique_ptr<QVRServerListItemElement> row(bool joinable, bool manageable) {
        QVRServerListItem item;
        item.name = "Den";
        item.joinable = joinable;
        item.manageable = manageable;
        // The callback captures the fixture, so the row must not outlive it. Each join adds one
        // name, which makes repeated joins visible.
        auto r = std::make_unique<QVRServerListItemElement>(
            &game, item, true, [this](QVRServerListItem& joined, bool) { joins.push_back(joined.name); });
        r->x = 10;
        r->y = 40;
        r->width = 300;
        return r;
    }
    // A press at a GUI point, with the pointer there.
    void press(QVRServerListItemElement& r, int x, int y) {
        // The pointer has to match the press, because the row's tick compares the two to detect a
        // drag; the feed takes pixels, two to a unit.
        Mouse::feed(0, 0, x * 2, y * 2);
        r.mouseClicked(&game, x, y, 1);
    }

    std::vector<std::string> joins;
};

TEST_F(OnlineServerScreensTest, AServerRowJoinsOnceAndOnlyWhenJoinable) {
    struct Case {
        const char* name;
        bool joinable;
        int joins;
    } cases[] = {{"joinable", true, 1}, {"not joinable", false, 0}};
    for (const Case& c : cases) {
        joins.clear();
        auto r = row(c.joinable, false);
        // Two full clicks on the same row: a joinable one must join on the first and ignore the
        // second, giving 1 and not 2.
        for (int attempt = 0; attempt < 2; ++attempt) {
            press(*r, 50, 50);
            r->mouseReleased(&game, 50, 50, 1);
        }
        EXPECT_EQ(static_cast<int>(joins.size()), c.joins) << c.name;
        EXPECT_FALSE(r->getManageButton()->visible) << c.name << ": not manageable, no manage button";
    }
}

TEST_F(OnlineServerScreensTest, AJoinPressThatWandersIsGivenUp) {
    auto r = row(true, false);
    press(*r, 50, 50);
    // The pointer is now at 71 units, 21 from the press, which is one more than allowed. The
    // release below is back at 50, so it is the tick in between that gives the press up.
    Mouse::feed(0, 0, (50 + 21) * 2, 100);
    r->tick(&game);
    r->mouseReleased(&game, 50, 50, 1);
    EXPECT_TRUE(joins.empty());
    EXPECT_FALSE(r->getJoinButton()->pressed);

    // The same row is pressed again: a press that was given up must not use up the row's single
    // join.
    press(*r, 50, 50);
    Mouse::feed(0, 0, (50 + 20) * 2, 100);
    r->tick(&game);
    r->mouseReleased(&game, 50, 50, 1);
    EXPECT_EQ(joins.size(), 1u) << "twenty units is still a press";
}

TEST_F(OnlineServerScreensTest, TheManageButtonOpensTheServersScreenEvenWhenItCannotBeJoined) {
    auto r = row(false, true);
    ImageWithBackground* manage = r->getManageButton();
    ASSERT_TRUE(manage->visible);
    // With the row at 10 and 300 wide this is x 300, ten units inside its right edge, where the
    // manage button sits.
    const int mx = r->x + r->width - 10, my = r->y + 10;
    press(*r, mx, my);
    r->mouseReleased(&game, mx, my, 1);
    EXPECT_NE(dynamic_cast<ManageQVRServerScreen*>(game.screen), nullptr);
}

TEST_F(OnlineServerScreensTest, TheManagementScreenLeavesForTheOnlinePlayScreenOnTheBackKey) {
    auto* screen = new ManageQVRServerScreen(QVRServerListItem());
    game.setScreen(screen);
    // The flag works the other way round from the join screens: false is reported as handled but
    // changes nothing, and true leaves the screen.
    EXPECT_TRUE(screen->handleBackEvent(false));
    EXPECT_EQ(game.screen, screen);
    EXPECT_TRUE(screen->handleBackEvent(true));
    auto* play = dynamic_cast<PlayScreen*>(game.screen);
    ASSERT_NE(play, nullptr);
    EXPECT_NE(play->getState(), PlayScreenStateLocal);
}

TEST_F(OnlineServerScreensTest, AnInviteRowIsFoundOnceAndRemovedByItsButton) {
    // This screen lives on the stack and is never given to the game, which would take ownership of
    // it. It is declared before the invite that refers to it, so it is destroyed after it.
    RemovingScreen screen;
    // The member pointer names the base function, but that function is virtual, so the call ends
    // in the override that records the name.
    QVRInviteListItemElement invite("wren", screen, &ManageQVRServerScreen::onFriendItemRemoved);
    invite.x = 0;
    invite.y = 0;
    invite.width = 200;
    invite.height = 30;
    invite.setupPositions();
    ImageButton& remove = *invite.getRemoveButton();
    EXPECT_EQ(remove.x, 200 - remove.width - 5);
    EXPECT_FALSE(remove.visible) << "searching: nothing to remove yet";
    // The button has its place already but is hidden, so a click right on it must do nothing until
    // the search is done.
    invite.mouseClicked(&game, remove.x + 2, remove.y + 2, 1);
    invite.mouseReleased(&game, remove.x + 2, remove.y + 2, 1);
    EXPECT_TRUE(screen.removed.empty());

    invite.onFriendSearchCompleted("Wren");
    // A second result is ignored: the name stays the first one found, with its spelling "Wren" in
    // place of the typed "wren".
    invite.onFriendSearchCompleted("Someone else");
    EXPECT_EQ(invite.getName(), "Wren");
    EXPECT_EQ(invite.getSearchState(), 1);
    invite.mouseClicked(&game, remove.x + 2, remove.y + 2, 2);
    invite.mouseReleased(&game, remove.x + 2, remove.y + 2, 2);
    EXPECT_TRUE(screen.removed.empty()) << "only the left button";
    invite.mouseClicked(&game, remove.x + 2, remove.y + 2, 1);
    invite.mouseReleased(&game, remove.x + 2, remove.y + 2, 1);
    EXPECT_EQ(screen.removed, std::vector<std::string>{"Wren"});
}

} // namespace

/*
 * Checks the layout and input handling of the rows on the options screen and of the scrolling
 * container that can stack such elements. Tests set a position and size on a parent, let it lay
 * out its children, then compare coordinates worked out by hand. The container tests also move the
 * scroll offset between layouts to see when it is kept and when it is pulled back. The account row
 * is driven by swapping the game's connector and ticking the row, since the tick is what carries
 * the status over to the buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/components/LoginOption.h"
#include "client/gui/components/OptionsGroup.h"
#include "client/gui/components/OptionsItem.h"
#include "client/gui/components/PackedScrollContainer.h"
#include "client/gui/components/ScrollingPane.h"
#include "client/gui/components/TButton.h"
#include "client/support/GuiGameTest.h"
#include "platform/DesktopAppPlatform.h"

using Option = Options::Option;

namespace {

// A platform that counts the login windows it is asked to open.
class LoginPlatform : public DesktopAppPlatform {
public:
    LoginPlatform() : DesktopAppPlatform(".") {}
    void openLoginWindow() override { ++loginWindows; }
    int loginWindows = 0;
};

// A plain child of a given height that notes the clicks it is given.
class Block : public GuiElement {
public:
    // The width of 24 is only a starting value, as the packed container sets its children to its
    // own width when it lays them out.
    explicit Block(int h) : GuiElement(true, true, 0, 0, 24, h) {}
    // Counts without testing the position, so a click that should have been held back by the
    // parent shows up in the count.
    void mouseClicked(Cubeshire*, int, int, int) override { ++clicks; }
    int clicks = 0;
};

// The template argument makes the fixture's platform a LoginPlatform, which is how the tests reach
// the loginWindows counter.
class OptionRowsTest : public GuiGameTest<LoginPlatform> {};

TEST_F(OptionRowsTest, RowsAreAsTallAsTheirWidgetsAndStackThreeApart) {
    // The group gets its position and width before any row is added. No separate layout call
    // follows, so the rows have to be in place once they have been added.
    OptionsGroup group("options.group.game");
    group.x = 48;
    group.y = 29;
    group.width = 379;
    group.addOptionItem(&Option::NAME, &game).addOptionItem(&Option::THIRD_PERSON, &game)
        .addOptionItem(&Option::DIFFICULTY, &game).addOptionItem(&Option::SOUND, &game);
    ASSERT_EQ(group.children.size(), 4u);
    struct Row {
        const char* name;
        int widgetWidth, widgetHeight;
    } rows[] = {{"text box", 100, 18}, {"toggle", 38, 20}, {"step slider", 100, 20}, {"progress slider", 100, 20}};
    // The first row starts 10 below the group's top. Each next one follows after the row height
    // and a gap of 3, which gives y = 39, 60, 83 and 106.
    int expectedY = 29 + 10;
    for (size_t i = 0; i < 4; ++i) {
        const GuiElement& row = *group.children[i];
        const GuiElement& widget = *static_cast<const OptionsItem&>(row).children[0];
        EXPECT_EQ(row.y, expectedY) << rows[i].name;
        EXPECT_EQ(row.x, 58) << rows[i].name;
        EXPECT_EQ(row.width, 374) << rows[i].name;
        EXPECT_EQ(row.height, rows[i].widgetHeight) << rows[i].name;
        EXPECT_EQ(widget.width, rows[i].widgetWidth) << rows[i].name;
        EXPECT_EQ(widget.height, rows[i].widgetHeight) << rows[i].name;
        // Widgets line up on their right edges, 10 inside the group: 48 + 379 - 10 = 417. The
        // narrow toggle therefore starts further right, at 417 - 38 = 379.
        EXPECT_EQ(widget.x + widget.width, group.x + group.width - 10) << rows[i].name;
        EXPECT_EQ(widget.y, row.y) << rows[i].name;
        expectedY += rows[i].widgetHeight + 3;
    }
    // The gap of 3 is counted after the last row too, so the height is 10 + 21 + 69 = 100.
    EXPECT_EQ(group.height, 10 + (18 + 3) + 3 * (20 + 3));
}

TEST_F(OptionRowsTest, HiddenOptionsAddNoRowAndAnEmptyGroupHasNoHeight) {
    // Two separate ways to hide an option are covered: the touchscreen switch goes because the
    // game supports nothing else, and the fancy skies because they are on the list of additional
    // hidden options.
    game.supportsNonTouchscreen = false;
    game.options.setAdditionalHiddenOptions({&Option::FANCY_SKIES});
    OptionsGroup group("options.group.graphics");
    group.addOptionItem(&Option::USE_TOUCHSCREEN, &game).addOptionItem(&Option::FANCY_SKIES, &game);
    group.setupPositions();
    EXPECT_TRUE(group.children.empty());
    // Without rows even the top margin of 10 is dropped.
    EXPECT_EQ(group.height, 0);
}

TEST_F(OptionRowsTest, ThePackedContainerStacksItsChildrenAndPullsBackAnOffsetPastTheEnd) {
    PackedScrollContainer container(true, 0, 0);
    container.x = 48;
    container.y = 29;
    container.width = 379;
    container.height = 100;
    std::vector<std::shared_ptr<Block>> blocks;
    // The heights add up to 150 with no gap between blocks, so from a top of 29 the blocks start
    // at 29, 69 and 119.
    for (int h : {40, 50, 60}) {
        blocks.push_back(std::make_shared<Block>(h));
        container.addChild(blocks.back());
    }
    container.setupPositions();
    ASSERT_NE(container.getScrollPane(), nullptr);
    EXPECT_EQ(container.getLastContentHeight(), 150);
    EXPECT_EQ(blocks[0]->y, 29);
    EXPECT_EQ(blocks[1]->y, 69);
    EXPECT_EQ(blocks[2]->y, 119);
    EXPECT_EQ(blocks[2]->width, 379);

    // Scrolled to the end, then the content shrinks: the offset follows.
    container.getScrollPane()->setContentOffset(0.0f, -50.0f);
    container.setupPositions();
    EXPECT_EQ(blocks[0]->y, 29 - 50);
    // Without the block of 60 the content is 90 high in a container of 100, which leaves nothing
    // to scroll.
    container.removeChild(blocks[2]);
    container.setupPositions();
    EXPECT_EQ(container.getLastContentHeight(), 90);
    EXPECT_FLOAT_EQ(container.getScrollPane()->getContentOffset()->y, 0.0f) << "the content fits now";
    EXPECT_EQ(blocks[0]->y, 29);

    // The content is now 90 + 70 = 160 high and the end lies at -60. An offset of -20 is within
    // that range and moves the first block to 29 - 20 = 9.
    blocks.push_back(std::make_shared<Block>(70));
    container.addChild(blocks.back());
    container.getScrollPane()->setContentOffset(0.0f, -20.0f);
    container.setupPositions();
    EXPECT_FLOAT_EQ(container.getScrollPane()->getContentOffset()->y, -20.0f) << "an offset inside the new end is kept";
    EXPECT_EQ(blocks[0]->y, 9);
}

TEST_F(OptionRowsTest, AClickOutsideThePackedContainerReachesNoChild) {
    PackedScrollContainer container(false, 0, 1);
    container.x = 10;
    container.y = 10;
    container.width = 100;
    container.height = 50;
    // The child covers y from 10 to 210 but the container ends at 60. A click at y = 100 is
    // therefore inside the child and outside its parent, while one at y = 30 is inside both.
    auto tall = std::make_shared<Block>(200);
    container.addChild(tall);
    container.setupPositions();
    container.mouseClicked(&game, 50, 100, 1);  // on the child, scrolled out of the container
    EXPECT_EQ(tall->clicks, 0);
    container.mouseClicked(&game, 50, 30, 1);
    EXPECT_EQ(tall->clicks, 1);
}

TEST_F(OptionRowsTest, AnEmptyContainerRebuildsItsPaneAtEveryLayout) {
    // A rebuilt pane pulls a stray offset back to the content; a kept one
    // leaves it where it is until the pane itself springs back.
    PackedScrollContainer empty(true, 0, 0);
    empty.width = 100;
    empty.height = 50;
    empty.setupPositions();
    ASSERT_NE(empty.getScrollPane(), nullptr);
    EXPECT_EQ(empty.getLastContentHeight(), 0);
    empty.getScrollPane()->setContentOffset(0.0f, -20.0f);
    empty.setupPositions();
    EXPECT_FLOAT_EQ(empty.getScrollPane()->getContentOffset()->y, 0.0f) << "a height of 0 counts as no layout yet";

    PackedScrollContainer filled(true, 0, 0);
    filled.width = 100;
    filled.height = 50;
    // A block of 20 in a container of 50 cannot scroll, so -20 is a stray offset here as well. It
    // survives because the content height is still 20 at the second layout.
    filled.addChild(std::make_shared<Block>(20));
    filled.setupPositions();
    EXPECT_EQ(filled.getScrollPane()->getArea().h, 50) << "short content: the pane covers the container";
    filled.getScrollPane()->setContentOffset(0.0f, -20.0f);
    filled.setupPositions();
    EXPECT_FLOAT_EQ(filled.getScrollPane()->getContentOffset()->y, -20.0f) << "same content height: the pane stays";
}

TEST_F(OptionRowsTest, TheAccountRowFollowsTheConnectorsStatus) {
    LoginOption row(&game);
    row.x = 58;
    row.y = 40;
    row.setupPositions();
    EXPECT_EQ(row.height, 24);
    // The button of 18 is centred in the row of 24: 40 + (24 - 18) / 2 = 43.
    EXPECT_EQ(row.getLoginButton()->y, 43);
    EXPECT_EQ(row.getLoginButton()->height, 18);
    struct Case {
        const char* name;
        TarvokConnectionStatus status;
        bool login, logout;
    } cases[] = {
        {"signed out", TarvokConnectionStatusNotSignedIn, true, false},
        {"signing in", TarvokConnectionStatusSigningIn, false, false},
        {"signed in", TarvokConnectionStatusSignedIn, false, true},
        {"back to signed out", TarvokConnectionStatusNotSignedIn, true, false},
    };
    for (const Case& c : cases) {
        game.connector = std::make_shared<StatusConnector>(c.status);
        row.tick(&game);
        EXPECT_EQ(row.getLoginButton()->visible, c.login) << c.name;
        EXPECT_EQ(row.getLoginButton()->active, c.login) << c.name;
        EXPECT_EQ(row.getLogoutButton()->visible, c.logout) << c.name;
    }
    game.connector.reset();
}

TEST_F(OptionRowsTest, LoginOpensTheWindowOnlyForAPressAndReleaseOnIt) {
    LoginOption row(&game);
    row.x = 58;
    row.y = 40;
    row.setupPositions();
    row.tick(&game);
    // Taken after the layout, since the button has no final position before it. The point lies 5
    // units inside the button's top left corner.
    const int bx = row.getLoginButton()->x + 5, by = row.getLoginButton()->y + 5;

    row.mouseClicked(&game, bx, by, 1);
    EXPECT_TRUE(row.getLoginButton()->pressed);
    // The point 400, 200 is far below the row, so it misses both buttons.
    row.mouseReleased(&game, 400, 200, 1);
    EXPECT_EQ(platform.loginWindows, 0) << "released outside";
    EXPECT_FALSE(row.getLoginButton()->pressed) << "both buttons hear the release";

    row.mouseClicked(&game, 400, 200, 1);
    row.mouseReleased(&game, bx, by, 1);
    EXPECT_EQ(platform.loginWindows, 0) << "the press landed on neither button";

    row.mouseClicked(&game, bx, by, 1);
    row.mouseReleased(&game, bx, by, 1);
    EXPECT_EQ(platform.loginWindows, 1);

    // While signing in, neither button is shown. The count must stay at the 1 reached above.
    game.connector = std::make_shared<StatusConnector>(TarvokConnectionStatusSigningIn);
    row.tick(&game);
    row.mouseClicked(&game, bx, by, 1);
    row.mouseReleased(&game, bx, by, 1);
    EXPECT_EQ(platform.loginWindows, 1) << "hidden buttons take no press";
    game.connector.reset();
}

} // namespace

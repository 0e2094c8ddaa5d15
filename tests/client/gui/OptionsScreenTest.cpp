/*
 * Exercises the whole options screen inside a running game object: layout, row order, tab
 * switching, leaving and text editing. Each test opens a screen through the fixture, feeds it
 * clicks, keys or back events, and reads the result from the screen, from game.screen or from the
 * stored options. Four category buttons pair by index with four panes; each pane holds groups, and
 * each group holds rows. Settings that decide which rows exist are changed before the screen is
 * opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/OptionsGroup.h"
#include "client/gui/components/OptionsItem.h"
#include "client/gui/components/OptionsPane.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/OptionsScreen.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/support/GuiGameTest.h"
#include "platform/DesktopAppPlatform.h"

using Option = Options::Option;

namespace {

// Lets a test choose whether the device claims to vibrate, which decides if the vibration row is
// present. The flag starts as true, so a test has to clear it to see the shorter list.
class QuietPlatform : public DesktopAppPlatform {
public:
    QuietPlatform() : DesktopAppPlatform(".") {}
    bool supportsVibration() override { return vibration; }
    bool vibration = true;
};

// The options screen installed on an 854 × 480 window at two pixels a GUI
// unit, so the screen is 427 × 240 units.
class OptionsScreenTest : public GuiGameTest<QuietPlatform> {
protected:
    // The tests treat the returned pointer as borrowed and never delete it. Once a back action has
    // left the screen they look at game.screen instead of going through the old pointer.
    OptionsScreen* open(bool fromPause) { return GuiGameTest::open(new OptionsScreen(fromPause)); }
    // The rows of every group of a pane, by caption key.
    static std::vector<std::string> rowsOf(const OptionsPane& pane) {
        std::vector<std::string> rows;
        for (const auto& group : pane.children)
            for (const auto& row : static_cast<OptionsGroup&>(*group).children) {
                // The account row is not an OptionsItem and has no option to ask for a key, so the
                // failed cast is expected and gives it a fixed name. The cast to OptionsGroup is
                // unchecked and relies on panes holding nothing but groups.
                auto* item = dynamic_cast<OptionsItem*>(row.get());
                rows.push_back(item != nullptr ? item->getOption()->captionKey : "account");
            }
        return rows;
    }
    // Finds the box by position: first pane, first group, first row, first child. The casts are
    // unchecked, so this must change if the name option stops being the first row of the game
    // category.
    static TextBox* nameBox(OptionsScreen& screen) {
        auto& game = static_cast<OptionsGroup&>(*screen.getPanes()[0]->children[0]);
        return static_cast<TextBox*>(static_cast<OptionsItem&>(*game.children[0]).children[0].get());
    }
};

TEST_F(OptionsScreenTest, LaysOutHeaderTabsAndPanesOnA427By240Screen) {
    OptionsScreen* screen = open(false);
    ASSERT_EQ(screen->width, 427);
    ASSERT_EQ(screen->height, 240);
    EXPECT_EQ(screen->getHeader()->width, 427);
    EXPECT_EQ(screen->getHeader()->height, 26);
    EXPECT_EQ(screen->getBackButton()->x, 4);
    EXPECT_EQ(screen->getBackButton()->y, 4);
    // The tabs are 29 apart and 28 wide.
    const int tabYs[] = {79, 108, 137, 166};
    ASSERT_EQ(screen->getCategoryButtons().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const ImageButton& tab = *screen->getCategoryButtons()[static_cast<size_t>(i)];
        EXPECT_EQ(tab.x, 5) << i;
        EXPECT_EQ(tab.y, tabYs[i]) << i;
        EXPECT_EQ(tab.width, 28) << i;
        // Ids 2 to 5 belong to the tabs, in the same order as the panes.
        EXPECT_EQ(tab.id, 2 + i) << i;
    }
    // Every pane fills the area right of x = 48 and below y = 29, so it measures 427 - 48 = 379 by
    // 240 - 29 = 211. The panes share one place because they replace each other.
    for (const auto& pane : screen->getPanes()) {
        EXPECT_EQ(pane->x, 48);
        EXPECT_EQ(pane->y, 29);
        EXPECT_EQ(pane->width, 379);
        EXPECT_EQ(pane->height, 211);
    }
    EXPECT_EQ(screen->getCurrentPane(), screen->getPanes()[0].get());
    EXPECT_EQ(screen->getSelectedCategory(), screen->getCategoryButtons()[0].get());
    EXPECT_TRUE(screen->getCategoryButtons()[0]->highlighted);
}

TEST_F(OptionsScreenTest, EachCategoryHoldsItsRowsInOrder) {
    // The two flags describe the device and pane is an index into getPanes(). The two input cases
    // differ by the touchscreen switch and the vibration row, which leaves five rows out of seven.
    struct Case {
        const char* name;
        bool nonTouch, vibration;
        int pane;
        std::vector<std::string> rows;
    } cases[] = {
        {"game", true, true, 0,
         {"options.name", "options.difficulty", "options.thirdperson", "options.servervisible", "account"}},
        {"input with a mouse and vibration", true, true, 1,
         {"options.sensitivity", "options.invertMouse", "options.lefthanded", "options.usetouchscreen",
          "options.usetouchpad", "options.pixelspermilimeter", "options.destroyvibration"}},
        {"input on a touch-only device without vibration", false, false, 1,
         {"options.sensitivity", "options.invertMouse", "options.lefthanded", "options.usetouchpad",
          "options.pixelspermilimeter"}},
        {"graphics", true, true, 2,
         {"options.renderDistance", "options.graphics", "options.fancyskies", "options.animatetextures",
          "options.hidegui"}},
        {"audio", true, true, 3, {"options.sound"}},
    };
    for (const Case& c : cases) {
        // Both flags have to be set before open, and each case opens a new screen so that its rows
        // come from its own flags.
        game.supportsNonTouchscreen = c.nonTouch;
        platform.vibration = c.vibration;
        OptionsScreen* screen = open(false);
        EXPECT_EQ(rowsOf(*screen->getPanes()[static_cast<size_t>(c.pane)]), c.rows) << c.name;
    }
}

TEST_F(OptionsScreenTest, TabsChooseTheirPaneAndAResizeKeepsTheChoice) {
    OptionsScreen* screen = open(false);
    screen->buttonClicked(screen->getCategoryButtons()[2].get());
    EXPECT_EQ(screen->getCurrentPane(), screen->getPanes()[2].get());
    EXPECT_TRUE(screen->getCategoryButtons()[2]->highlighted);
    EXPECT_FALSE(screen->getCategoryButtons()[0]->highlighted);

    // Only the four real tabs: another id changes nothing.
    Touch::TButton stray(6, "stray");
    screen->buttonClicked(&stray);
    EXPECT_EQ(screen->getCurrentPane(), screen->getPanes()[2].get());

    // A resize lays the screen out again. The pane width becomes 400 - 48 = 352, and the third tab
    // must still be the chosen one.
    screen->setSize(400, 300);
    EXPECT_EQ(screen->getCurrentPane(), screen->getPanes()[2].get());
    EXPECT_TRUE(screen->getCategoryButtons()[2]->highlighted);
    EXPECT_EQ(screen->getPanes()[2]->width, 352);
}

TEST_F(OptionsScreenTest, BackSavesTheOptionsAndReturnsWhereTheScreenCameFrom) {
    struct Case {
        const char* name;
        bool fromPause;
        bool viaKey;
    } cases[] = {{"title, button", false, false}, {"title, back key", false, true},
                 {"pause, button", true, false}, {"pause, back key", true, true}};
    int distance = 0;
    for (const Case& c : cases) {
        OptionsScreen* screen = open(c.fromPause);
        // Runs through 1, 2, 3 and 0, so each case stores a value different from the case before.
        // A file left over from the previous round would fail the comparison.
        distance = (distance + 1) % 4;
        game.options.set(&Option::RENDER_DISTANCE, distance);
        if (c.viaKey) {
            EXPECT_TRUE(screen->handleBackEvent(true)) << c.name << ": the key-down report is only consumed";
            EXPECT_EQ(game.screen, screen) << c.name;
            // The action happens on the report with false, when the key comes up.
            EXPECT_TRUE(screen->handleBackEvent(false)) << c.name;
        } else {
            screen->buttonClicked(screen->getBackButton());
        }
        if (c.fromPause) EXPECT_NE(dynamic_cast<PauseScreen*>(game.screen), nullptr) << c.name;
        else EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game.screen), nullptr) << c.name;
        // A second Options object loads from the same root directory, so the check covers what was
        // written to disk and not just the value in memory.
        Options back;
        back.init(nullptr, root);
        back.update();
        EXPECT_EQ(back.getIntValue(&Option::RENDER_DISTANCE), distance) << c.name << ": read back from options.txt";
    }
}

TEST_F(OptionsScreenTest, WhileTheNameIsEditedOnlyTheTextBoxTakesInputAndBackEndsTheEdit) {
    OptionsScreen* screen = open(false);
    TextBox* box = nameBox(*screen);
    // Focus is checked after a full press and release inside the box. Both asserts must hold
    // first, because the rest of the test says nothing about an unfocused box.
    box->mouseClicked(&game, box->x + 2, box->y + 2, 1);
    box->mouseReleased(&game, box->x + 2, box->y + 2, 1);
    ASSERT_TRUE(box->isFocused());
    ASSERT_TRUE(screen->getCurrentPane()->suppressOtherGUI());

    // A click on the audio tab goes to the text box, not the tab.
    const ImageButton& audio = *screen->getCategoryButtons()[3];
    // Without the suppression this press and release would select pane 3.
    screen->mouseClicked(audio.x + 2, audio.y + 2, 1);
    screen->mouseReleased(audio.x + 2, audio.y + 2, 1);
    EXPECT_EQ(screen->getCurrentPane(), screen->getPanes()[0].get());

    // The character arriving shows that the click elsewhere did not end the edit.
    screen->keyboardNewChar("Z", 0);
    EXPECT_EQ(box->getText().back(), 'Z');
    const std::string edited = box->getText();
    EXPECT_TRUE(screen->handleBackEvent(false));
    EXPECT_EQ(game.screen, screen) << "the first back key ends the edit and stays";
    EXPECT_FALSE(box->isFocused());
    // Ending the edit also stores the text in the option, before the screen is left.
    EXPECT_EQ(game.options.getStringValue(&Option::NAME), edited);
    EXPECT_TRUE(screen->handleBackEvent(false));
    EXPECT_NE(dynamic_cast<Touch::StartMenuScreen*>(game.screen), nullptr) << "the second leaves";
}

} // namespace

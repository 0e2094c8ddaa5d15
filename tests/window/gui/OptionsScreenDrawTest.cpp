#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/OptionsGroup.h"
#include "client/gui/components/OptionsItem.h"
#include "client/gui/components/OptionsPane.h"
#include "client/gui/components/TextBox.h"
#include "client/gui/screens/OptionsScreen.h"
#include "window/support/GameScreenDrawTest.h"

namespace {

int red(unsigned rgba) { return static_cast<int>(rgba >> 24); }
int green(unsigned rgba) { return static_cast<int>((rgba >> 16) & 0xff); }
int blue(unsigned rgba) { return static_cast<int>((rgba >> 8) & 0xff); }

// The options screen of a game that has the generated assets' textures,
// font and texts, drawn as the frame draws screens.
class OptionsScreenDrawTest : public GameScreenDrawTest {
protected:
    OptionsScreen* open() { return GameScreenDrawTest::open(new OptionsScreen(true)); }
};

TEST_F(OptionsScreenDrawTest, DrawsTheStripTabsAndRowsOfTheChosenCategory) {
    OptionsScreen* screen = open();
    draw(*screen);
    gl.keepScreenshot("options-game.png");
    // The category strip's colour (FF958782) left of the tabs, under the
    // screen's darkening (7F000000): about half of it.
    const unsigned strip = at(2, 230);
    EXPECT_NEAR(red(strip), 0x95, 8);
    EXPECT_NEAR(green(strip), 0x87, 8);
    EXPECT_NEAR(blue(strip), 0x82, 8);
    // The name box's dark fill right of its caption.
    auto& group = static_cast<OptionsGroup&>(*screen->getPanes()[0]->children[0]);
    const GuiElement& box = *static_cast<OptionsItem&>(*group.children[0]).children[0];
    EXPECT_EQ(rgb(at(box.x + box.width - 3, box.y + 14)), 0x373535u);

    screen->buttonClicked(screen->getCategoryButtons()[2].get());
    draw(*screen);
    gl.keepScreenshot("options-graphics.png");
    EXPECT_NE(rgb(at(box.x + box.width - 3, box.y + 14)), 0x373535u) << "another pane is drawn";
}

TEST_F(OptionsScreenDrawTest, EditingTheNameShowsOnlyTheOverlay) {
    OptionsScreen* screen = open();
    auto& group = static_cast<OptionsGroup&>(*screen->getPanes()[0]->children[0]);
    auto& box = static_cast<TextBox&>(*static_cast<OptionsItem&>(*group.children[0]).children[0]);
    box.mouseClicked(&game, box.x + 2, box.y + 2, 1);
    box.mouseReleased(&game, box.x + 2, box.y + 2, 1);
    ASSERT_TRUE(box.isFocused());
    draw(*screen);
    gl.keepScreenshot("options-editing-name.png");
    EXPECT_EQ(rgb(at(2, 230)), 0u) << "no strip: the overlay covers the screen in black";
    EXPECT_EQ(rgb(at(5, 28)), 0xFFFFFFu) << "the edit line's white outline";
}

} // namespace

/*
 * Checks the size a label works out from its text and padding, and reads pixels back to see where
 * a label and a spinner put their ink. Expected sizes come from the game's own font rather than
 * fixed numbers, so the sizing tests compare layout rules, not glyph widths. Positions are in GUI
 * units, and colours are matched exactly without their alpha.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/gui/components/Label.h"
#include "client/gui/components/Spinner.h"
#include "client/renderer/Font.h"
#include "window/gui/GuiGameDrawTest.h"

namespace {

class LabelDrawTest : public GuiGameDrawTest {
protected:
    Font& f() { return *game->font; }
    // The leftmost GUI column of the row band holding the colour, or -1.
    int leftmost(int y0, int y1, unsigned colour) {
        // Columns are tried one unit wide from the left, so the first hit is the smallest x; 427
        // is the width of the GUI space.
        for (int x = 0; x < 427; ++x) {
            if (countPixels(x, y0, x + 1, y1, colour) > 0) return x;
        }
        return -1;
    }
};

const std::string LONG_TEXT = "a label long enough to need several lines at this width";

TEST_F(LabelDrawTest, ALabelIsSizedByItsTextAndPadding) {
    // The sixth argument is the fixed width, and 0 lets the width follow the text.
    Label empty("", game.get(), 0xffffff, 3, 5, 0, false);
    EXPECT_EQ(empty.width, 3);
    EXPECT_EQ(empty.height, 5 + f().height("", 0));
    EXPECT_TRUE(empty.active);
    EXPECT_EQ(empty.x, 0);

    Label growing("short", game.get(), 0xffffff, 2, 1, 0, false);
    EXPECT_FALSE(growing.fixedWidth);
    EXPECT_EQ(growing.width, 2 + f().width("short"));
    growing.setText(LONG_TEXT);
    EXPECT_EQ(growing.width, 2 + f().width(LONG_TEXT)) << "it widens to the new text";
    EXPECT_EQ(growing.height, 1 + f().height(LONG_TEXT, f().width(LONG_TEXT)));

    Label fixed("short", game.get(), 0xffffff, 2, 1, 120, false);
    const int oneLine = fixed.height;
    fixed.setText(LONG_TEXT);
    EXPECT_EQ(fixed.width, 120);
    // The wrap width is the fixed width less the horizontal padding, 120 - 2 = 118.
    EXPECT_EQ(fixed.height, 1 + f().height(LONG_TEXT, 118));
    EXPECT_GT(fixed.height, oneLine) << "it grows downwards instead";
    EXPECT_EQ(fixed.getText(), LONG_TEXT);
}

TEST_F(LabelDrawTest, SetWidthWaitsForTheNextLayoutToChangeTheHeight) {
    Label label(LONG_TEXT, game.get(), 0xffffff, 0, 0, 0, false);
    const int oneLine = label.height;
    // This only switches the label to a fixed width; the height stays at one line until
    // setupPositions() wraps the text.
    label.setWidth(100);
    EXPECT_TRUE(label.fixedWidth);
    EXPECT_EQ(label.height, oneLine);
    label.setupPositions();
    EXPECT_EQ(label.height, f().height(LONG_TEXT, 100));
    EXPECT_GT(label.height, oneLine);
}

TEST_F(LabelDrawTest, ALabelDrawsItsWrappedTextInsideItsPaddingOverItsBackground) {
    Label label(LONG_TEXT, game.get(), static_cast<int>(0xff40ff40u), 4, 3, 100, false);
    label.x = 10;
    label.y = 10;
    label.setBackground(0xff202080u);
    label.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(11, 11)), 0x202080u) << "the background first";
    // The label's x plus its padding, 10 + 4; wrapping at 100 - 4 = 96 units then ends the text by
    // x 110.
    EXPECT_EQ(leftmost(10, 10 + label.height, 0x40ff40), 14) << "the text starts after the padding";
    EXPECT_EQ(countPixels(10, 10, 110, 13, 0x40ff40), 0) << "nothing in the top padding";
    EXPECT_GT(countPixels(10, 10 + label.height - 9, 110, 10 + label.height, 0x40ff40), 0)
        << "the last wrapped line is drawn";
    EXPECT_EQ(countPixels(111, 10, 200, 10 + label.height, 0x40ff40), 0) << "nothing beyond the wrap width";
    gl.keepScreenshot("gui-label.png");
}

TEST_F(LabelDrawTest, TheSpinnerCentresItsCharacterOnItsX) {
    Spinner spinner;
    EXPECT_EQ(spinner.width, 12);
    spinner.x = 100;
    spinner.y = 50;
    spinner.render(game.get(), 0, 0);
    // The frame depends on the clock, so the ink is checked against every
    // frame's place: the character starts half its width left of x.
    const int first = leftmost(50, 58, 0xffffff);
    // A result of -1 means no ink at all, so the test stops before comparing places.
    ASSERT_GE(first, 0);
    bool placed = false;
    for (const char* frame : {"-", "\\", "|", "/"}) {
        // One unit of slack allows for a glyph with a blank first column: a width of 6 gives left
        // 97, and ink may start at 97 or 98.
        const int left = 100 - game->font->width(frame) / 2;
        placed = placed || (first >= left && first <= left + 1);
    }
    EXPECT_TRUE(placed) << "ink starts at " << first;
    EXPECT_EQ(countPixels(106, 50, 120, 58, 0xffffff), 0) << "and ends within its 12 units";
    // Without this the ink of the visible spinner would still be there to count.
    glClear(GL_COLOR_BUFFER_BIT);
    spinner.visible = false;
    spinner.render(game.get(), 0, 0);
    EXPECT_EQ(countPixels(90, 50, 110, 58, 0xffffff), 0);
}

} // namespace

/*
 * Checks what an image button, a plain screen, its two backgrounds and the menu panorama leave in
 * the window, by drawing them and reading pixels back. Positions are GUI units, and most tests put
 * a coordinate sheet in a texture's place, so that a pixel's colour tells which texel it came
 * from. Drawing adds to what is already in the window, so a test clears it, or counts on what the
 * last draw left, before it looks for something missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/RecordingElement.h"
#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/ImageButton.h"
#include "window/gui/GuiGameDrawTest.h"

namespace {

class ScreenDrawTest : public GuiGameDrawTest {
protected:
    // The topmost GUI row of the rectangle holding the colour, or -1.
    int topmost(int x0, int y0, int x1, int y1, unsigned colour) const {
        // Looks at strips one unit high from the top down, so the first hit is the top row. x1 and
        // y1 lie outside the rectangle.
        for (int y = y0; y < y1; ++y) {
            if (countPixels(x0, y, x1, y + 1, colour) > 0) return y;
        }
        return -1;
    }
};

TEST_F(ScreenDrawTest, AHeldImageButtonShrinksItsImageAndLowersItsLabel) {
    useCoordinateSheet("test/coords.png");
    ImageDef def;
    def.name = "test/coords.png";
    ImageButton b(1, "Icon", def);
    b.x = 100;
    b.y = 100;
    b.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(100, 100)) & 0xff, 128u) << "the image fills the button";
    EXPECT_EQ(rgb(at(147, 147)) & 0xff, 128u);
    // Every texel of the sheet has blue 128, so 0xe0e0e0 can only be the label. Its row is
    // measured here to compare the held state with, which keeps the font's own metrics out of the
    // test.
    const int labelTop = topmost(100, 100, 148, 140, 0xe0e0e0);
    EXPECT_GE(labelTop, 116) << "the label sits yOffset below the top";

    glClear(GL_COLOR_BUFFER_BIT);
    b.setPressed();
    b.render(game.get(), 120, 120);
    // 95 % of 48 units is 45.6; shrunk towards its middle, the image starts 1.2 units in, so unit
    // 100 stays black.
    EXPECT_EQ(rgb(at(100, 100)), 0u) << "95 %: the corner is left out";
    EXPECT_EQ(rgb(at(124, 104)) & 0xff, 128u);
    EXPECT_EQ(topmost(100, 100, 148, 140, 0xffffa0), labelTop + 1) << "one unit lower, lit";
    gl.keepScreenshot("gui-image-button-held.png");
}

TEST_F(ScreenDrawTest, WidgetsDrawUnderButtonsAndASuppressingWidgetHidesEveryButton) {
    useCoordinateSheet("gui/gui.png");
    std::vector<std::string> log;
    Screen screen;
    game->setScreen(nullptr);
    screen.init(game.get(), 427, 240);
    RecordingElement element("e", &log);
    Button button(1, 10, 10, 100, 20, "b");
    screen.guiElements.push_back(&element);
    screen.buttons.push_back(&button);
    log.clear();
    screen.render(3, 4, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"e render 3 4"}));
    // The button's strip starts at row 66 of the sheet in its normal state; unit 11 is one below
    // its top, hence 67.
    EXPECT_EQ(green(at(20, 11)), 67) << "the button is drawn";

    glClear(GL_COLOR_BUFFER_BIT);
    log.clear();
    // The widget now gets topRender in place of render, and the buttons are left out.
    element.suppresses = true;
    screen.render(3, 4, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"e topRender 3 4"}));
    EXPECT_EQ(rgb(at(20, 11)), 0u) << "no button while a widget is being edited";

    element.suppresses = false;
    button.setOverrideScreenRendering(true);
    // There is no clear before this draw: the check above has just shown this pixel to be black.
    screen.render(3, 4, 0);
    EXPECT_EQ(rgb(at(20, 11)), 0u) << "its owner draws it";
}

TEST_F(ScreenDrawTest, TheBackgroundsDimTheGameOrTileTheDarkenedDirt) {
    Screen screen;
    screen.init(game.get(), 427, 240);
    game->options.fancyGraphics = true;
    // White gives a known ground: half black over 255 leaves about 128.
    GuiComponent::fill(0, 0, 427, 240, static_cast<int>(0xffffffffu));
    screen.renderBackground(0);
    EXPECT_NEAR(red(at(200, 100)), 128, 2) << "half black over the drawn level";

    game->options.fancyGraphics = false;
    screen.renderBackground(0);
    // Every 32 units the dirt repeats, at a quarter of its brightness.
    const unsigned dirt = texel("gui/background.png", 5, 7);
    const unsigned shown = rgb(at(5, 7));
    // Compares the red channel only; a red of 200 would come out as 200 * 64 / 255 = 50.
    EXPECT_NEAR(static_cast<int>(shown >> 16), static_cast<int>((dirt >> 16) * 0x40 / 255), 2);
    EXPECT_EQ(rgb(at(5 + 32, 7 + 64)), shown);
    gl.keepScreenshot("gui-dirt-background.png");
}

TEST_F(ScreenDrawTest, ThePanoramaPutsBackTheStateItFoundAndVeilsItself) {
    Screen screen;
    screen.init(game.get(), 427, 240);
    struct Case {
        // One case finds a state left on, the other a state left off.
        const char* name;
        bool depth, cull;
    } cases[] = {{"both off, as the GUI draws", false, false}, {"both on", true, true}};
    for (const Case& c : cases) {
        if (c.depth) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
        if (c.cull) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        screen.renderMenuBackground(0);
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, c.depth) << c.name;
        EXPECT_EQ(glIsEnabled(GL_CULL_FACE) == GL_TRUE, c.cull) << c.name;
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << c.name;
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << c.name;
    }
    // The last case leaves both switched on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    EXPECT_NE(rgb(at(213, 120)), 0u) << "the panorama fills the screen";
    gl.keepScreenshot("gui-panorama.png");
}

} // namespace

/*
 * Opens the title, progress, disconnection and add-server screens in turn, draws them and judges
 * the result by the colours read back from the window. Layout that can be computed is compared as
 * numbers, while text and splash are checked by counting units that pass a colour test, so the
 * exact glyph shapes do not matter. The fixed coordinates assume a GUI space of 427 × 240 units.
 */
#include <gtest/gtest.h>

#include "client/gui/components/TextBox.h"
#include "client/gui/screens/AddExternalServerScreen.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/gui/screens/ProgressScreen.h"
#include "client/gui/screens/touch/StartMenuScreen.h"
#include "client/renderer/texture/Textures.h"
#include "window/support/GameScreenDrawTest.h"

namespace {

// Pixels are packed with red in the top byte and alpha in the lowest: 0x204060FF gives 0x20, 0x40
// and 0x60.
int red(unsigned rgba) { return static_cast<int>(rgba >> 24); }
int green(unsigned rgba) { return static_cast<int>((rgba >> 16) & 0xff); }
int blue(unsigned rgba) { return static_cast<int>((rgba >> 8) & 0xff); }

class FrontDoorDrawTest : public GameScreenDrawTest {
protected:
    // Units in the rectangle whose colour passes the test.
    template <typename Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        // The right and bottom edges are excluded, so (0, 220, 120, 240) visits 120 × 20 = 2400
        // units and an empty rectangle counts 0.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    }
    static bool white(unsigned p) { return red(p) > 230 && green(p) > 230 && blue(p) > 230; }
    static bool yellow(unsigned p) { return red(p) > 200 && green(p) > 200 && blue(p) < 80; }
};

TEST_F(FrontDoorDrawTest, TheTitleShowsItsImageSplashVersionAndButtons) {
    auto* title = open(new Touch::StartMenuScreen());
    const TextureData* image = game.textures->findTextureData("gui/title.png");
    ASSERT_NE(image, nullptr);
    ASSERT_GT(image->width, 0);
    EXPECT_EQ(title->titleY, 12);
    EXPECT_LE(title->titleWidth, image->width);
    EXPECT_LE(title->titleWidth, 427);
    EXPECT_NEAR(static_cast<double>(title->titleHeight) / title->titleWidth,
                static_cast<double>(image->height) / image->width, 0.02) << "the image keeps its shape";
    // Both halves are integer divisions: a width of 256 would give 213 - 128 = 85.
    EXPECT_EQ(title->titleX, 427 / 2 - title->titleWidth / 2);
    draw(*title);
    gl.keepScreenshot("title.png");

    EXPECT_GT(count(0, 220, 120, 240, white), 20) << "version and maker lines at the lower left";
    EXPECT_GT(count(0, 0, 427, 120, yellow), 20) << "the yellow splash beside the title";
    // "Play" sits at height / 2 + 10 while Havens is off: its frame is not
    // the panorama behind it.
    EXPECT_FALSE(title->havensButton.visible);
    // One sample lies within the button, the other 30 units above its top edge; rgb leaves alpha
    // out of the comparison.
    const unsigned inside = at(title->playButton.x + 50, title->playButton.y + 15);
    EXPECT_NE(rgb(inside), rgb(at(title->playButton.x + 50, title->playButton.y - 30)));
}

TEST_F(FrontDoorDrawTest, TheProgressScreenShowsItsStageAndBar) {
    auto* progress = open(new ProgressScreen());
    game.progressStatusId = 1;
    game.progressPercent = 50;
    draw(*progress);
    gl.keepScreenshot("progress.png");
    const int barY = 240 / 2 + 17;
    // At 50 percent the fill ends near the centre, 213, so x = 188 must be filled and x = 238
    // still empty.
    const unsigned filled = at(427 / 2 - 25, barY);
    const unsigned empty = at(427 / 2 + 25, barY);
    EXPECT_GT(green(filled), 200);
    EXPECT_LT(red(filled), 160);
    EXPECT_NEAR(red(empty), 0x80, 6);
    EXPECT_GT(count(150, 120 - 20, 280, 120 - 12, white), 20) << "\"Generating world\"";
    EXPECT_GT(count(150, 124, 280, 132, white), 10) << "the stage text";
    EXPECT_FALSE(progress->getCancelButton()->visible);

    // Both samples must now be darker than the filled and the empty bar were, so a bar drawn at
    // zero length would fail too.
    game.progressPercent = -1;
    draw(*progress);
    EXPECT_LT(green(at(427 / 2 - 25, barY)), 120) << "no bar without a percentage";
    EXPECT_LT(red(at(427 / 2 + 25, barY)), 100);
}

TEST_F(FrontDoorDrawTest, TheDisconnectionMessageIsCentredAboveOk) {
    auto* screen = open(new DisconnectionScreen("Could not connect to server. Try again."));
    draw(*screen);
    gl.keepScreenshot("disconnected.png");
    const int width = game.font->width(screen->message);
    // The same integer centring is expected of the screen: a 201-unit message would start at (427
    // - 201) / 2 = 113.
    const int left = (427 - width) / 2;
    EXPECT_GT(count(left, 88, left + width, 96, white), 30);
    EXPECT_EQ(count(0, 88, left - 2, 96, white), 0) << "nothing left of the centred text";
}

TEST_F(FrontDoorDrawTest, TheAddServerForm) {
    auto* form = open(new AddExternalServerScreen());
    draw(*form);
    gl.keepScreenshot("add-server.png");
    EXPECT_GT(count(form->addressBox->x + 3, form->addressBox->y + 4, form->addressBox->x + 60,
                    form->addressBox->y + 13, white),
              10)
        << "\"127.0.0.1\" in its box";
}

} // namespace

/*
 * Draws the death, bed and sign-editing screens off their real render calls and checks the
 * resulting pixels against worked-out colours and positions. The fixture gives the sign tests a
 * small level with a sign in it, while the other two tests run without a level. Each test opens
 * its screen through setScreen, renders it directly, then reads pixels back, either in GUI units
 * through at() or in window pixels through pixel(). Screenshots are kept along the way for viewing
 * by eye.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "client/gui/screens/DeathScreen.h"
#include "client/gui/screens/InBedScreen.h"
#include "client/gui/screens/TextEditScreen.h"
#include "window/gui/GuiGameDrawTest.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/MemoryLevelStorage.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {

class InGameScreenDrawTest : public GuiGameDrawTest {
protected:
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    // The editor was built on a sign taken from the level, so the screen goes first, then the
    // game's pointer to the level, then the level itself. The base teardown comes last because the
    // steps before it still use game.
    void TearDown() override {
        if (game) {
            game->setScreen(nullptr);
            game->level = nullptr;
        }
        level.reset();
        GuiGameDrawTest::TearDown();
    }

    // A stone world up to y 63 with a sign standing at (6, 64, 6) holding
    // the lines, and its editor open.
    SignTileEntity* openEditor(std::initializer_list<std::string> lines) {
        gen.groundHeight = 64;
        level = std::make_unique<Level>(&storage, "signs", LevelSettings(12345, 0), false, 1,
                                        new testworld::TestDimension(&gen));
        game->level = level.get();
        level->setTile(6, 64, 6, Tile::sign->id, 3);
        auto* sign = static_cast<SignTileEntity*>(level->getTileEntity(6, 64, 6));
        // With no tile entity the editor stays null, so callers assert on the result before they
        // touch editor.
        if (sign == nullptr) return nullptr;
        int i = 0;
        for (const std::string& line : lines) sign->lines[i++] = line;
        editor = new TextEditScreen(sign);
        game->setScreen(editor);
        return sign;
    }

    // Replaces "item/sign.png" with a 64 × 32 sheet whose texel (column,
    // row) is (4·column, 8·row, 128), so a pixel tells its texel.
    void useSignCoordinates() {
        // The largest values, 63·4 = 252 and 31·8 = 248, still fit a byte, so no channel spills
        // into its neighbour. Texel (25, 13) becomes 0x646880.
        useImage("item/sign.png", 64, 32,
                 [](int column, int row) { return unsigned(column * 4) << 16 | unsigned(row * 8) << 8 | 128; });
    }
    // The window pixel (x, y from the top) as 0xRRGGBBAA.
    unsigned pixel(int x, int y) const { return gl.pixelFromTop(x, y); }

    // The level is built with pointers to gen and storage, so both are declared before it and
    // outlive it.
    testworld::GeneratorLog gen;
    MemoryLevelStorage storage{nullptr};
    std::unique_ptr<Level> level;
    TextEditScreen* editor = nullptr;
};

TEST_F(InGameScreenDrawTest, TheDeathScreenShowsItsButtonsOnlyAfterItsPause) {
    auto* death = new DeathScreen();
    game->setScreen(death);
    ASSERT_EQ(death->width, 427);
    const unsigned frame = texel("gui/spritesheet.png", 12, 36);
    const Touch::TButton& respawn = *death->respawnButton;
    EXPECT_EQ(respawn.x, 213 - 106 - 10);
    EXPECT_EQ(respawn.y, 120);

    death->render(0, 0, 0);
    // A red veil from alpha 0x60 of 0x50 at the top to alpha 0xA0 of 0x80 at the bottom.
    EXPECT_NEAR(red(at(5, 0)), 0x60 * 0x50 / 255, 3);
    // Over black the expected reds are 96·80/255 = 30 at the top and 160·128/255 = 80 at the
    // bottom.
    EXPECT_NEAR(red(at(5, 239)), 0xA0 * 0x80 / 255, 3);
    EXPECT_GT(countPixels(150, 58, 280, 78, 0xffffff), 0) << "the title, twice the font size, centred at (213, 60)";
    EXPECT_EQ(countPixels(0, 0, 140, 58, 0xffffff), 0);
    EXPECT_NE(rgb(at(respawn.x + 3, respawn.y + 20)), frame) << "no button yet";
    gl.keepScreenshot("screen-death-before.png");

    for (int i = 0; i < DeathScreen::BUTTON_DELAY_TICKS; ++i) death->tick();
    // The veil is translucent, so without a clear it would blend over the first drawing.
    glClear(GL_COLOR_BUFFER_BIT);
    death->render(0, 0, 0);
    EXPECT_EQ(rgb(at(respawn.x + 3, respawn.y + 20)), frame) << "the respawn button";
    const Touch::TButton& menu = *death->menuButton;
    EXPECT_EQ(rgb(at(menu.x + 3, menu.y + 20)), frame) << "the menu button";
    EXPECT_GT(countPixels(respawn.x, respawn.y, respawn.x + respawn.width, respawn.y + 26, 0xe0e0e0), 0);
    gl.keepScreenshot("screen-death.png");
}

TEST_F(InGameScreenDrawTest, TheBedScreenDimsTheGameAndCentresItsButtonLow) {
    auto* bed = new InBedScreen();
    game->setScreen(bed);
    // A white ground makes the dimming measurable: half-opaque black over 255 leaves about 128,
    // while over black it would leave 0.
    GuiComponent::fill(0, 0, 427, 240, static_cast<int>(0xffffffffu));
    bed->render(0, 0, 0);
    const Touch::TButton& leave = *bed->leaveBedButton;
    EXPECT_EQ(leave.x, 142);
    EXPECT_EQ(leave.y, 186);
    EXPECT_EQ(leave.width, 142);
    EXPECT_EQ(leave.height, 36);
    EXPECT_NEAR(red(at(5, 5)), 128, 2) << "black at half opacity over the game";
    EXPECT_EQ(rgb(at(leave.x + 3, leave.y + 3)), texel("gui/spritesheet.png", 12, 36));
    EXPECT_GT(countPixels(leave.x, leave.y, leave.x + leave.width, leave.y + leave.height, 0xe0e0e0), 0);
    gl.keepScreenshot("screen-bed.png");
}

TEST_F(InGameScreenDrawTest, TheSignEditorDrawsTheWholeBoardAndTheLinesInBlack) {
    useSignCoordinates();
    SignTileEntity* sign = openEditor({"Welcome", "home"});
    ASSERT_NE(sign, nullptr);
    editor->render(0, 0, 0);
    EXPECT_EQ(game->screen, editor);
    EXPECT_EQ(sign->selectedLine, -1) << "marked only while drawn";

    // At 480 pixels the board is 6.3 pixels a unit: 403.2 × 201.6 from
    // (225.4, 5), showing the texels 2–25 across and 2–13 down.
    struct Probe {
        const char* name;
        int x, y;
        int column, row;
    } probes[] = {
        {"top left", 226, 6, 2, 2},
        {"left edge low", 226, 200, 2, 13},
        {"right edge", 627, 200, 25, 13},
        {"top right", 627, 6, 25, 2},
    };
    // The board's 24 by 12 texels cover 403.2 by 201.6 pixels, so a texel is 16.8 pixels wide and
    // high. Pixel 627 lies 402 pixels in, and 402 / 16.8 = 23.9 gives column 2 + 23 = 25.
    for (const Probe& p : probes) {
        const unsigned c = pixel(p.x, p.y);
        EXPECT_EQ(static_cast<int>(c >> 24), p.column * 4) << p.name;
        EXPECT_EQ(static_cast<int>((c >> 16) & 0xff), p.row * 8) << p.name;
    }
    // The shift drops alpha, leaving only the colour to compare with black. The board ends at
    // 628.6 across and 206.6 down, just short of the probes at 630 and 208.
    EXPECT_EQ(pixel(224, 100) >> 8, 0u) << "nothing left of the board";
    EXPECT_EQ(pixel(630, 100) >> 8, 0u) << "nothing right of it";
    EXPECT_EQ(pixel(427, 208) >> 8, 0u) << "nothing below it";

    // Black text on lines 0 and 1 only.
    auto blackIn = [&](int y0, int y1) {
        int n = 0;
        // Rows are given from the top but GL counts from the bottom, so the strip starts at height
        // - y1. It stays inside the board, whose texels all have blue 128, so a fully black pixel
        // can only come from the text.
        const std::vector<unsigned char> p = gl.readPixels(230, gl.height - y1, 390, y1 - y0);
        for (size_t i = 0; i + 3 < p.size(); i += 4) n += (p[i] | p[i + 1] | p[i + 2]) == 0 ? 1 : 0;
        return n;
    };
    EXPECT_GT(blackIn(17, 55), 0) << "line 0";
    EXPECT_GT(blackIn(63, 100), 0) << "line 1";
    EXPECT_EQ(blackIn(109, 146), 0) << "line 2 is empty";
    gl.keepScreenshot("screen-sign-board.png");
}

TEST_F(InGameScreenDrawTest, TheSignEditorOnTheGeneratedSignImage) {
    SignTileEntity* sign = openEditor({"Welcome", "home", "fifteen letters"});
    ASSERT_NE(sign, nullptr);
    editor->render(0, 0, 0);
    EXPECT_EQ(rgb(at(30, 30)), 0u) << "no level behind it here: half black over black";
    gl.keepScreenshot("screen-sign.png");

    // Tile 0 takes the sign out of the level. No tick runs before the next draw, so it is render
    // itself that has to notice and close the screen.
    level->setTile(6, 64, 6, 0, 3);
    editor->render(0, 0, 0);
    EXPECT_EQ(game->screen, nullptr) << "a sign that is gone closes the editor when it draws";
}

} // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/Config.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/input/KeyboardPadInput.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "client/input/TouchscreenInput.h"
#include "client/support/LetGoOfPointers.h"
#include "window/gui/GuiGameDrawTest.h"

// The on-screen controls drawn over black from a coordinate sheet standing
// in for "gui/gui.png" (texel (u, v) has the colour (u, v, 128)), at two
// pixels a GUI unit, so each pixel tells which texel it shows and how it
// was tinted.
namespace {

constexpr int BLUE = 128;

// A button's place in GUI units, its cell on the sheet and its tint: a
// grey level and an alpha, both 0..255.
struct Look {
    const char* name;
    int x, y, size;
    int u, v, texels;
    int grey, alpha;
};

class ControlsDrawTest : public GuiGameDrawTest {
protected:
    void SetUp() override {
        GuiGameDrawTest::SetUp();
        if (HasFatalFailure()) return;
        Gui::GuiScale = 2.0f;
        useCoordinateSheet("gui/gui.png");
        releaseAll();
    }
    void TearDown() override {
        if (game) game->screen = nullptr;
        releaseAll();
        Gui::GuiScale = 1.0f;
        GuiGameDrawTest::TearDown();
    }
    static void releaseAll() { letGoOfPointers(); }
    void clearWindow() {
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Samples of the button's square (corners and middle) against the
    // tinted texels they must show; the first miss is reported.
    void expectDrawn(const Look& look) {
        const int last = look.size - 1;
        const int samples[][2] = {{0, 0}, {last, 0}, {0, last}, {last, last}, {look.size / 2, look.size / 3}};
        for (const auto& s : samples) {
            const int u = look.u + s[0] * look.texels / look.size, v = look.v + s[1] * look.texels / look.size;
            const double k = look.grey / 255.0 * look.alpha / 255.0;
            const unsigned got = at(look.x + s[0], look.y + s[1]);
            const int want[3] = {static_cast<int>(u * k + 0.5), static_cast<int>(v * k + 0.5),
                                 static_cast<int>(BLUE * k + 0.5)};
            const int have[3] = {static_cast<int>(got >> 24), static_cast<int>((got >> 16) & 255),
                                 static_cast<int>((got >> 8) & 255)};
            for (int c = 0; c < 3; ++c) {
                if (std::abs(want[c] - have[c]) <= 3) continue;
                ADD_FAILURE() << look.name << ": unit (" << s[0] << ", " << s[1] << ") is " << have[0] << ","
                              << have[1] << "," << have[2] << ", not " << want[0] << "," << want[1] << ","
                              << want[2];
                return;
            }
        }
    }
    // Nothing but the black background in the square.
    void expectBlank(const char* name, int x, int y, int size) {
        EXPECT_EQ(countPixels(x, y, x + size, y + size, 0x000000), size * size * Scale * Scale) << name;
    }
};

// ---- the desktop pause area ----

// 854 pixels wide at 10 pixels a millimetre: a 36-pixel square 4 pixels
// from the corner, GUI units 407..425 by 2..20, showing texels from
// (200, 82) at half alpha.
class PauseAreaDrawTest : public ControlsDrawTest {
protected:
    void SetUp() override {
        ControlsDrawTest::SetUp();
        if (HasFatalFailure()) return;
        game->pixelsPerMillimeter = 10.0f;
        input = std::make_unique<KeyboardPadInput>(game.get(), &game->options);
    }
    void TearDown() override {
        input.reset();
        ControlsDrawTest::TearDown();
    }
    std::unique_ptr<KeyboardPadInput> input;
};

TEST_F(PauseAreaDrawTest, ThePauseAreaShowsItsIconTintedByItsState) {
    struct Case {
        const char* name;
        bool pressed;
        int grey;
    };
    const Case cases[] = {{"resting", false, 255}, {"held", true, 192}};
    for (const Case& c : cases) {
        releaseAll();
        if (c.pressed) Mouse::feed(1, 1, 830, 20);
        input->tick(nullptr);
        ASSERT_EQ(input->isPausePressed(), c.pressed) << c.name;
        clearWindow();
        input->render(0.0f);
        expectDrawn(Look{c.name, 407, 2, 18, 200, 82, 18, c.grey, 128});
        // Nothing outside the square.
        expectBlank(c.name, 380, 2, 18);
        expectBlank(c.name, 407, 30, 18);
    }
}

TEST_F(PauseAreaDrawTest, NothingIsDrawnOverAScreenOrWithTheHudHidden) {
    Screen screen;
    struct Case {
        const char* name;
        bool screenOpen, hideGui;
    };
    const Case cases[] = {{"a screen open", true, false}, {"HUD hidden", false, true}};
    for (const Case& c : cases) {
        game->screen = c.screenOpen ? &screen : nullptr;
        game->options.hideGui = c.hideGui;
        clearWindow();
        input->render(0.0f);
        expectBlank(c.name, 407, 2, 18);
    }
    game->screen = nullptr;
    game->options.hideGui = false;
}

// ---- the touch pad ----

// 854 × 480 pixels at 3.25 pixels a millimetre: pad cells of 52 pixels
// (26 units, one per texel of a button's cell) from (4, 158) in units; the
// pause button 32.5 pixels square in the top right corner.
class TouchPadDrawTest : public ControlsDrawTest {
protected:
    static constexpr int X = 4, Y = 158, C = 26;
    static constexpr int NORMAL = 127, WHITE = 255, PRESSED = 192;

    void SetUp() override {
        ControlsDrawTest::SetUp();
        if (HasFatalFailure()) return;
        game->pixelsPerMillimeter = 3.25f;
        input = std::make_unique<TouchscreenInput>(game.get(), &game->options);
    }
    void TearDown() override {
        input.reset();
        ControlsDrawTest::TearDown();
    }
    static Look cell(const char* name, int column, int row, int u, int v, int grey) {
        return Look{name, X + column * C, Y + row * C, C, u, v, 26, grey, NORMAL};
    }
    // A finger on a pad cell for one tick.
    void hold(int column, int row) {
        Multitouch::feed(1, 1, (X + column * C + C / 2) * Scale, (Y + row * C + C / 2) * Scale, 0);
        Multitouch::commit();
        input->tick(nullptr);
        Multitouch::reset();
    }
    std::unique_ptr<TouchscreenInput> input;
};

TEST_F(TouchPadDrawTest, AtRestThePadShowsItsFiveButtonsAndThePause) {
    clearWindow();
    input->render(0.0f);
    for (const Look& look : {cell("forward", 1, 0, 0, 107, WHITE), cell("left", 0, 1, 26, 107, WHITE),
                             cell("jump", 1, 1, 104, 107, WHITE), cell("right", 2, 1, 78, 107, WHITE),
                             cell("back", 1, 2, 52, 107, WHITE)}) {
        expectDrawn(look);
    }
    // The diagonals show only while steering, the corners below never.
    expectBlank("forward-left", X, Y, C);
    expectBlank("forward-right", X + 2 * C, Y, C);
    expectBlank("below left", X, Y + 2 * C, C);
    // The pause button: 16.25 units from (408.75, 2), its middle from the
    // middle of the 18-texel icon.
    const unsigned middle = at(416, 10);
    EXPECT_NEAR(static_cast<int>(middle >> 24), 208 * NORMAL / 255, 3);
    EXPECT_NEAR(static_cast<int>((middle >> 16) & 255), 91 * NORMAL / 255, 3);
    expectBlank("left of the pause", 380, 2, 16);
}

TEST_F(TouchPadDrawTest, SteeringShowsTheDiagonalsAndTheHeldForward) {
    hold(1, 0);
    ASSERT_TRUE(input->isSteering());
    clearWindow();
    input->render(0.0f);
    for (const Look& look : {cell("forward", 1, 0, 0, 107, PRESSED), cell("forward-left", 0, 0, 0, 133, WHITE),
                             cell("forward-right", 2, 0, 26, 133, WHITE), cell("left", 0, 1, 26, 107, WHITE),
                             cell("right", 2, 1, 78, 107, WHITE), cell("back", 1, 2, 52, 107, WHITE)}) {
        expectDrawn(look);
    }
}

TEST_F(TouchPadDrawTest, HeldButtonsShowGreyAndTheirNeighboursDoNot) {
    struct Case {
        const char* name;
        int column, row;
        Look pressed, resting;
    };
    const Case cases[] = {
        {"left", 0, 1, cell("left", 0, 1, 26, 107, PRESSED), cell("right", 2, 1, 78, 107, WHITE)},
        {"back", 1, 2, cell("back", 1, 2, 52, 107, PRESSED), cell("forward", 1, 0, 0, 107, WHITE)},
        {"jump", 1, 1, cell("jump", 1, 1, 104, 107, PRESSED), cell("back", 1, 2, 52, 107, WHITE)},
    };
    for (const Case& c : cases) {
        releaseAll();
        hold(c.column, c.row);
        clearWindow();
        input->render(0.0f);
        expectDrawn(c.pressed);
        expectDrawn(c.resting);
        // The next tick without the finger lets go.
        releaseAll();
        input->tick(nullptr);
    }
}

TEST_F(TouchPadDrawTest, AtTheDesktopDensityThePadFitsTheWindowBesideTheHotbar) {
    struct Density {
        const char* name;
        float pixelsPerMillimeter;
    };
    // 10 and 12 pixels a millimetre would ask for cells of 160 and 192
    // pixels, a pad taller than this window; a display of 96 dots per
    // inch, for cells of 60 pixels, a pad just reaching the hotbar's band.
    for (const Density& density : {Density{"10 a millimetre", 10.0f}, Density{"96 dots per inch", 96.0f / 25.4f},
                                   Density{"the most the options offer", 12.0f}}) {
        SCOPED_TRACE(density.name);
        game->pixelsPerMillimeter = density.pixelsPerMillimeter;
        game->invPixelsPerMillimeter = 1.0f / density.pixelsPerMillimeter;
        game->options.useTouchscreen = true;
        game->gui.onConfigChanged(createConfig(game.get()));
        TouchscreenInput desktop(game.get(), &game->options);
        const RectangleArea& pad = desktop.getRectangleArea();
        const RectangleArea hotbar = game->gui.getRectangleArea(0);
        ASSERT_LT(pad.maxX, hotbar.minX);
        ASSERT_GE(pad.minY, 0.0f);
        clearWindow();
        desktop.render(0.0f);
        gl.keepScreenshot(std::string("touch-pad-desktop-density-") +
                          std::to_string(static_cast<int>(density.pixelsPerMillimeter * 100)) + ".png");
        // Each button whole in its place, the forward arrow's top row and the
        // back arrow's bottom row among them.
        struct Cell {
            const char* name;
            TouchscreenInput::Button button;
            int u, v;
        };
        for (const Cell& cell : {Cell{"forward", TouchscreenInput::FORWARD, 0, 107},
                                 Cell{"back", TouchscreenInput::BACK, 52, 107},
                                 Cell{"left", TouchscreenInput::LEFT, 26, 107},
                                 Cell{"right", TouchscreenInput::RIGHT, 78, 107}}) {
            const RectangleArea* area = desktop.getButtonArea(cell.button);
            // The GUI units that lie wholly inside the cell.
            const int x = static_cast<int>(std::ceil(area->minX / Scale));
            const int y = static_cast<int>(std::ceil(area->minY / Scale));
            const int size = static_cast<int>((area->maxX - static_cast<float>(x * Scale)) / Scale);
            ASSERT_GT(size, 10) << cell.name;
            expectDrawn(Look{cell.name, x, y, size, cell.u, cell.v, 26, WHITE, NORMAL});
        }
        // Nothing of the pad over the hotbar's band.
        const int bx0 = static_cast<int>(hotbar.minX) / Scale, by0 = static_cast<int>(hotbar.minY) / Scale;
        const int bx1 = static_cast<int>(hotbar.maxX) / Scale, by1 = GuiHeight;
        EXPECT_EQ(countPixels(bx0, by0, bx1, by1, 0x000000), (bx1 - bx0) * (by1 - by0) * Scale * Scale);
    }
    game->options.useTouchscreen = false;
}

TEST_F(TouchPadDrawTest, HiddenHudOrAScreenHideWhatTheyShould) {
    game->options.hideGui = true;
    clearWindow();
    input->render(0.0f);
    input->rebuild();
    expectBlank("pad with the HUD hidden", X, Y, 3 * C);
    expectBlank("pause with the HUD hidden", 409, 2, 16);
    game->options.hideGui = false;

    // Over a screen the pad stays and the pause button goes.
    Screen screen;
    game->screen = &screen;
    clearWindow();
    input->render(0.0f);
    expectDrawn(cell("jump", 1, 1, 104, 107, WHITE));
    expectBlank("pause over a screen", 409, 2, 16);
    game->screen = nullptr;
}

} // namespace

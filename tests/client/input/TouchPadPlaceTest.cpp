/*
 * Lays out the touch controls for a table of windows through a real game object, then checks the
 * placing arithmetic alone with fixed numbers. The first test sets options, density and window
 * size, hands the resulting configuration to the gui and then to the touch input, and compares the
 * areas with the window, the hotbar and the corner button. The second calls TouchPadPlace::of
 * directly with hotbar rectangles of its own, so a failure there points at the arithmetic and not
 * at the wiring. The gui scale is static, and the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/Config.h"
#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/input/RectangleArea.h"
#include "client/input/TouchPadPlace.h"
#include "client/input/TouchscreenInput.h"

// Where the touch controls stand in windows of many sizes and densities:
// always inside the window, off the hotbar and apart from the corner
// button, with the cells the density asks for wherever they fit.
namespace {

// The comparisons are strict: rectangles that only share an edge do not overlap, so a control may
// end exactly where the hotbar begins.
bool overlaps(const RectangleArea& a, const RectangleArea& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

std::string str(const RectangleArea& r) {
    return "(" + std::to_string(r.minX) + ", " + std::to_string(r.minY) + ")-(" + std::to_string(r.maxX) + ", " +
           std::to_string(r.maxY) + ")";
}

class TouchPadPlaceTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Both scales are static, so a value left by one test would still hold for the next one in
        // the process.
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
    }
};

TEST_F(TouchPadPlaceTest, EveryControlLiesInsideTheWindowAndOffTheHotbar) {
    struct Case {
        const char* name;
        int width, height;
        float density; // pixels a millimetre
        bool leftHanded;
        // False demands smaller cells; it does not merely allow them.
        bool asAsked;   // cells of 16 millimetres fit beside the hotbar
        bool aboveBar;  // the pad stands above the hotbar
    };
    const Case cases[] = {
        {"desktop window at the desktop density", 854, 480, 10, false, false, false},
        {"the same, left-handed", 854, 480, 10, true, false, false},
        {"larger desktop window", 1280, 800, 10, false, false, false},
        {"larger desktop window, left-handed", 1280, 800, 10, true, false, false},
        {"full-screen desktop", 1920, 1080, 10, false, true, false},
        {"tall narrow window", 480, 854, 10, false, false, true},
        {"tall narrow window, left-handed", 480, 854, 10, true, false, true},
        {"tall window of a dense screen", 720, 1280, 18, false, false, true},
        {"phone-sized density", 854, 480, 2, false, true, false},
        {"phone-sized density, left-handed", 854, 480, 2, true, true, false},
        {"dense screen", 1280, 800, 20, false, false, false},
        {"the smallest window", 240, 140, 10, false, false, false},
        {"a small window", 320, 240, 10, false, false, false},
        {"a small tall window", 240, 320, 10, false, false, true},
    };
    for (const Case& c : cases) {
        Cubeshire game;
        game.options.useTouchscreen = true;
        game.options.isLeftHanded = c.leftHanded;
        game.pixelsPerMillimeter = c.density;
        // The inverse is a field of its own and has to be kept in step with the density by hand.
        game.invPixelsPerMillimeter = 1.0f / c.density;
        game.setSize(c.width, c.height);
        // The configuration is made from the game, so the options, density and size have to be set
        // before this.
        game.gui.onConfigChanged(createConfig(&game));
        TouchscreenInput input(&game, &game.options);
        input.onConfigChanged(createConfig(&game));

        const RectangleArea window(0, 0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
        const RectangleArea hotbar = game.gui.getRectangleArea(0);
        const RectangleArea* pause = input.getPauseRectangleArea();
        const RectangleArea& pad = input.getRectangleArea();
        // The loop below dereferences pause, so a missing one has to end the test here.
        ASSERT_NE(pause, nullptr) << c.name;
        for (int b = 0; b < TouchscreenInput::BUTTON_COUNT; ++b) {
            const RectangleArea* area = input.getButtonArea(static_cast<TouchscreenInput::Button>(b));
            ASSERT_NE(area, nullptr) << c.name << ", button " << b;
            const std::string where = std::string(c.name) + ", button " + std::to_string(b) + " at " + str(*area);
            EXPECT_GE(area->minX, window.minX) << where;
            EXPECT_GE(area->minY, window.minY) << where;
            EXPECT_LE(area->maxX, window.maxX) << where;
            EXPECT_LE(area->maxY, window.maxY) << where;
            EXPECT_GE(area->maxX - area->minX, 12.0f) << where << ": too small to touch";
            EXPECT_FALSE(overlaps(*area, hotbar)) << where << " covers the hotbar " << str(hotbar);
            // A rectangle overlaps itself, so the corner button is left out by its address if the
            // loop comes to it.
            if (area != pause) {
                EXPECT_FALSE(overlaps(*area, *pause)) << where << " covers the corner button";
            }
        }
        // The pad is three cells wide, so its width stands for the cell size: 160-pixel cells at
        // density 10 make it 480 wide, 32-pixel cells at density 2 make it 96.
        const float cell = pad.maxX - pad.minX;
        if (c.asAsked) {
            EXPECT_FLOAT_EQ(cell, 3 * 16 * c.density) << c.name << ": cells of 16 millimetres";
            EXPECT_FLOAT_EQ(pad.maxY, c.height - 8.0f) << c.name;
        } else {
            EXPECT_LT(cell, 3 * 16 * c.density) << c.name;
        }
        // Comparing the two truths checks both ways: a pad not expected above the hotbar must
        // reach below the hotbar's top edge.
        EXPECT_EQ(pad.maxY <= hotbar.minY, c.aboveBar) << c.name << ": pad " << str(pad);
        // The margin is measured from the right edge when left-handed, otherwise from the left.
        EXPECT_FLOAT_EQ(c.leftHanded ? c.width - pad.maxX : pad.minX, 8.0f) << c.name << ": in its corner";
    }
}

TEST_F(TouchPadPlaceTest, ThePlaceKeepsTheAskedCellsWhereverTheyFit) {
    // The bar leaves 300 pixels on either side of a window 854 wide (854 - 554 = 300), so both
    // hands meet the same limit.
    const RectangleArea hotbar(0, 300, 420, 554, 480);
    struct Case {
        const char* name;
        float wanted;
        bool leftHanded;
        float left, top, cell;
    };
    // Each top is the window height less the 8-pixel margin and three cells: 64 gives 480 - 8 -
    // 192 = 280. Cells come out as whole pixels: 284 / 3 is 94.67, which goes down to 94, so the
    // pad is 282 high with its top at 190. Asking for nothing gives an empty pad at 472.
    const Case cases[] = {
        {"fits beside", 64, false, 8, 480 - 8 - 192, 64},
        {"fits beside, left-handed", 64, true, 854 - 8 - 192, 480 - 8 - 192, 64},
        // 300 - 8 - 8 = 284 across: cells of 94.
        {"narrowed by the hotbar", 160, false, 8, 480 - 8 - 282, 94},
        // 854 - 8 - 562 = 284 across on that side too.
        {"narrowed by the hotbar, left-handed", 160, true, 854 - 8 - 282, 480 - 8 - 282, 94},
        {"nothing asked", 0, false, 8, 472, 0},
    };
    for (const Case& c : cases) {
        const TouchPadPlace::Place place = TouchPadPlace::of(854, 480, c.wanted, c.leftHanded, hotbar, 40);
        EXPECT_FLOAT_EQ(place.cell, c.cell) << c.name;
        EXPECT_FLOAT_EQ(place.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(place.top, c.top) << c.name;
    }
    // Beside a hotbar that fills a tall window's width nothing fits: the
    // pad stands above it, below the corner button (bottom 40, 8 apart).
    const RectangleArea wide(0, 20, 804, 460, 854);
    // The width decides here: 464 / 3 is 154.67, which goes down to 154, while the height from 48
    // to 796 would allow 249. The pad runs from 334 to 796, 8 above the bar's top at 804.
    const TouchPadPlace::Place above = TouchPadPlace::of(480, 854, 160, false, wide, 40);
    EXPECT_FLOAT_EQ(above.cell, 154); // (480 - 16) / 3
    EXPECT_FLOAT_EQ(above.left, 8);
    EXPECT_FLOAT_EQ(above.top + 3 * above.cell, 796);
    // A window wider than tall keeps the pad in its corner however small.
    const RectangleArea wideLandscape(0, 20, 420, 834, 480);
    // Left of the bar only 20 - 8 - 8 = 4 pixels remain, so the cell goes down to 1 and the pad
    // runs from 469 to 472.
    const TouchPadPlace::Place corner = TouchPadPlace::of(854, 480, 160, false, wideLandscape, 40);
    EXPECT_FLOAT_EQ(corner.cell, 1);
    EXPECT_FLOAT_EQ(corner.top + 3 * corner.cell, 472);
}

} // namespace

/*
 * Drives a Slider through presses, ticks and releases on a recording game and checks the thumb
 * position, the current value and the stored option. A press takes its point in GUI units from the
 * arguments, while a tick reads the drag position from the shared Mouse state. Step sliders store
 * their value on release, progress sliders during the drag. A slider has to be placed before it is
 * pressed, and a drag goes on until mouseReleased.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/Slider.h"
#include "client/input/Mouse.h"
#include "client/support/GuiGameTest.h"

using Option = Options::Option;

namespace {

// Sliders at x 100, 100 units wide, on a 427 × 240 screen in an 854 × 480
// window: the pointer is fed in window pixels, two to a unit.
class SliderTest : public GuiGameTest<> {
protected:
    void SetUp() override {
        GuiGameTest::SetUp();
        screen.init(&game, 427, 240);
        game.screen = &screen;
        game.calls.clear();
    }
    // The screen is a member of the fixture, so the game lets go of it before the base teardown.
    // Mouse is global and would carry its position into the next test.
    void TearDown() override {
        game.screen = nullptr;
        Mouse::reset();
        GuiGameTest::TearDown();
    }

    void place(Slider& slider) {
        slider.x = 100;
        slider.y = 50;
        slider.width = 100;
        slider.height = 20;
    }
    // The pointer at a GUI x (the slider's row).
    static void pointAt(int guiX) { Mouse::feed(0, 0, guiX * 2, 120); }
    // Presses in the middle of the track, then moves the thumb with one tick. The slider is still
    // dragging on return, so the caller has to release it.
    void dragTo(Slider& slider, int guiX) {
        slider.mouseClicked(&game, 150, 55, 1);
        pointAt(guiX);
        slider.tick(&game);
    }
    // rfind with position 0 matches at the start of a record alone, so this counts prefixes, not
    // occurrences.
    int writes(const std::string& what) const {
        return static_cast<int>(std::count_if(game.calls.begin(), game.calls.end(),
                                              [&](const std::string& c) { return c.rfind(what, 0) == 0; }));
    }

    Screen screen;
};

TEST_F(SliderTest, StepSlidersSnapOnReleaseAndWriteOnce) {
    struct Case {
        const char* name;
        const Option* option;
        std::vector<int> values;
        int releaseAt;  // GUI x
        int value;
        // The step's index over the number of gaps: at x 140 the thumb is at 0.4 of three gaps,
        // 1.2, so it snaps to index 1, value 2, position 1/3.
        float position;
    } cases[] = {
        {"render distance at 40 %", &Option::RENDER_DISTANCE, {3, 2, 1, 0}, 140, 2, 1.0f / 3.0f},
        {"render distance at the right end", &Option::RENDER_DISTANCE, {3, 2, 1, 0}, 199, 0, 1.0f},
        {"difficulty left of the middle", &Option::DIFFICULTY, {0, 2}, 149, 0, 0.0f},
        {"difficulty right of the middle", &Option::DIFFICULTY, {0, 2}, 151, 2, 1.0f},
    };
    for (const Case& c : cases) {
        // Starts on a value that is in the list: 3 for render distance, 2 for difficulty. The last
        // case therefore ends where it began, which is why the write count below is an upper
        // bound.
        game.options.set(c.option, c.values.front() == 0 ? 2 : 3);
        Slider slider(&game, c.option, c.values);
        place(slider);
        game.calls.clear();
        dragTo(slider, c.releaseAt);
        slider.tick(&game);
        EXPECT_EQ(game.calls.size(), 0u) << c.name << ": nothing is written while dragging";
        // The release point (0, 0) lies off the slider: the drag still ends, and the value comes
        // from the dragged position.
        slider.mouseReleased(&game, 0, 0, 1);
        EXPECT_FALSE(slider.isDragging()) << c.name;
        EXPECT_EQ(slider.getCurrentValue(), c.value) << c.name;
        EXPECT_FLOAT_EQ(slider.getPosition(), c.position) << c.name;
        EXPECT_EQ(game.options.getIntValue(c.option), c.value) << c.name;
        EXPECT_LE(game.calls.size(), 1u) << c.name << ": written at most once, and only on a change";
    }
}

TEST_F(SliderTest, AStoredValueOutsideTheListStartsAtTheLeftAndIsKeptUntilARelease) {
    game.options.set(&Option::DIFFICULTY, 1);
    Slider slider(&game, &Option::DIFFICULTY, {0, 2});
    place(slider);
    EXPECT_FLOAT_EQ(slider.getPosition(), 0.0f);
    EXPECT_EQ(slider.getCurrentValue(), 1);
    slider.tick(&game);
    EXPECT_EQ(game.options.getIntValue(&Option::DIFFICULTY), 1);
    // x 120 is 0.2 of the track, nearest to the first step, so the release replaces the stored 1
    // with 0.
    dragTo(slider, 120);
    slider.mouseReleased(&game, 0, 0, 1);
    EXPECT_EQ(game.options.getIntValue(&Option::DIFFICULTY), 0);
}

TEST_F(SliderTest, TheThumbIsPinnedAtTheEndsWhileThePointerIsBeyondThem) {
    Slider slider(&game, &Option::SOUND, 0.0f, 1.0f);
    place(slider);
    struct Case {
        const char* name;
        int guiX;
        float position;
    } cases[] = {{"far left", 10, 0.0f}, {"at the left edge", 100, 0.0f}, {"a quarter", 125, 0.25f},
                 {"far right", 400, 1.0f}};
    // One press serves all the cases; each pass moves the pointer and ticks within the same drag.
    slider.mouseClicked(&game, 150, 55, 1);
    for (const Case& c : cases) {
        pointAt(c.guiX);
        slider.tick(&game);
        EXPECT_FLOAT_EQ(slider.getPosition(), c.position) << c.name;
        EXPECT_FLOAT_EQ(game.options.getProgressValue(&Option::SOUND), c.position) << c.name;
    }
}

TEST_F(SliderTest, AProgressSliderWritesOnlyWhenTheValueChanged) {
    Slider slider(&game, &Option::SENSITIVITY, 0.0f, 1.0f);
    place(slider);
    dragTo(slider, 130);
    // Two more ticks with the pointer at rest must not add to the single write of the drag to 0.3.
    slider.tick(&game);
    slider.tick(&game);
    EXPECT_EQ(writes("float"), 1);
    pointAt(160);
    slider.tick(&game);
    EXPECT_EQ(writes("float"), 2);
    EXPECT_NEAR(game.options.getProgressValue(&Option::SENSITIVITY), 0.6f, 1e-6);
    slider.mouseReleased(&game, 0, 0, 1);
    pointAt(190);
    slider.tick(&game);
    EXPECT_EQ(writes("float"), 2) << "released: the pointer no longer moves it";
}

TEST_F(SliderTest, APressOutsideDoesNotStartADragAndAStrayValueIsClamped) {
    Slider slider(&game, &Option::SOUND, 0.0f, 1.0f);
    place(slider);
    const float before = slider.getPosition();
    slider.mouseClicked(&game, 50, 55, 1);
    pointAt(150);
    slider.tick(&game);
    EXPECT_FALSE(slider.isDragging());
    EXPECT_FLOAT_EQ(slider.getPosition(), before);

    game.options.set(&Option::PIXELS_PER_MILLIMETER, 12.0f);
    // (12 - 3) / (6 - 3) is 3, which is clamped to 1 on construction, before any placing or tick.
    Slider wide(&game, &Option::PIXELS_PER_MILLIMETER, 3.0f, 6.0f);
    EXPECT_FLOAT_EQ(wide.getPosition(), 1.0f) << "a value beyond the range keeps the thumb on the track";
}

TEST_F(SliderTest, AStepListOfOneValueIsRefused) {
    game.options.set(&Option::DIFFICULTY, 2);
    // One value leaves no gap between steps to divide the track by, so neither drag nor release
    // may replace the stored 2 with the 0 listed here.
    Slider slider(&game, &Option::DIFFICULTY, {0});
    place(slider);
    dragTo(slider, 180);
    slider.mouseReleased(&game, 0, 0, 1);
    EXPECT_EQ(game.options.getIntValue(&Option::DIFFICULTY), 2);
    EXPECT_FALSE(slider.isDragging());
}

} // namespace

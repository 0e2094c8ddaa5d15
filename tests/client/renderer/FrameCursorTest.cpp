/*
 * Checks which point FrameCursor::at reports: the mouse, a touch pointer or NONE. The tests feed
 * raw events into the static Mouse and Multitouch devices and then ask for the point, scaled by
 * the given factor. As that state is shared by the whole process, it is cleared around each test
 * and again before each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "client/renderer/FrameCursor.h"

namespace {

class FrameCursorTest : public ::testing::Test {
protected:
    void SetUp() override { clearDevices(); }
    void TearDown() override { clearDevices(); }
    static void clearDevices() {
        Multitouch::reset();
        Multitouch::resetThisUpdate();
        for (MouseDevice& p : Multitouch::_pointers) p = MouseDevice();
        Multitouch::commit();
        Mouse::_instance = MouseDevice();
    }
};

// One touch of a frame: a pointer put down, or put down and let go.
struct Touch {
    int id, x, y;
    bool released;
};

// Lowest means the pointer id, not the order of the events: pointer 4 wins over 9 though 9 was let
// go first. Halves are cut off, so 61 * 0.5 = 30.5 gives 30.
TEST_F(FrameCursorTest, TheMouseOrTheFirstTouchHeldElseTheFirstLetGo) {
    struct Case {
        const char* name;
        bool touch;
        std::vector<Touch> touches;
        int wantX, wantY;
    };
    const int none = FrameCursor::NONE;
    const std::vector<Case> cases = {
        {"the mouse without touch input", false, {{2, 300, 200, false}}, 50, 30},
        {"no touch at all", true, {}, none, none},
        {"the lowest pointer held", true, {{5, 300, 200, false}, {2, 101, 51, false}}, 50, 25},
        {"held beats let go", true, {{1, 20, 40, true}, {7, 300, 200, false}}, 150, 100},
        {"the first let go", true, {{9, 20, 40, true}, {4, 61, 81, true}}, 30, 40},
    };
    for (const Case& c : cases) {
        clearDevices();
        // The mouse has a position in every case, so a touch case that wrongly fell back to it
        // would show 50, 30.
        Mouse::feed(0, 0, 100, 60);
        for (const Touch& t : c.touches) {
            Multitouch::feed(1, 1, t.x, t.y, t.id);
            if (t.released) Multitouch::feed(1, 0, t.x, t.y, t.id);
        }
        const FrameCursor::Point p = FrameCursor::at(c.touch, 0.5f);
        EXPECT_EQ(p.x, c.wantX) << c.name;
        EXPECT_EQ(p.y, c.wantY) << c.name;
    }
}

TEST_F(FrameCursorTest, ALetGoPointerCountsOnlyInItsUpdate) {
    Multitouch::feed(1, 1, 40, 60, 3);
    Multitouch::feed(1, 0, 40, 60, 3);
    // The tick's reset keeps this update's release; the next update does not.
    Multitouch::reset();
    EXPECT_EQ(FrameCursor::at(true, 1.0f).x, 40);
    Multitouch::resetThisUpdate();
    EXPECT_EQ(FrameCursor::at(true, 1.0f).x, FrameCursor::NONE);
}

} // namespace

/*
 * Drives MouseDevice with raw feeds and checks its per-frame movement sum, button states, event
 * queue and first-movement flag, then that the static Mouse passes calls on to its one device.
 * Button 0 in a feed means movement, and other numbers are buttons with state 1 for down. The
 * frame's movement, the event queue and the held buttons are cleared by different calls, and the
 * tests pin down which call clears what.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/input/Mouse.h"
#include "client/input/MouseDevice.h"

namespace {

struct Feed {
    int button, state, x, y, dx, dy;
};

TEST(MouseDeviceTest, MovementAccumulatesOverAFrame) {
    struct Row {
        const char* name;
        std::vector<Feed> feeds;
        short dx, dy;
    };
    // Movements add up: 3 + 2 gives 5 and 0 - 1 gives -1. With only a button event there is no
    // sum, so the change of position counts instead, from 0 to 30 and 0 to 40. Once there has been
    // a movement, a button event far away at (50, 50) changes nothing.
    const std::vector<Row> rows = {
        {"two moves add up", {{0, 0, 10, 10, 3, 0}, {0, 0, 12, 9, 2, -1}}, 5, -1},
        {"one move", {{0, 0, 4, 4, -7, 2}}, -7, 2},
        {"no movement uses position change", {{1, 1, 30, 40, 0, 0}}, 30, 40},
        {"buttons do not add", {{0, 0, 5, 5, 1, 1}, {2, 1, 50, 50, 0, 0}}, 1, 1},
    };
    for (const Row& r : rows) {
        MouseDevice device;
        for (const Feed& f : r.feeds) device.feed(f.button, f.state, f.x, f.y, f.dx, f.dy);
        EXPECT_EQ(device.getDX(), r.dx) << r.name;
        EXPECT_EQ(device.getDY(), r.dy) << r.name;
    }
}

TEST(MouseDeviceTest, Reset2StartsAFreshFrame) {
    MouseDevice device;
    device.feed(0, 0, 100, 50, 4, 4);
    device.reset2();
    // The marker differs from a movement of 0: it sends getDX to the change of position, which
    // must come to 0 right after the reset. The next feed then starts a new sum at 3, not at 4 +
    // 3.
    EXPECT_EQ(device.dx, MouseDevice::NO_MOVEMENT);
    EXPECT_EQ(device.getDX(), 0);
    EXPECT_EQ(device.getDY(), 0);
    device.feed(0, 0, 103, 48, 3, -2);
    EXPECT_EQ(device.getDX(), 3);
    EXPECT_EQ(device.getDY(), -2);
}

TEST(MouseDeviceTest, TouchFormDoesNotAccumulate) {
    MouseDevice device;
    // Without deltas the feed stores 0, not the no-movement marker. getDX therefore stays 0 even
    // though the position goes from 20 to 25, and lastX holds the position before the latest feed.
    device.feed(0, 0, 20, 20);
    EXPECT_EQ(device.dx, 0);
    device.feed(0, 0, 25, 22);
    EXPECT_EQ(device.dx, 0);
    EXPECT_EQ(device.getDX(), 0);
    EXPECT_EQ(device.lastX, 20);
    EXPECT_EQ(device.getX(), 25);
}

TEST(MouseDeviceTest, ButtonsAndQueue) {
    MouseDevice device;
    EXPECT_FALSE(device.next());
    EXPECT_EQ(device.index, -1);

    device.feed(1, 1, 5, 6, 0, 0);
    // Fed between the two others so that it is the second event in the queue. It counts as held
    // like them, yet its event does not answer as a button.
    device.feed(3, 1, 5, 6, 0, 0);
    device.feed(2, 1, 5, 6, 0, 0);
    struct Row {
        int button;
        bool down;
        int state;
    };
    // Numbers without a held button, including 4 and -1, must read as up with state 0.
    for (const Row& r : std::vector<Row>{{0, false, 0}, {1, true, 1}, {2, true, 1}, {3, true, 1}, {4, false, 0}, {-1, false, 0}}) {
        EXPECT_EQ(device.isButtonDown(r.button), r.down) << r.button;
        EXPECT_EQ(device.getButtonState(r.button), r.state) << r.button;
    }

    ASSERT_TRUE(device.next());
    EXPECT_EQ(device.getEventButton(), 1);
    EXPECT_TRUE(device.getEventButtonState());
    EXPECT_TRUE(device.getEvent().isButton());
    ASSERT_TRUE(device.next());
    EXPECT_FALSE(device.getEvent().isButton());  // button 3 is not a button event
    ASSERT_TRUE(device.next());
    // A failed next leaves the index on the last event, 2 of three, and does not step past the
    // end.
    EXPECT_FALSE(device.next());
    EXPECT_EQ(device.index, 2);
    device.rewind();
    EXPECT_EQ(device.index, -1);

    device.reset();
    EXPECT_TRUE(device.events.empty());
    EXPECT_EQ(device.index, -1);
    // Buttons 1 and 2 stay held when the queue is emptied, but button 3 is forgotten.
    EXPECT_TRUE(device.isButtonDown(1));
    EXPECT_TRUE(device.isButtonDown(2));
    EXPECT_FALSE(device.isButtonDown(3));
}

TEST(MouseDeviceTest, FirstMovementAfterLeftButton) {
    MouseDevice device;
    EXPECT_FALSE(device.wasFirstMovement());
    device.feed(1, 1, 0, 0, 0, 0);
    // The left press arms the flag with -1. The first movement after it answers true, the second
    // false, and only another left press could arm it again among the feeds shown here.
    EXPECT_EQ(device.firstMovement, -1);
    device.feed(0, 0, 1, 0, 1, 0);
    EXPECT_TRUE(device.wasFirstMovement());
    device.feed(0, 0, 2, 0, 1, 0);
    EXPECT_FALSE(device.wasFirstMovement());
    device.feed(2, 1, 2, 0, 0, 0);  // the right button does not rearm it
    device.feed(0, 0, 3, 0, 1, 0);
    EXPECT_FALSE(device.wasFirstMovement());
}

TEST(MouseDeviceTest, StaticMouseForwardsToItsDevice) {
    // The device is static, so it is replaced at the start and again at the end to keep held
    // buttons out of other tests.
    Mouse::_instance = MouseDevice();
    Mouse::feed(0, 0, 10, 20, 3, 4);
    Mouse::feed(1, 1, 10, 20);
    EXPECT_EQ(Mouse::getX(), 10);
    EXPECT_EQ(Mouse::getDX(), 3);
    EXPECT_TRUE(Mouse::isButtonDown(1));
    ASSERT_TRUE(Mouse::next());
    EXPECT_EQ(Mouse::getEvent().dx, 3);
    ASSERT_TRUE(Mouse::next());
    // Each event carries its own delta: 3 from the movement, and 0 from the press, which was fed
    // without one.
    EXPECT_EQ(Mouse::getEvent().dx, 0);
    EXPECT_EQ(Mouse::getEvent().pointerId, 0);
    Mouse::reset();
    EXPECT_TRUE(Mouse::isButtonDown(1));
    EXPECT_FALSE(Mouse::next());
    Mouse::_instance = MouseDevice();
}

}  // namespace

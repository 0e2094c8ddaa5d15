/*
 * Drives a horizontal list frame by frame through a subclass that records its callbacks.
 * handlePointer reads the pointer, starts, drags or ends a press and returns the position to draw;
 * tick measures the drag speed and carries a released strip onward. Tests therefore interleave the
 * two, since a frame without a tick changes the position but not the speed. A release ends in
 * either selectItem or selectCancel, and time comes from the test's own clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/gui/components/RolledSelectionListH.h"
#include "client/gui/support/ListPointer.h"

namespace {

// A horizontal list of `items` 120-unit items across a 427 × 240 screen
// with the touch band from y 26 to 208, writing down what the base tells it.
class ItemsH : public RolledSelectionListH {
public:
    explicit ItemsH(int items) : RolledSelectionListH(nullptr, 427, 240, 0, 427, 26, 208, 120), items(items) {}

    int getNumberOfItems() override { return items; }
    void selectStart(int item, int a, int b) override {
        starts.push_back(item);
        // Checked inside the callback, so any test that starts a press also checks that both
        // offsets are 0.
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
    }
    void selectCancel() override { ++cancels; }
    void selectItem(int item, bool) override { selected.push_back(item); }
    bool isSelectedItem(int) override { return false; }
    void touched() override { ++touches; }
    void renderItem(int, int, int, int, Tesselator&) override {}
    void renderBackground() override {}

    // The position at which item i is centred.
    float centred(int i) const { return firstCentredPosition() + 120.0f * static_cast<float>(i); }
    // The three positions are set together, so the next frame or tick finds no movement left over
    // from the old place.
    void placeAt(float position) { scrollPos = tickBasePos = prevTickBasePos = position; }

    int items;
    std::vector<int> starts;
    std::vector<int> selected;
    int cancels = 0;
    int touches = 0;
};

class RolledSelectionListHTest : public ::testing::Test {
protected:
    // The first frame runs with the pointer up, so that a later down counts as a new press. The
    // position is set after it, so that this frame cannot disturb it.
    void show(ItemsH& list, float position) {
        list.setClock(pointer.clock());
        list.handlePointer(213, 120, 0.0f);
        list.placeAt(position);
    }
    // y 120 lies within the touch band, so the x alone decides what is hit.
    float frame(ItemsH& list, int x, float partialTick = 0.0f) { return list.handlePointer(x, 120, partialTick); }
    ListPointer pointer;
};

TEST_F(RolledSelectionListHTest, ItemZeroStartsCentredAndHitAreasLieFourUnitsRightOfTheDrawnItems) {
    ItemsH list(5);
    // Item 0's centre, 60, less the screen's middle, 213.5. The item is drawn from x 153.5.
    EXPECT_FLOAT_EQ(list.scrollPos, -153.5f);
    struct Case {
        const char* name;
        int x, y;
        int item;
    } cases[] = {
        {"left of item 0's hit area", 156, 120, -1},
        {"item 0 from 4 units inside its left edge", 157, 120, 0},
        {"the screen's middle", 213, 120, 0},
        {"4 units into item 1 still hits item 0", 276, 120, 0},
        {"item 1", 277, 120, 1},
        {"above the band", 213, 25, -1},
        {"on the band's top edge", 213, 26, 0},
        {"below the band", 213, 209, -1},
    };
    // The hit position is x - 153 - 4: 156 gives -1, 157 gives 0, 276 gives 119 and 277 gives 120,
    // the start of item 1.
    for (const Case& c : cases) EXPECT_EQ(list.getItemAtPosition(c.x, c.y), c.item) << c.name;
    // Five items cover 0 to 599. The -1 needs catching by itself, because integer division would
    // turn -1 / 120 into 0 and hit the first item.
    EXPECT_EQ(list.getItemAtXPositionRaw(-1), -1);
    EXPECT_EQ(list.getItemAtXPositionRaw(599), 4);
    EXPECT_EQ(list.getItemAtXPositionRaw(600), -1);
}

TEST_F(RolledSelectionListHTest, ATapNeedsAQuickSlowShortReleaseOnTheItemItBeganOn) {
    // A tap has to meet four conditions: under 300 ms, under ten units from the press, at most ten
    // units in the last tick, and the same item under the pointer. The failing cases break one
    // each.
    struct Case {
        const char* name;
        int centredItem;
        int pressX;
        std::vector<int> tickXs;  // where the pointer is at each tick
        int releaseX;
        int heldMs;
        bool selects;
    } cases[] = {
        {"a tap", 2, 213, {213}, 213, 100, true},
        {"299 ms", 2, 213, {213}, 213, 299, true},
        {"300 ms", 2, 213, {213}, 213, 300, false},
        {"nine units of travel", 2, 213, {222}, 222, 100, true},
        {"ten units of travel", 2, 213, {223}, 223, 100, false},
        {"ten units a tick is still slow", 2, 213, {203, 213}, 213, 100, true},
        {"eleven units a tick, released back in place", 2, 213, {224}, 211, 100, false},
        // At the last item the cap holds the strip, so the pointer leaves it.
        {"released on the neighbour", 4, 160, {160}, 153, 100, false},
    };
    for (const Case& c : cases) {
        ItemsH list(5);
        // Item 4's hit area then starts at x 157, so going from 160 to 153 changes the item with
        // only 7 units of travel.
        show(list, list.centred(c.centredItem));
        pointer.down();
        frame(list, c.pressX);
        // Ticking once at the press point gives the next tick a base to measure the pointer's
        // speed from.
        list.tick();
        for (int x : c.tickXs) {
            frame(list, x);
            list.tick();
        }
        // Moves to the release point with the button still down and no tick, so the speed stays
        // that of the last tick. This is how a release at 211 can be near the press and yet too
        // fast.
        frame(list, c.releaseX);
        pointer.now += c.heldMs;
        pointer.up();
        // The release takes effect in this frame, not when the pointer goes up.
        frame(list, c.releaseX);
        // One start for the whole press, however many frames it lasts.
        EXPECT_EQ(list.starts, std::vector<int>{c.centredItem}) << c.name;
        if (c.selects) {
            EXPECT_EQ(list.selected, std::vector<int>{c.centredItem}) << c.name;
            EXPECT_EQ(list.cancels, 0) << c.name;
        } else {
            EXPECT_TRUE(list.selected.empty()) << c.name;
            EXPECT_EQ(list.cancels, 1) << c.name;
        }
    }
}

TEST_F(RolledSelectionListHTest, ReleaseSpeedsAreCappedAtTwentyAndSlowOnesStop) {
    struct Case {
        const char* name;
        int move;
        // One tick's movement, limited to 20 either way. Below 3 it becomes 0, so a move of 2
        // stops the strip and a move of 3 keeps it going.
        float velocity;
        bool tap;
    } cases[] = {
        {"fling left", -25, -20.0f, false}, {"fling right", 25, 20.0f, false}, {"exactly twenty", 20, 20.0f, false},
        {"medium", -15, -15.0f, false},     {"just moving", 3, 3.0f, true},    {"a stop", 2, 0.0f, true},
    };
    for (const Case& c : cases) {
        ItemsH list(9);
        // The middle of nine items leaves 480 units on either side, so the end caps cannot affect
        // the speed.
        show(list, list.centred(4));
        pointer.down();
        frame(list, 213);
        list.tick();
        frame(list, 213 + c.move);
        list.tick();
        pointer.up();
        frame(list, 213 + c.move);
        EXPECT_FLOAT_EQ(list.velocity, c.velocity) << c.name;
        EXPECT_EQ(list.cancels, c.tap ? 0 : 1) << c.name;
        EXPECT_EQ(list.selected.size(), c.tap ? 1u : 0u) << c.name;
    }
}

TEST_F(RolledSelectionListHTest, WithoutFrictionAFlingRunsToTheEndWhereTheCapStopsIt) {
    ItemsH list(5);
    show(list, list.centred(2));
    list.velocity = 20;
    // No drag is in progress, as after a release, so tick carries the strip by its velocity.
    list.dragState = -1;
    float previous = list.scrollPos;
    for (int tick = 0; tick < 4; ++tick) {
        list.tick();
        const float now = frame(list, 213);
        // A positive velocity moves the items right, which lowers the scroll position.
        EXPECT_FLOAT_EQ(previous - now, 20) << tick;
        previous = now;
    }
    // Item 2 starts 240 units from item 0. Four ticks have covered 80, the other 160 take eight,
    // and the rest show that the strip stays put.
    for (int tick = 0; tick < 20; ++tick) {
        list.tick();
        frame(list, 213);
    }
    EXPECT_FLOAT_EQ(list.scrollPos, list.centred(0));
    EXPECT_FLOAT_EQ(list.velocity, 0) << "the cap clears the velocity";
}

TEST_F(RolledSelectionListHTest, ASingleItemStaysCentredAndAnEmptyListReadsZero) {
    ItemsH one(1);
    show(one, one.centred(0));
    pointer.down();
    frame(one, 213);
    // With one item the lowest and highest positions are the same, so even a drag of 113 units
    // moves nothing.
    EXPECT_FLOAT_EQ(frame(one, 100), -153.5f);
    pointer.up();

    ItemsH none(0);
    show(none, 40);
    // The highest position is that of item -1, -153.5 - 120 = -273.5. This is the returned
    // position; the stored one reads 0.
    EXPECT_FLOAT_EQ(frame(none, 213), -273.5f) << "max lies below min: the position goes to max";
    EXPECT_FLOAT_EQ(none.scrollPos, 0);
    EXPECT_EQ(none.getItemAtPosition(213, 120), -1);
}

TEST_F(RolledSelectionListHTest, PressingOutsideTheBandIsTouchedAndTrackedButMovesNothing) {
    ItemsH list(5);
    show(list, list.centred(2));
    pointer.down();
    // y 10 is above the band and 215 below it. Both frames report a touch and update the last x,
    // but neither starts a press.
    list.handlePointer(200, 10, 0.0f);
    list.handlePointer(150, 215, 0.0f);
    EXPECT_EQ(list.touches, 2);
    EXPECT_FLOAT_EQ(list.lastX, 150);
    EXPECT_EQ(list.dragState, -1);
    EXPECT_TRUE(list.starts.empty());
    EXPECT_FLOAT_EQ(list.scrollPos, list.centred(2));
    // Coming into the band starts a press there, with no jump.
    list.handlePointer(150, 120, 0.0f);
    EXPECT_EQ(list.starts.size(), 1u);
    // The drag is measured from 150, the x tracked outside the band, so moving to 140 scrolls by
    // 10.
    EXPECT_FLOAT_EQ(list.handlePointer(140, 120, 0.0f), list.centred(2) + 10);
}

TEST_F(RolledSelectionListHTest, AButtonAlreadyDownWhenTheListAppearsDragsWithoutAPress) {
    ItemsH list(5);
    // Skips show on purpose: the list must not see a frame with the pointer up before the button
    // goes down.
    list.placeAt(list.centred(2));
    pointer.down();
    // This frame only sets the x to drag from, so the next one scrolls by 213 - 200 = 13.
    frame(list, 213);
    frame(list, 200);
    EXPECT_TRUE(list.starts.empty());
    EXPECT_FLOAT_EQ(list.scrollPos, list.centred(2) + 13);
}

} // namespace

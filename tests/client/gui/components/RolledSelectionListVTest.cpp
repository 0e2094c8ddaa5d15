/*
 * Drives a vertical list through handlePointer() and tick() by hand and checks which rows it
 * starts, selects or cancels and where the rows are drawn. RowsV replaces a real list: its
 * overrides log the base's calls, and the tests read that log beside the base's own scroll fields.
 * The button belongs to the fixture's ListPointer and changes between frames, so a list meets a
 * press or release at its next frame. Tests that need a real press first show the list once with
 * the button up, because a button already down on the first frame counts as a running drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/components/RolledSelectionListV.h"
#include "client/gui/support/ListPointer.h"

namespace {

// A vertical list of `rows` rows in the touch LAN list's geometry (area from
// y 24 to the bottom of a 427 × 240 screen, 34-unit pitch) that writes down
// what the base tells it.
class RowsV : public RolledSelectionListV {
public:
    explicit RowsV(int rows, int x0 = 0, int x1 = 427)
        : RolledSelectionListV(nullptr, 427, 240, x0, x1, 24, 240, 34), rows(rows) {}

    int getNumberOfItems() override { return rows; }
    void selectStart(int item) override { starts.push_back(item); }
    void selectCancel() override { ++cancels; }
    void selectItem(int item, bool flag) override {
        selected.push_back(item);
        // Fails the running test if a selection arrives with the flag set; the second tap of a
        // double tap must come with false too.
        EXPECT_FALSE(flag);
    }
    bool isSelectedItem(int) override { return false; }
    void touched() override { ++touches; }
    void renderItem(int, int, int, int, Tesselator&) override {}
    void renderBackground() override {}

    // Sets the position and both tick samples together, so the jump leaves no difference between
    // them that could pass for movement.
    void placeAt(float position) { scrollPos = tickBasePos = prevTickBasePos = position; }
    // The first frame a screen shows the list, with the button up.
    void shown() { handlePointer(213, 0, 0.0f); }

    int rows;
    std::vector<int> starts;
    std::vector<int> selected;
    int cancels = 0;
    int touches = 0;
};

class RolledSelectionListVTest : public ::testing::Test {
protected:
    // One frame with the pointer at (x, y); the position the rows are drawn at.
    float frame(RowsV& list, int x, int y) { return list.handlePointer(x, y, 0.0f); }
    // A tick, followed by the frame that shows it.
    float tickAndFrame(RowsV& list, int y) {
        list.tick();
        return frame(list, 213, y);
    }
    ListPointer pointer;
};

// The row is (y − 24 − 4 − header + scroll) / 34, with the scroll cut to a whole number. y 61
// gives 33 / 34 = row 0 and y 62 gives 34 / 34 = row 1. At y 28 a scroll of 33.9 counts as 33 and
// stays on row 0, where rounding up to 34 would give row 1. With a 10-unit header y 30 comes to
// −8, which is no row.
TEST_F(RolledSelectionListVTest, HitTestCountsFromFourUnitsBelowTheAreaTopAndFollowsTheScroll) {
    struct Case {
        const char* name;
        float position;
        int header;
        int x, y;
        int item;
    } cases[] = {
        {"first row's first unit", 0, 0, 213, 28, 0},
        {"just above it", 0, 0, 213, 27, -1},
        {"last unit of row 0 (the gap belongs to it)", 0, 0, 213, 61, 0},
        {"row 1", 0, 0, 213, 62, 1},
        {"scrolled by 40", 40, 0, 213, 28, 1},
        {"fractions of the scroll are dropped", 33.9f, 0, 213, 28, 0},
        {"left of the area", 0, 0, 39, 100, -1},
        {"right of the area", 0, 0, 381, 100, -1},
        {"on the area's edge", 0, 0, 380, 100, 2},
        {"below the last row", 0, 0, 213, 28 + 5 * 34, -1},
        {"inside the header", 0, 10, 213, 30, -1},
        {"below the header", 0, 10, 213, 38, 0},
    };
    for (const Case& c : cases) {
        RowsV list(5, 40, 380);
        list.setRenderHeader(c.header != 0, c.header);
        list.scrollPos = c.position;
        EXPECT_EQ(list.getItemAtPosition(c.x, c.y), c.item) << c.name;
    }
}

// The raw y counts from the top of row 0, without area offset or scroll: 101 / 34 = 2, but 102 /
// 34 = 3 is past the last of three rows. A negative y needs its own refusal, because integer
// division cuts −1 / 34 to 0 and would name the first row.
TEST_F(RolledSelectionListVTest, RawRowLookupRefusesNegativeAndPastTheEnd) {
    RowsV list(3);
    EXPECT_EQ(list.getItemAtYPositionRaw(-1), -1);
    EXPECT_EQ(list.getItemAtYPositionRaw(0), 0);
    EXPECT_EQ(list.getItemAtYPositionRaw(101), 2);
    EXPECT_EQ(list.getItemAtYPositionRaw(102), -1);
}

TEST_F(RolledSelectionListVTest, TheFirstTenUnitsAfterAPressMoveNothingThenWholeDeltasApply) {
    RowsV list(20);
    // Without this frame the list would still be in its starting state and take the press below
    // for a button already held, which has no dead zone.
    list.shown();
    list.placeAt(100);
    pointer.down();
    // The press frame only sets the reference y. The deltas after it are 5, 4, 3, 2 and −10: the
    // first two use up 9 units, and the 3 exceeds the 1 left, so the rows move by 3 and not by 2.
    frame(list, 213, 100);
    EXPECT_FLOAT_EQ(frame(list, 213, 105), 100) << "5 of the 10 absorbed";
    EXPECT_FLOAT_EQ(frame(list, 213, 109), 100) << "9 of the 10 absorbed";
    EXPECT_FLOAT_EQ(frame(list, 213, 112), 97) << "a delta beyond what is left moves by all of it";
    EXPECT_FLOAT_EQ(frame(list, 213, 114), 95) << "then every delta counts";
    EXPECT_FLOAT_EQ(frame(list, 213, 104), 105);
}

// Both the row and the distance must hold. y 72 is (72 − 28) / 34 = row 1, and so are 81 and 62,
// so the ten-unit case fails by distance alone. 59 to 64 is only five units but goes from row 0 to
// row 1. y 26 is inside the area but above row 0, so that press has no row.
TEST_F(RolledSelectionListVTest, ATapSelectsItsRowWithinNineUnitsOnTheSameRowHoweverLongItLasts) {
    struct Case {
        const char* name;
        int pressX, pressY, releaseX, releaseY;
        int heldMs;
        int selected;  // -1: nothing
    } cases[] = {
        {"a quick tap", 200, 72, 200, 72, 50, 1},
        {"a five-second hold", 200, 72, 200, 72, 5000, 1},
        {"nine units of travel", 200, 72, 200, 81, 100, 1},
        {"ten units of travel", 200, 72, 200, 62, 100, -1},
        {"released on the next row", 200, 59, 200, 64, 100, -1},
        {"released left of the area", 200, 72, 39, 72, 100, -1},
        {"released right of the area", 200, 72, 381, 72, 100, -1},
        {"pressed between the area top and the first row", 200, 26, 200, 28, 100, -1},
    };
    for (const Case& c : cases) {
        RowsV list(20, 40, 380);
        list.shown();
        list.setClock(pointer.clock());
        pointer.down();
        frame(list, c.pressX, c.pressY);
        pointer.now += c.heldMs;
        frame(list, c.releaseX, c.releaseY);
        pointer.up();
        frame(list, c.releaseX, c.releaseY);
        if (c.selected < 0) EXPECT_TRUE(list.selected.empty()) << c.name;
        else EXPECT_EQ(list.selected, std::vector<int>{c.selected}) << c.name;
    }
}

TEST_F(RolledSelectionListVTest, EachTapOfADoubleTapSelectsItsRow) {
    RowsV list(20);
    list.shown();
    for (int y : {72, 72, 130}) {
        pointer.down();
        frame(list, 213, y);
        pointer.up();
        frame(list, 213, y);
    }
    EXPECT_EQ(list.selected, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(list.starts, (std::vector<int>{1, 1, 3}));
}

TEST_F(RolledSelectionListVTest, APressStartsOnItsRowAndTravelBeyondNineUnitsCancelsIt) {
    RowsV list(20);
    list.shown();
    pointer.down();
    frame(list, 213, 72);
    EXPECT_EQ(list.starts, std::vector<int>{1});
    EXPECT_EQ(list.selectionStart, 1);
    frame(list, 213, 81);
    EXPECT_EQ(list.cancels, 0);
    // (82 − 28) / 34 is still row 1, so the cancel comes from the tenth unit of travel and not
    // from leaving the row.
    frame(list, 213, 82);
    EXPECT_EQ(list.cancels, 1);
    EXPECT_EQ(list.selectionStart, -1);
    // Back on the row, the press stays cancelled.
    frame(list, 213, 72);
    pointer.up();
    frame(list, 213, 72);
    EXPECT_TRUE(list.selected.empty());
}

TEST_F(RolledSelectionListVTest, ReleaseSpeedIsCappedAtTenAndSlowReleasesStop) {
    struct Case {
        const char* name;
        int lastMove;  // pointer travel in the last tick before release
        float velocity;
    } cases[] = {
        {"fast downwards", 15, 10.0f}, {"fast upwards", -15, -10.0f}, {"exactly ten", 10, 10.0f},
        {"just over the stop", 3, 3.0f}, {"at the stop", 2, 0.0f},      {"upwards at the stop", -2, 0.0f},
    };
    for (const Case& c : cases) {
        RowsV list(20);
        list.shown();
        list.placeAt(200);
        pointer.down();
        frame(list, 213, 100);
        frame(list, 213, 140);  // past the dead zone
        // Closes the tick that holds the 40-unit move, so the next one measures lastMove alone.
        list.tick();
        frame(list, 213, 140 + c.lastMove);
        list.tick();
        EXPECT_FLOAT_EQ(list.measuredSpeed, static_cast<float>(c.lastMove)) << c.name;
        pointer.up();
        frame(list, 213, 140 + c.lastMove);
        // Speed is positive when the pointer moves down, which lowers scrollPos. The release
        // limits 15 to 10, keeps 3 and turns 2 in either direction into 0.
        EXPECT_FLOAT_EQ(list.velocity, c.velocity) << c.name;
    }
}

TEST_F(RolledSelectionListVTest, AfterAFlickTheRowsMoveAtTheReleaseSpeedUntilTheCapHoldsThem) {
    RowsV list(20);
    list.shown();
    list.placeAt(100);
    pointer.down();
    frame(list, 213, 100);
    frame(list, 213, 100);
    list.tick();
    frame(list, 213, 104);  // inside the dead zone: the rows stay
    frame(list, 213, 115);  // 11 > the 6 left of it: moves by 11
    list.tick();
    pointer.up();
    EXPECT_FLOAT_EQ(frame(list, 213, 115), 89);
    // The last tick saw the rows go from 100 to 89, a speed of 11, which the release cuts to 10.
    EXPECT_FLOAT_EQ(list.velocity, 10.0f);
    // No friction: the same step every tick, interpolated between ticks.
    list.tick();
    // The tick moved the rows to 89 − 10 = 79, and half a tick further on they are drawn at 79 − 5
    // = 74. The next frame shows 79 again, so the in-between position is not kept.
    EXPECT_FLOAT_EQ(list.handlePointer(213, 115, 0.5f), 74);
    EXPECT_FLOAT_EQ(frame(list, 213, 115), 79);
    for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(tickAndFrame(list, 115), 79 - 10 * k) << k;
    // The loop above ends at 9; the next step would give −1 and is held at 0.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(tickAndFrame(list, 115), 0) << "held at the top end";
    EXPECT_FLOAT_EQ(list.velocity, 10.0f) << "the cap leaves the velocity";
}

TEST_F(RolledSelectionListVTest, RowsThatAllFitAreCentredAndCannotBeDragged) {
    RowsV list(3);  // 102 units of rows in 212
    list.shown();
    pointer.down();
    // (102 − 212) / 2 = −55, where 212 is the 216-unit area less the four units above the first
    // row.
    EXPECT_FLOAT_EQ(frame(list, 213, 100), -55);
    frame(list, 213, 150);
    EXPECT_FLOAT_EQ(frame(list, 213, 200), -55);
    pointer.up();
    EXPECT_FLOAT_EQ(frame(list, 213, 200), -55);
}

TEST_F(RolledSelectionListVTest, AnEmptyListReadsPositionZeroAfterEachFrame) {
    RowsV list(0);
    list.shown();
    frame(list, 213, 100);
    // The centring sum would give (0 − 212) / 2 = −106 here, so a list without rows is a case of
    // its own.
    EXPECT_FLOAT_EQ(list.scrollPos, 0);
    pointer.down();
    frame(list, 213, 100);
    frame(list, 213, 180);
    EXPECT_FLOAT_EQ(list.scrollPos, 0);
    EXPECT_EQ(list.getItemAtPosition(213, 30), -1);
}

TEST_F(RolledSelectionListVTest, APressAboveTheAreaIsTouchedButStartsNothingAndADragLeavingItResumesWithoutAJump) {
    RowsV list(20);
    list.shown();
    list.placeAt(200);
    pointer.down();
    frame(list, 213, 10);
    // touched() comes once for each frame with the button down, inside the area or not: one here
    // and four in the second press make the five at the end.
    EXPECT_EQ(list.touches, 1);
    EXPECT_TRUE(list.starts.empty());
    EXPECT_EQ(list.dragState, -1);
    EXPECT_FLOAT_EQ(list.lastY, 10);
    pointer.up();
    frame(list, 213, 10);

    pointer.down();
    frame(list, 213, 100);
    EXPECT_FLOAT_EQ(frame(list, 213, 120), 180);
    // lastY goes on to 10 while the rows stay at 180, so coming back to y 30 is a delta of 20. Had
    // it stayed at 120, the return would count as 90 units the other way.
    EXPECT_FLOAT_EQ(frame(list, 213, 10), 180) << "outside the area the rows stay";
    EXPECT_FLOAT_EQ(frame(list, 213, 30), 160) << "back inside, only the travel from y 10 counts";
    EXPECT_EQ(list.touches, 5);
}

TEST_F(RolledSelectionListVTest, AButtonAlreadyDownWhenTheListAppearsDragsWithoutAPress) {
    RowsV list(20);
    list.placeAt(200);
    // The state before any frame is −2. A button seen down from there leads straight to 0,
    // dragging, so selectStart() is not called.
    EXPECT_EQ(list.dragState, -2);
    pointer.down();
    frame(list, 213, 100);
    EXPECT_TRUE(list.starts.empty());
    EXPECT_EQ(list.dragState, 0);
    EXPECT_FLOAT_EQ(frame(list, 213, 105), 195) << "no dead zone without a press";
    pointer.up();
    frame(list, 213, 105);
    EXPECT_EQ(list.dragState, -1);
}

} // namespace

/*
 * Checks a scrolled list's hit test, its rule for what counts as a click, and how its rows coast
 * after a drag. Frames, through handlePointer(), read the button and pointer and return the drawn
 * position; ticks damp the velocity and move scrollPos. The tests interleave the two by hand,
 * since much of the behaviour depends on which comes first after a press or release. Held times
 * come from the ListPointer's clock, which moves only when a test adds to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/gui/components/ScrolledSelectionList.h"
#include "client/gui/support/ListPointer.h"

namespace {

// A scrolled list of `rows` rows in the desktop LAN list's geometry (area
// from y 24 to 210 of a 427 × 240 screen, 28-unit pitch) that writes down
// what it selects.
class RowsS : public ScrolledSelectionList {
public:
    explicit RowsS(int rows) : ScrolledSelectionList(nullptr, 427, 240, 24, 210, 28), rows(rows) {}

    int getNumberOfItems() override { return rows; }
    void selectItem(int item, bool flag) override {
        selected.push_back(item);
        EXPECT_FALSE(flag);
    }
    bool isSelectedItem(int) override { return false; }
    void renderItem(int, int, int, int, Tesselator&) override {}
    void renderBackground() override {}

    int rows;
    std::vector<int> selected;
};

class ScrolledSelectionListTest : public ::testing::Test {
protected:
    // A list the screen has shown once, with the button up, at `position`.
    void show(RowsS& list, float position) {
        list.setClock(pointer.clock());
        list.handlePointer(213, 0, 0.0f);
        // Set after the frame, because a frame caps or centres the position; a value out of range
        // stands only until the next one.
        list.scrollPos = position;
    }
    float frame(RowsS& list, int y, float partialTick = 0.0f) { return list.handlePointer(213, y, partialTick); }
    // A press at pressY held for `frames` frames and `ms`, then released at
    // releaseY without moving in between.
    void click(RowsS& list, int pressY, int releaseY, int frames, int ms) {
        pointer.down();
        for (int i = 0; i < frames; ++i) frame(list, pressY);
        pointer.now += ms;
        // The release and the new y reach the list in the same frame, so the rows have not been
        // dragged by the difference.
        pointer.up();
        frame(list, releaseY);
    }
    ListPointer pointer;
};

// The band reaches 110 units to either side of 427 / 2 = 213 with both edges included, so 103 and
// 323 hit while 102 and 324 miss. Rows start at y 28, and a position of 60 puts 60 / 28 = row 2
// there.
TEST_F(ScrolledSelectionListTest, HitTestCoversTheMiddle220UnitsFromFourUnitsBelowTheAreaTop) {
    struct Case {
        const char* name;
        float position;
        int x, y;
        int item;
    } cases[] = {
        {"first row", 0, 213, 28, 0},   {"above it", 0, 213, 27, -1},     {"row 2", 0, 213, 28 + 56, 2},
        {"scrolled", 60, 213, 28, 2},   {"left edge", 0, 103, 40, 0},     {"left of it", 0, 102, 40, -1},
        {"right edge", 0, 323, 40, 0},  {"right of it", 0, 324, 40, -1},  {"past the last row", 0, 213, 28 + 140, -1},
    };
    for (const Case& c : cases) {
        RowsS list(5);
        list.scrollPos = c.position;
        EXPECT_EQ(list.getItemAtPosition(c.x, c.y), c.item) << c.name;
    }
}

// Both limits exclude their own value: 299 ms selects and 300 does not, 27 units select and the 28
// of a full pitch do not. The row is read at the release, so 61 to 88 starts on (61 − 28) / 28 =
// row 1 and selects (88 − 28) / 28 = row 2.
TEST_F(ScrolledSelectionListTest, AQuickClickWithLessThanARowOfTravelSelectsTheRowUnderTheRelease) {
    struct Case {
        const char* name;
        int pressY, releaseY, ms;
        int selected;  // -1: nothing
    } cases[] = {
        {"a quick click", 61, 61, 100, 1},
        {"299 ms", 61, 61, 299, 1},
        {"300 ms", 61, 61, 300, -1},
        {"27 units of travel: the row under the release", 61, 88, 100, 2},
        {"a row pitch of travel", 61, 89, 100, -1},
        {"released above the area", 61, 20, 100, -1},
    };
    for (const Case& c : cases) {
        RowsS list(20);
        show(list, 0);
        click(list, c.pressY, c.releaseY, 2, c.ms);
        if (c.selected < 0) EXPECT_TRUE(list.selected.empty()) << c.name;
        else EXPECT_EQ(list.selected, std::vector<int>{c.selected}) << c.name;
    }
}

TEST_F(ScrolledSelectionListTest, APressLastingOneFrameIsJudgedByItsOwnTimeAndPlace) {
    RowsS list(20);
    show(list, 0);
    click(list, 150, 150, 3, 2000);  // a long press elsewhere, long ago
    ASSERT_TRUE(list.selected.empty());
    pointer.now += 5000;
    // This press is seen down in a single frame. If its time and y were recorded any later than
    // that frame, the release would be compared with y 150 and a time over five seconds back, and
    // select nothing.
    click(list, 61, 61, 1, 0);
    EXPECT_EQ(list.selected, std::vector<int>{1});
    EXPECT_EQ(list.pressY, 61);
}

TEST_F(ScrolledSelectionListTest, BothClicksOfADoubleClickSelectTheirOwnRows) {
    struct Case {
        const char* name;
        int secondY;
        int secondFrames;  // frames the second press lasts
        std::vector<int> selected;
    } cases[] = {
        {"on the same row", 61, 2, {1, 1}},
        {"on another row", 120, 2, {1, 3}},
        {"the second press lasting one frame", 120, 1, {1, 3}},
    };
    for (const Case& c : cases) {
        RowsS list(20);
        show(list, 0);
        click(list, 61, 61, 2, 80);
        pointer.now += 60;
        // y 120 is (120 − 28) / 28 = row 3, so a second click credited to the first one's row
        // would show up as 1.
        click(list, c.secondY, c.secondY, c.secondFrames, 0);
        EXPECT_EQ(list.selected, c.selected) << c.name;
    }
}

TEST_F(ScrolledSelectionListTest, ClicksAboveOrBelowCentredRowsSelectNothing) {
    struct Case {
        const char* name;
        int y;
        int selected;
    } cases[] = {
        // Three rows fit and are centred: the first starts at y 77.
        {"ten units above the first row", 67, -1},
        {"on the first row", 80, 0},
        {"on the last row", 77 + 2 * 28 + 5, 2},
        {"below the last row", 77 + 3 * 28 + 2, -1},
    };
    for (const Case& c : cases) {
        RowsS list(3);
        show(list, 0);
        // show() put the position at 0 after its own frame, so another frame has to run before the
        // rows are centred at (84 − 182) / 2 = −49.
        frame(list, 0);
        ASSERT_FLOAT_EQ(list.scrollPos, -49);
        click(list, c.y, c.y, 2, 50);
        if (c.selected < 0) EXPECT_TRUE(list.selected.empty()) << c.name;
        else EXPECT_EQ(list.selected, std::vector<int>{c.selected}) << c.name;
    }
}

// Where the rows are after each tick when a drag of 12 units a tick for
// three ticks is released and left to coast, shown at `framesPerTick`.
std::vector<float> coastAt(ListPointer& pointer, int framesPerTick) {
    RowsS list(20);
    list.setClock(pointer.clock());
    list.handlePointer(213, 0, 0.0f);
    list.scrollPos = 300;
    int y = 60;
    pointer.down();
    list.handlePointer(213, y, 0.0f);
    std::vector<float> positions;
    for (int tick = 0; tick < 3; ++tick) {
        for (int f = 0; f < framesPerTick; ++f) {
            // Whole numbers only: 12 divides evenly by the 1, 2 and 4 frames used below. With 5
            // the drag would lose two units a tick and the runs could not be compared.
            y += 12 / framesPerTick;
            list.handlePointer(213, y, 0.0f);
        }
        list.tick();
        positions.push_back(list.scrollPos);
    }
    // The clock has not moved, so the press lasted 0 ms, but its 36 units of travel exceed the
    // 28-unit pitch. It is therefore no click, which would have stopped the coast.
    pointer.up();
    for (int tick = 0; tick < 8; ++tick) {
        // The first of these frames sees the release, before any coasting tick. The later ones
        // pass fractions such as 0.25 and 0.5, which may change the drawn position but not
        // scrollPos.
        for (int f = 0; f < framesPerTick; ++f)
            list.handlePointer(213, y, static_cast<float>(f) / static_cast<float>(framesPerTick));
        list.tick();
        positions.push_back(list.scrollPos);
    }
    return positions;
}

TEST_F(ScrolledSelectionListTest, CoastingLosesAQuarterEveryTickWhateverTheFrameRate) {
    const std::vector<float> slow = coastAt(pointer, 1);
    EXPECT_EQ(coastAt(pointer, 2), slow);
    EXPECT_EQ(coastAt(pointer, 4), slow);
    EXPECT_FLOAT_EQ(slow[2], 264) << "the drag itself";
    // Released at 0.75 × (0.75 × (0.75 × 12 + 12) + 12) = 20.8125 a tick.
    float step = 20.8125f;
    // The eight steps add up to about 75 units, so from 264 the rows stay clear of the cap at 0,
    // which would break the ratio.
    for (size_t i = 3; i < slow.size(); ++i) {
        EXPECT_NEAR(slow[i - 1] - slow[i], step, 1e-3) << "tick " << i;
        step *= 0.75f;
    }
}

TEST_F(ScrolledSelectionListTest, BetweenTicksTheCoastingRowsAreDrawnPartOfTheWayOn) {
    RowsS list(20);
    show(list, 200);
    list.velocity = 8;
    list.dragState = -1;
    EXPECT_FLOAT_EQ(frame(list, 100, 0.5f), 196);
    EXPECT_FLOAT_EQ(list.scrollPos, 200) << "only a tick moves the rows";
    list.scrollPos = 2;
    // 2 − 8 × 0.5 = −2, drawn at 0.
    EXPECT_FLOAT_EQ(frame(list, 100, 0.5f), 0) << "the drawn position keeps to the cap";
}

TEST_F(ScrolledSelectionListTest, ASlowDragStopsDeadAtRelease) {
    RowsS list(20);
    show(list, 200);
    pointer.down();
    frame(list, 100);
    frame(list, 101);
    list.tick();
    frame(list, 101);
    list.tick();
    // Makes the press far too long for a click, so it is the release of a drag that has to stop
    // the rows. One unit of travel damped by two ticks leaves 0.75 × 0.75 = 0.5625, and the
    // release turns that into 0.
    pointer.now += 1000;
    pointer.up();
    frame(list, 101);
    EXPECT_FLOAT_EQ(list.velocity, 0);
    for (int i = 0; i < 5; ++i) list.tick();
    EXPECT_FLOAT_EQ(list.scrollPos, 199);
}

TEST_F(ScrolledSelectionListTest, AClickStopsTheCoasting) {
    RowsS list(20);
    show(list, 200);
    list.velocity = 12;
    list.tick();
    ASSERT_FLOAT_EQ(list.scrollPos, 188);
    click(list, 61, 61, 2, 50);
    // The first 28 is the area top plus four units, the second the row pitch; they are equal only
    // by chance of this geometry. Here 221 / 28 = row 7.
    EXPECT_EQ(list.selected, std::vector<int>{(61 - 28 + 188) / 28});
    EXPECT_FLOAT_EQ(list.velocity, 0);
    list.tick();
    EXPECT_FLOAT_EQ(list.scrollPos, 188);
}

TEST_F(ScrolledSelectionListTest, ATickBeforeTheReleaseIsSeenLeavesTheRowsForTheClick) {
    RowsS list(20);
    show(list, 200);
    list.velocity = 12;
    pointer.down();
    frame(list, 61);
    list.tick();
    EXPECT_FLOAT_EQ(list.velocity, 9);
    pointer.up();  // the game's tick runs before the frame that sees this
    // The button is up, but no frame has told the list, so the tick must still treat it as held.
    // Coasting by 9 would give 191, where (33 + 191) / 28 is still row 8, so only the position
    // check below would notice.
    list.tick();
    EXPECT_FLOAT_EQ(list.scrollPos, 200);
    frame(list, 61);
    EXPECT_EQ(list.selected, std::vector<int>{(61 - 28 + 200) / 28});
    EXPECT_FLOAT_EQ(list.velocity, 0);
}

TEST_F(ScrolledSelectionListTest, RowsThatAllFitAreCentredAndCannotBeDragged) {
    RowsS list(3);
    show(list, 0);
    pointer.down();
    frame(list, 100);
    frame(list, 150);
    EXPECT_FLOAT_EQ(frame(list, 200), -49);
    // Ticks before and after the release give any speed left by the 100-unit drag its chance to
    // move the rows.
    list.tick();
    pointer.up();
    frame(list, 200);
    list.tick();
    EXPECT_FLOAT_EQ(frame(list, 200), -49);
}

TEST_F(ScrolledSelectionListTest, HoldingTheButtonOutsideTheAreaOnlyDampsAndTracksThePointer) {
    RowsS list(20);
    show(list, 200);
    list.velocity = 8;
    pointer.down();
    frame(list, 5);
    EXPECT_FLOAT_EQ(list.lastY, 5);
    // The state is −1 although the button is down, the same value as after a release, so the state
    // alone cannot tell the tick below to hold the rows.
    EXPECT_EQ(list.dragState, -1);
    list.tick();
    EXPECT_FLOAT_EQ(list.velocity, 6);
    EXPECT_FLOAT_EQ(list.scrollPos, 200) << "no coasting while the button is held";
    frame(list, 230);
    EXPECT_FLOAT_EQ(list.lastY, 230);
    EXPECT_FLOAT_EQ(list.scrollPos, 200);
}

TEST_F(ScrolledSelectionListTest, AButtonAlreadyDownWhenTheListAppearsDoesNothingUntilReleased) {
    RowsS list(20);
    // show() is left out on purpose: its frame with the button up would turn what follows into an
    // ordinary press and drag.
    list.setClock(pointer.clock());
    list.scrollPos = 200;
    pointer.down();
    frame(list, 100);
    frame(list, 140);
    EXPECT_FLOAT_EQ(list.scrollPos, 200);
    pointer.up();
    frame(list, 140);
    EXPECT_TRUE(list.selected.empty());
    EXPECT_EQ(list.dragState, -1);
}

} // namespace

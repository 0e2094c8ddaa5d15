#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "client/gui/components/ScrollingPane.h"
#include "client/input/Mouse.h"

namespace {

// A pane that records what it draws and what it is asked, with its state
// open to the tests.
class ProbePane : public ScrollingPane {
public:
    using ScrollingPane::ScrollingPane;
    using ScrollingPane::animating;
    using ScrollingPane::contentOffset;
    using ScrollingPane::decelerating;
    using ScrollingPane::highBound;
    using ScrollingPane::lastStepTime;
    using ScrollingPane::lowBound;
    using ScrollingPane::minOffset;
    using ScrollingPane::paging;
    using ScrollingPane::velocity;

    std::vector<GridItem> drawn;
    std::vector<std::pair<int, bool>> asked;
    bool refuse = false;
    int refreshes = 0;
    int decelerationsEnded = 0;

protected:
    void renderBatch(std::vector<GridItem>& items, float, float, float) override { drawn = items; }
    bool onSelect(int id, bool selected) override {
        asked.emplace_back(id, selected);
        return refuse ? !selected : selected;
    }
    void refreshItems() override { ++refreshes; }
    void didEndDecelerating() override { ++decelerationsEnded; }
};

constexpr int List = ScrollingPane::VerticalOnly | ScrollingPane::FadingIndicators;

// Panes driven by the mouse as the game feeds it, one render per frame, on
// a clock the test moves.
class ScrollingPaneTest : public ::testing::Test {
protected:
    void SetUp() override { releaseMouse(); }
    void TearDown() override { releaseMouse(); }
    static void releaseMouse() {
        Mouse::feed(1, 0, 0, 0);
        Mouse::reset();
    }

    ProbePane& make(int flags, IntRectangle area, IntRectangle cell, int columns, int numItems, float scale = 1.0f) {
        pane = std::make_unique<ProbePane>(flags, area, cell, columns, numItems, scale, IntRectangle{},
                                           [this] { return clockMs; });
        return *pane;
    }
    // The list of the indicator examples: 50 rows of 20 under a 200-unit area.
    ProbePane& makeList(int flags = List) { return make(flags, {10, 20, 100, 200}, {0, 0, 100, 20}, 1, 50); }

    void frame(int ms = 16) {
        clockMs += ms;
        pane->render(0, 0, 0.0f);
    }
    void press(int x, int y, int ms = 16) {
        Mouse::feed(1, 1, x, y);
        frame(ms);
    }
    void moveTo(int x, int y, int ms = 16) {
        Mouse::feed(0, 0, x, y);
        frame(ms);
    }
    void release(int ms = 16) {
        Mouse::feed(1, 0, Mouse::getX(), Mouse::getY());
        frame(ms);
    }
    // Frames until the fling ends (or a bound on them runs out).
    int settle(int maxFrames = 2000) {
        int n = 0;
        while (pane->isDecelerating() && n < maxFrames) {
            frame();
            ++n;
        }
        return n;
    }
    // A list flung downwards from offset y at speed v, its bounds far away,
    // with no step to catch up.
    void flingFrom(float y, float v) {
        makeList();
        pane->adjustContentSize();
        pane->setContentOffset(0.0f, y);
        pane->decelerating = pane->animating = true;
        pane->lowBound = Vec3(-1e6f, -1e6f, 0.0f);
        pane->highBound = Vec3(0.0f, 0.0f, 0.0f);
        pane->velocity = Vec3(0.0f, v, 0.0f);
        pane->lastStepTime = static_cast<int>(clockMs);
    }
    float offsetY() const { return pane->getContentOffset()->y; }

    // A whole second, so the pane's 60 Hz timer starts on a tick.
    int64_t clockMs = 10000;
    std::unique_ptr<ProbePane> pane;
};

TEST_F(ScrollingPaneTest, ADragStartsAtFiveUnitsOnAnAllowedAxisAndThatMoveScrollsNothing) {
    // Ten pixels a unit, so that 49 pixels are 4.9 units.
    struct Case {
        const char* name;
        int flags;
        int dx, dy; // pixels
        bool drags;
    } cases[] = {
        {"a list ignores 50 units sideways", List, 500, 0, false},
        {"4.9 units down", List, 0, 49, false},
        {"5 units down", List, 0, 50, true},
        {"5 units up", List, 0, -50, true},
        {"a row ignores vertical motion", ScrollingPane::HorizontalOnly, 0, 80, false},
        {"a row drags 5 units across", ScrollingPane::HorizontalOnly, -50, 0, true},
        {"a free pane, 4.9 on each axis", 0, 49, 49, false},
    };
    for (const Case& c : cases) {
        releaseMouse();
        make(c.flags, {10, 20, 100, 200}, {0, 0, 20, 20}, 5, 200, 10.0f);
        press(500, 500);
        moveTo(500 + c.dx, 500 + c.dy);
        EXPECT_EQ(pane->isDragging(), c.drags) << c.name;
        EXPECT_FLOAT_EQ(pane->getContentOffset()->x, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(offsetY(), 0.0f) << c.name;
    }
}

TEST_F(ScrollingPaneTest, LaterMovesScrollByTheirDistanceFromWhereTheDragStarted) {
    makeList();
    press(50, 150);
    moveTo(50, 140); // starts the drag: nothing scrolls
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
    moveTo(50, 130);
    EXPECT_FLOAT_EQ(offsetY(), -10.0f);
    moveTo(50, 60);
    EXPECT_FLOAT_EQ(offsetY(), -80.0f);
    EXPECT_FLOAT_EQ(pane->getScrollY(), 80.0f);
}

TEST_F(ScrollingPaneTest, APullPastTheTopMovesHalfAsFarAndFliesBackAfterAStillRelease) {
    makeList();
    press(50, 50);
    moveTo(50, 60);
    moveTo(50, 90); // 30 units past the top
    EXPECT_FLOAT_EQ(offsetY(), 15.0f);
    frame(200); // held still
    release();
    // Flying back, not snapped: the spring moves it over the next frames.
    EXPECT_TRUE(pane->isDecelerating());
    EXPECT_GT(offsetY(), 10.0f);
    float previous = offsetY();
    bool steadilyBack = true;
    while (pane->isDecelerating() && clockMs < 30000) {
        frame();
        steadilyBack = steadilyBack && offsetY() <= previous && offsetY() >= 0.0f;
        previous = offsetY();
    }
    EXPECT_TRUE(steadilyBack);
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
}

TEST_F(ScrollingPaneTest, ContentThatFitsFliesBackFromEitherEdge) {
    // A drag upwards over content that fits leaves a scroll between 0 and the
    // area's height; it is past the end all the same and must fly back.
    struct Case {
        const char* name;
        int toY;
        float pulled;
    } cases[] = {
        {"pulled down", 100, 15.0f},
        {"pushed up", 20, -15.0f},
    };
    for (const Case& c : cases) {
        releaseMouse();
        make(List, {10, 20, 100, 200}, {0, 0, 100, 20}, 1, 5);
        press(50, 60);
        moveTo(50, c.toY > 60 ? 70 : 50);
        moveTo(50, c.toY);
        EXPECT_FLOAT_EQ(pane->minOffset.y, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(offsetY(), c.pulled) << c.name;
        frame(300);
        release();
        EXPECT_TRUE(pane->isDecelerating()) << c.name;
        EXPECT_GT(std::fabs(offsetY()), 10.0f) << c.name;
        settle();
        EXPECT_FLOAT_EQ(offsetY(), 0.0f) << c.name;
    }
}

TEST_F(ScrollingPaneTest, AStillReleaseInsideTheContentLeavesItWhereItIs) {
    makeList();
    press(50, 210);
    moveTo(50, 200);
    for (int y = 190; y >= 40; y -= 10) moveTo(50, y); // 160 units up
    const float held = offsetY();
    EXPECT_FLOAT_EQ(held, -160.0f);
    frame(300);
    release();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(pane->isDecelerating());
    EXPECT_FLOAT_EQ(offsetY(), held);
}

TEST_F(ScrollingPaneTest, AFlingStartsAboveAThirdOfAUnitPerFifteenMilliseconds) {
    struct Case {
        const char* name;
        bool paging;
        float speed; // units per 15 ms over the last 100 ms
        bool flings;
    } cases[] = {
        {"0.33", false, 0.33f, false},
        {"0.34", false, 0.34f, true},
        {"paging, 1.33", true, 1.33f, false},
        {"paging, 1.34", true, 1.34f, true},
    };
    for (const Case& c : cases) {
        makeList();
        pane->paging = c.paging;
        const float step = c.speed * 20.0f / 15.0f; // one move every 20 ms
        pane->touchesBegan(50, 200, static_cast<int>(clockMs));
        clockMs += 20;
        pane->touchesMoved(50, 190, static_cast<int>(clockMs)); // starts the drag
        float y = 190.0f;
        for (int i = 0; i < 10; ++i) {
            clockMs += 20;
            y -= step;
            pane->touchesMoved(50, y, static_cast<int>(clockMs));
        }
        pane->touchesEnded(50, y, static_cast<int>(clockMs));
        EXPECT_EQ(pane->isDecelerating(), c.flings) << c.name;
        EXPECT_NEAR(pane->velocity.y, -c.speed, 1e-3f) << c.name;
    }
}

TEST_F(ScrollingPaneTest, AMouseReleasedWhileMovingFlingsTheListOnAndItSlowsToAStop) {
    // Ten pixels a unit, a frame every 20 ms. The release frame comes 20 ms
    // after the last move, so the last 100 ms hold four moves: a speed of
    // 0.6 of a frame's move per 15 ms.
    struct Case {
        const char* name;
        int pixelsPerFrame;
        bool flings;
    } cases[] = {
        {"half a unit a frame: 0.30", 5, false},
        {"0.6 of a unit a frame: 0.36", 6, true},
        {"three units a frame: 1.8", 30, true},
    };
    for (const Case& c : cases) {
        releaseMouse();
        make(List, {10, 20, 100, 200}, {0, 0, 100, 20}, 1, 50, 10.0f);
        press(500, 2000, 20);
        int y = 1900;
        moveTo(500, y, 20); // starts the drag
        for (int i = 0; i < 20; ++i) moveTo(500, y -= c.pixelsPerFrame, 20);
        const float released = offsetY();
        release(20);
        EXPECT_EQ(pane->isDecelerating(), c.flings) << c.name;
        const int frames = settle();
        if (c.flings) {
            EXPECT_LT(offsetY(), released - 1.0f) << c.name; // carried on upwards
            EXPECT_GT(frames, 10) << c.name;
        } else {
            EXPECT_FLOAT_EQ(offsetY(), released) << c.name;
        }
        EXPECT_FALSE(pane->isDecelerating()) << c.name;
    }
}

TEST_F(ScrollingPaneTest, TheFrameStepHalvesASpeedInFourteenStepsAndStopsBelowAHundredth) {
    flingFrom(-400.0f, -1.0f);
    int steps = 0;
    while (std::fabs(pane->velocity.y) > 0.5f) {
        pane->stepThroughDecelerationAnimation(false);
        ++steps;
    }
    EXPECT_EQ(steps, 14);
    while (pane->isDecelerating() && steps < 1000) {
        pane->stepThroughDecelerationAnimation(false);
        ++steps;
    }
    EXPECT_EQ(steps, 90); // 0.95^89 > 0.01 >= 0.95^90
    EXPECT_EQ(pane->decelerationsEnded, 1);
    EXPECT_LT(offsetY(), -400.0f);
}

TEST_F(ScrollingPaneTest, AFlingStepsSixtyTimesASecondWhateverTheFrameRate) {
    for (int interval : {10, 16, 20, 25, 40, 50, 100}) {
        clockMs = 10000;
        flingFrom(-500.0f, -8.0f);
        const int frames = 1000 / interval;
        for (int i = 0; i < frames; ++i) frame(interval);
        const double steps = std::log(std::fabs(pane->velocity.y) / 8.0) / std::log(0.95);
        EXPECT_NEAR(steps, 60.0, 1.5) << interval << " ms frames";
    }
}

TEST_F(ScrollingPaneTest, HardEdgesKeepTheContentInBoundsWithoutStretchingTheIndicator) {
    makeList(List | ScrollingPane::HardEdges);
    press(50, 50);
    moveTo(50, 60);
    moveTo(50, 120);
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
    const float length = pane->getVerticleScrollBar()->h;
    for (int y = 110; y >= -1500; y -= 100) moveTo(50, y);
    EXPECT_FLOAT_EQ(offsetY(), -800.0f);
    EXPECT_FLOAT_EQ(pane->getVerticleScrollBar()->h, length);
    release(); // neither flings nor snaps past the end
    settle();
    EXPECT_FLOAT_EQ(offsetY(), -800.0f);
}

TEST_F(ScrollingPaneTest, TheIndicatorIsTheVisibleShareAndFollowsTheOffset) {
    struct Case {
        const char* name;
        int flags;
        float offset;
        float y, h;
    } cases[] = {
        {"at the top", List, 0.0f, 20.0f, 39.0f},
        {"half-way", List, -400.0f, 20.0f + 155.0f / 2.0f, 39.0f},
        {"at the end", List, -800.0f, 20.0f + 200.0f - 6.0f - 39.0f, 39.0f},
        {"pulled 10 past the top", List, 10.0f, 21.0f, 29.0f},
        {"pulled 10 past the end", List, -810.0f, 20.0f + 200.0f - 29.0f - 6.0f, 29.0f},
        {"pulled 40 past the top", List, 40.0f, 21.0f, 2.0f},
        {"without fading the inset is 1", ScrollingPane::VerticalOnly, 0.0f, 20.0f, 40.0f},
    };
    for (const Case& c : cases) {
        makeList(c.flags);
        pane->adjustContentSize();
        pane->setContentOffset(0.0f, c.offset);
        const ScrollBar& bar = *pane->getVerticleScrollBar();
        EXPECT_FLOAT_EQ(bar.y, c.y) << c.name;
        EXPECT_FLOAT_EQ(bar.h, c.h) << c.name;
        EXPECT_FLOAT_EQ(bar.x, 110.0f - 2.3333f) << c.name;
    }

    struct Length {
        const char* name;
        int rows;
        float h;
    } lengths[] = {{"twice the area", 20, 97.0f}, {"fifty times the area", 500, 11.333f}};
    for (const Length& l : lengths) {
        make(List, {10, 20, 100, 200}, {0, 0, 100, 20}, 1, l.rows);
        pane->adjustContentSize();
        pane->setContentOffset(0.0f, 0.0f);
        EXPECT_FLOAT_EQ(pane->getVerticleScrollBar()->h, l.h) << l.name;
    }

    // A row of 25 cells of 32 under 200 units: a quarter shown.
    make(ScrollingPane::HorizontalOnly | ScrollingPane::FadingIndicators, {0, 100, 200, 32}, {0, 0, 32, 32}, 25, 25);
    pane->adjustContentSize();
    pane->setContentOffset(-300.0f, 0.0f);
    EXPECT_FLOAT_EQ(pane->getHorizontalScrollBar()->w, 49.0f);
    EXPECT_FLOAT_EQ(pane->getHorizontalScrollBar()->x, 300.0f / 600.0f * (200.0f - 6.0f - 49.0f));
}

TEST_F(ScrollingPaneTest, IndicatorsFadeInOverFourTicksAndOutOverTen) {
    makeList();
    press(50, 150);
    moveTo(50, 140);
    ScrollBar& vertical = *pane->getVerticleScrollBar();
    EXPECT_EQ(vertical.fade, ScrollBar::FadingIn);
    EXPECT_EQ(pane->getHorizontalScrollBar()->fade, ScrollBar::Still); // a list never shows one
    for (int i = 0; i < 3; ++i) pane->tick();
    EXPECT_NEAR(vertical.alpha, 0.99f, 1e-5f);
    pane->tick();
    EXPECT_FLOAT_EQ(vertical.alpha, 1.0f);
    EXPECT_EQ(vertical.fade, ScrollBar::Still);

    frame(300);
    release();
    EXPECT_EQ(vertical.fade, ScrollBar::FadingOut);
    for (int i = 0; i < 9; ++i) pane->tick();
    EXPECT_GT(vertical.alpha, 0.0f);
    pane->tick();
    EXPECT_FLOAT_EQ(vertical.alpha, 0.0f);
    EXPECT_EQ(vertical.fade, ScrollBar::Still);

    // Without fading indicators nothing ever shows.
    makeList(ScrollingPane::VerticalOnly);
    press(50, 150);
    moveTo(50, 140);
    moveTo(50, 100);
    for (int i = 0; i < 10; ++i) pane->tick();
    EXPECT_FLOAT_EQ(pane->getVerticleScrollBar()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(pane->getHorizontalScrollBar()->alpha, 0.0f);
}

TEST_F(ScrollingPaneTest, AReleaseWithinSixUnitsOfThePressTapsThePressedCell) {
    struct Case {
        const char* name;
        int releaseX;
        bool taps;
    } cases[] = {
        {"where it was pressed", 50, true},
        {"6 units sideways", 56, true},
        {"7 units sideways", 57, false},
    };
    for (const Case& c : cases) {
        releaseMouse();
        makeList();
        press(50, 65); // row 2
        moveTo(c.releaseX, 65);
        release();
        EXPECT_EQ(pane->getSelectedIndex(), c.taps ? 2 : -1) << c.name;
        if (c.taps) {
            ASSERT_EQ(pane->asked.size(), 2u) << c.name;
            EXPECT_EQ(pane->asked[0], std::make_pair(2, true)) << c.name;
            EXPECT_EQ(pane->asked[1], std::make_pair(-1, false)) << c.name; // the previous selection
        }
    }
}

TEST_F(ScrollingPaneTest, HoldingACellSelectsItAfter150Milliseconds) {
    makeList();
    press(50, 65);
    frame(149);
    EXPECT_EQ(pane->getSelectedIndex(), -1);
    frame(1);
    EXPECT_EQ(pane->getSelectedIndex(), 2);
    // The release is a tap too: a single-selection pane is asked twice.
    release();
    ASSERT_EQ(pane->asked.size(), 3u);
    EXPECT_EQ(pane->asked[2], std::make_pair(2, true));

    releaseMouse();
    makeList(List | ScrollingPane::NoHoldSelection);
    press(50, 65);
    frame(500);
    EXPECT_EQ(pane->getSelectedIndex(), -1);

    // In a multiple selection the hold and the tap cancel.
    releaseMouse();
    makeList(List | ScrollingPane::MultipleSelection);
    press(50, 65);
    frame(200);
    EXPECT_TRUE(pane->isSelected(2));
    release();
    EXPECT_FALSE(pane->isSelected(2));
}

TEST_F(ScrollingPaneTest, MultipleSelectionTogglesAndASubclassMayRefuse) {
    makeList(List | ScrollingPane::MultipleSelection);
    const auto tap = [this](int y) {
        press(50, y);
        release();
    };
    tap(65);
    tap(85);
    EXPECT_TRUE(pane->isSelected(2));
    EXPECT_TRUE(pane->isSelected(3));
    tap(65);
    EXPECT_FALSE(pane->isSelected(2));
    pane->refuse = true;
    const int refreshes = pane->refreshes;
    tap(105);
    EXPECT_FALSE(pane->isSelected(4));
    EXPECT_EQ(pane->refreshes, refreshes + 1); // every selection asks for one, refused or not
}

TEST_F(ScrollingPaneTest, APressBesideTheLastColumnTakesNoCell) {
    // Four columns of 20 in a 90-unit area leave a strip of 10 on the right;
    // a press there must not land on the first cell of the next row.
    make(0x601, {0, 0, 90, 60}, {0, 0, 20, 20}, 0, 12);
    EXPECT_EQ(pane->getColumns(), 4);
    press(85, 5);
    release();
    EXPECT_TRUE(pane->asked.empty());
    press(65, 5);
    release();
    ASSERT_FALSE(pane->asked.empty());
    EXPECT_EQ(pane->asked[0].first, 3);
}

TEST_F(ScrollingPaneTest, APressOutsideThePaneDoesNotTapThePreviousCell) {
    makeList();
    press(108, 65); // row 2, near the right edge
    release();
    ASSERT_EQ(pane->asked.size(), 2u);
    press(113, 65); // outside, 5 units from that press
    release();
    EXPECT_EQ(pane->asked.size(), 2u);
}

TEST_F(ScrollingPaneTest, RenderListsTheVisibleCellsAtTheirGridPlaces) {
    // Five columns of 20 over 23 cells, scrolled 37 down in a 50-unit area:
    // rows 1 to 4 show, the last with three cells.
    make(ScrollingPane::VerticalOnly, {10, 20, 100, 50}, {0, 0, 20, 20}, 0, 23);
    pane->setSelected(7, true);
    pane->setContentOffset(0.0f, -37.0f);
    frame();
    ASSERT_EQ(pane->drawn.size(), 18u);
    struct Expect {
        int index, id;
        float xf, yf;
        bool selected;
    } expects[] = {
        {0, 5, 10.0f, 3.0f, false},
        {2, 7, 50.0f, 3.0f, true},
        {4, 9, 90.0f, 3.0f, false},
        {5, 10, 10.0f, 23.0f, false},
        {17, 22, 50.0f, 63.0f, false},
    };
    for (const Expect& e : expects) {
        const ScrollingPane::GridItem& g = pane->drawn[e.index];
        EXPECT_EQ(g.id, e.id) << e.index;
        EXPECT_FLOAT_EQ(g.xf, e.xf) << e.index;
        EXPECT_FLOAT_EQ(g.yf, e.yf) << e.index;
        EXPECT_EQ(g.x, static_cast<int>(e.xf)) << e.index;
        EXPECT_EQ(g.selected, e.selected) << e.index;
    }

    ScrollingPane::GridItem out;
    EXPECT_FALSE(pane->getGridItemFor_slow(2, out));
    EXPECT_FLOAT_EQ(out.yf, 20.0f - 37.0f);
    EXPECT_TRUE(pane->getGridItemFor_slow(22, out));
    EXPECT_EQ(out.x, 2);
    EXPECT_EQ(out.y, 4);
    EXPECT_FLOAT_EQ(out.xf, 50.0f);
    EXPECT_FLOAT_EQ(out.yf, 63.0f);

    // An empty pane still hands over its (empty) list.
    make(ScrollingPane::VerticalOnly, {10, 20, 100, 50}, {0, 0, 20, 20}, 0, 0);
    pane->drawn.resize(3);
    frame();
    EXPECT_TRUE(pane->drawn.empty());
}

TEST_F(ScrollingPaneTest, ATouchWithinOneMillisecondLeavesTheOffsetANumber) {
    makeList();
    press(50, 50, 0);
    moveTo(50, 60, 0);
    moveTo(50, 90, 0);
    release(0);
    for (int i = 0; i < 400; ++i) frame();
    EXPECT_TRUE(std::isfinite(offsetY()));
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
}

TEST_F(ScrollingPaneTest, TheHoldTimeCountsWhileThePointerStaysOnItsCell) {
    make(0x601, {0, 0, 80, 60}, {0, 0, 20, 20}, 0, 12);
    press(5, 5);
    frame(100);
    int id = -1, ms = -1;
    ASSERT_TRUE(pane->queryHoldTime(&id, &ms));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(ms, 100);
    moveTo(25, 5); // sideways in a list: no drag, but another cell
    EXPECT_FALSE(pane->queryHoldTime(&id, &ms));
    moveTo(5, 5);
    EXPECT_FALSE(pane->queryHoldTime(&id, &ms)); // the hold ended for good
}

TEST_F(ScrollingPaneTest, TranslateMovesTheAreaTheTouchAreaAndTheIndicators) {
    makeList();
    const float barX = pane->getVerticleScrollBar()->x;
    pane->translate(200.7f, 10.2f);
    EXPECT_EQ(pane->getArea().x, 210);
    EXPECT_EQ(pane->getArea().y, 30);
    EXPECT_FLOAT_EQ(pane->getVerticleScrollBar()->x, barX + 200.7f);
    press(50, 65); // where the pane was
    release();
    EXPECT_TRUE(pane->asked.empty());
    press(250, 75); // row 2 of the moved pane
    release();
    EXPECT_EQ(pane->getSelectedIndex(), 2);
}

} // namespace

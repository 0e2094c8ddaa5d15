/*
 * Checks the desktop and touch carousels of worlds: what commit() builds from the summaries, how
 * steps, flings and snaps bring the strip to rest on an entry, and what a tap chooses. One tick
 * followed by one frame is the usual unit of time. currentIndex joins the parts: it names the
 * centred entry at rest and is −1 while the strip moves, and steps and choices depend on it. The
 * touch list adds a "Create new" entry behind the worlds and steps to a neighbour that is tapped.
 * Results reach the owner through chosen, chosenIndex and selectedSummary.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/gui/support/ListPointer.h"
#include "client/renderer/Tesselator.h"
#include "platform/DesktopAppPlatform.h"

namespace {

// Id, name and last-played time all follow from i, so a mixed-up entry shows in any of them.
LevelSummary world(int i, int gameType = 0) {
    LevelSummary s;
    s.levelId = "w" + std::to_string(i);
    s.levelName = "World " + std::to_string(i);
    s.lastPlayed = 1000 + i;
    s.gameType = gameType;
    return s;
}

std::vector<LevelSummary> worlds(int n) {
    std::vector<LevelSummary> out;
    for (int i = 0; i < n; ++i) out.push_back(world(i));
    return out;
}

// A platform whose date strings can be told apart.
class DatedPlatform : public DesktopAppPlatform {
public:
    DatedPlatform() : DesktopAppPlatform("/nonexistent-assets") {}
    // The text depends on the number alone, so the expected lines hold in any time zone.
    std::string getDateString(int time) override { return "day " + std::to_string(time); }
};

// Entries are 120 units apart and x 213 is the middle of the 427-unit screen, so a pointer at 213
// is over the centred entry and one at 333 or 93 is over its right or left neighbour.
class WorldSelectionListTest : public ::testing::Test {
protected:
    // A carousel over n worlds, committed and shown once with the button up.
    template <class List>
    void prepare(List& list, int n) {
        list.setClock(pointer.clock());
        // The worlds must be in place before commit(), which builds the lines and pictures from
        // them and sets currentIndex.
        list.summaries = worlds(n);
        list.commit();
        frame(list);
    }
    float frame(RolledSelectionListH& list, int x = 213) { return list.handlePointer(x, 120, 0.0f); }
    float tickAndFrame(RolledSelectionListH& list) {
        list.tick();
        return frame(list);
    }
    // Ticks until the carousel comes to rest; the ticks it took.
    int settle(WorldSelectionList& list) {
        // The bound makes a strip that never rests fail the test instead of hanging it.
        for (int ticks = 1; ticks <= 200; ++ticks) {
            tickAndFrame(list);
            if (list.currentIndex >= 0) return ticks;
        }
        ADD_FAILURE() << "never came to rest";
        return -1;
    }
    void tap(RolledSelectionListH& list, int x, int ms = 50) {
        pointer.down();
        frame(list, x);
        pointer.now += ms;
        pointer.up();
        frame(list, x);
    }
    // The first entry is centred at −153 on this screen, so entry 2, for example, is centred at
    // −153 + 240 = 87.
    static float centred(const RolledSelectionListH& list, int i) {
        return list.firstCentredPosition() + 120.0f * static_cast<float>(i);
    }
    // The strip put at `position` as if it had been there for a while.
    static void placeAt(RolledSelectionListH& list, float position) {
        list.scrollPos = list.tickBasePos = list.prevTickBasePos = position;
    }
    ListPointer pointer;
};

TEST_F(WorldSelectionListTest, CommitBuildsEachWorldsPictureAndFourLinesOnBothCarousels) {
    // Declared before the game that is given its address, so it is destroyed after it.
    DatedPlatform platform;
    Cubeshire game;
    game.setPlatform(&platform);
    const std::vector<LevelSummary> summaries = {world(0, 1), world(1, 0), world(2, 7)};
    const std::vector<std::vector<std::string>> lines = {
        {"World 0", "day 1000", "w0", "Creative"},
        {"World 1", "day 1001", "w1", "Survival"},
        {"World 2", "day 1002", "w2", "Undefined"},
    };
    WorldSelectionList desktop(&game, 427, 240);
    Touch::TouchWorldSelectionList touch(&game, 427, 240);
    // The cast gives both pointers one type, which the braced list needs. Calling through the base
    // also shows that the touch list's extra entry adds no line or picture to what commit()
    // builds.
    for (WorldSelectionList* list : {&desktop, static_cast<WorldSelectionList*>(&touch)}) {
        list->summaries = summaries;
        list->commit();
        EXPECT_EQ(list->textLines, lines);
        EXPECT_EQ(list->images, std::vector<std::string>(3, "gui/default_world.png"));
        EXPECT_EQ(list->currentIndex, 0);
    }
    EXPECT_EQ(desktop.getNumberOfItems(), 3);
    EXPECT_EQ(touch.getNumberOfItems(), 4) << "and \"Create new\"";
}

TEST_F(WorldSelectionListTest, CommitWithoutWorldsOrPlatformStaysSafe) {
    WorldSelectionList empty(nullptr, 427, 240);
    empty.commit();
    EXPECT_TRUE(empty.textLines.empty());
    EXPECT_EQ(empty.currentIndex, -1);
    // With currentIndex at −1 there is no entry to step from or to choose, so neither call may
    // start a step or set chosen.
    empty.stepRight();
    empty.selectItem(0, false);
    EXPECT_EQ(empty.tweenActive, 0);
    EXPECT_FALSE(empty.chosen);

    WorldSelectionList undated(nullptr, 427, 240);
    undated.summaries = worlds(1);
    undated.commit();
    EXPECT_EQ(undated.textLines[0][1], "");
}

TEST_F(WorldSelectionListTest, AStepTakesEightEasedTicksAndMovesExactlyOneEntry) {
    WorldSelectionList list(nullptr, 427, 240);
    prepare(list, 5);
    ASSERT_EQ(settle(list), 1);
    const float start = list.scrollPos;
    list.stepRight();
    float previous = start;
    for (int tick = 1; tick < 8; ++tick) {
        const float now = tickAndFrame(list);
        EXPECT_GT(now, previous) << tick;
        EXPECT_EQ(list.currentIndex, -1) << tick;
        previous = now;
    }
    // The ease is slow at both ends. After seven of eight ticks 120 × 0.5 × 0.25² = 3.75 units are
    // left, while an even step would have 15 left.
    EXPECT_NEAR(previous - start, 120 - 120 * 0.5f * 0.25f * 0.25f, 1e-3) << "eased: the last tick is slow";
    EXPECT_FLOAT_EQ(tickAndFrame(list), start + 120);
    EXPECT_EQ(list.currentIndex, 1);
    EXPECT_EQ(list.tweenActive, 0);

    list.stepLeft();
    for (int tick = 0; tick < 8; ++tick) tickAndFrame(list);
    EXPECT_FLOAT_EQ(list.scrollPos, start);
    EXPECT_EQ(list.currentIndex, 0);
}

TEST_F(WorldSelectionListTest, StepsAtTheEndsOrWhileMovingDoNothing) {
    struct Case {
        const char* name;
        int at;     // the centred entry
        int right;  // 1 right, 0 left
        bool moving;
    } cases[] = {
        {"left at the first", 0, 0, false},
        {"right at the last", 3, 1, false},
        {"right while moving", 1, 1, true},
        {"left while moving", 1, 0, true},
    };
    for (const Case& c : cases) {
        WorldSelectionList list(nullptr, 427, 240);
        prepare(list, 4);
        placeAt(list, centred(list, c.at));
        settle(list);
        ASSERT_EQ(list.currentIndex, c.at) << c.name;
        if (c.moving) {
            // One tick brings this to 7.2, well above the speed at which a snap starts, so a
            // tweenActive of 1 below could come only from the step.
            list.velocity = 8;
            tickAndFrame(list);
        }
        if (c.right) list.stepRight();
        else list.stepLeft();
        EXPECT_EQ(list.tweenActive, 0) << c.name;
    }
}

TEST_F(WorldSelectionListTest, TouchStepsEndOnTheNeighboursCentredPosition) {
    Touch::TouchWorldSelectionList list(nullptr, 427, 240);
    prepare(list, 5);
    // Three units off entry 1, at rest.
    placeAt(list, centred(list, 1) + 3.0f);
    // Set by hand, because settling would snap the strip and remove the three-unit offset. The
    // step then has 117 units to cover; a fixed 120 would end three units past entry 2.
    list.currentIndex = 1;
    list.stepRight();
    for (int tick = 0; tick < 7; ++tick) {
        tickAndFrame(list);
        // The strip does move in these ticks. If that movement were measured as pointer speed, a
        // release could turn it into a fling.
        EXPECT_FLOAT_EQ(list.measuredSpeed, 0.0f) << "a running step is no release speed";
    }
    EXPECT_EQ(list.tweenActive, 1);
    tickAndFrame(list);
    EXPECT_FLOAT_EQ(list.scrollPos, centred(list, 2));
    EXPECT_EQ(list.currentIndex, 2);
}

TEST_F(WorldSelectionListTest, TouchStepRightFromCreateNewRunsIntoTheCapAndStaysPut) {
    Touch::TouchWorldSelectionList list(nullptr, 427, 240);
    prepare(list, 2);
    placeAt(list, centred(list, 2));
    settle(list);
    ASSERT_EQ(list.currentIndex, 2);
    list.stepRight();
    // The touch list starts this step even from its last entry, unlike the desktop list, which
    // refuses a step right there. It is the cap on the position that ends it, one tick later.
    EXPECT_EQ(list.tweenActive, 1);
    tickAndFrame(list);
    EXPECT_EQ(list.tweenActive, 0) << "the cap ends the step";
    EXPECT_FLOAT_EQ(list.scrollPos, centred(list, 2));
    settle(list);
    EXPECT_EQ(list.currentIndex, 2);
}

TEST_F(WorldSelectionListTest, AFlingSlowsByTenthsThenFifthsAndSnapsToAnEntry) {
    WorldSelectionList list(nullptr, 427, 240);
    prepare(list, 10);
    settle(list);
    list.velocity = -20;  // what the base leaves after a fast fling to the left
    int coastTicks = 0;
    float v = 0;
    for (;;) {
        // Kept from before the tick, because both the factor and the snap are decided by the speed
        // the tick starts with.
        v = list.velocity;
        tickAndFrame(list);
        if (list.tweenActive == 1 || list.currentIndex >= 0) break;  // snapped
        EXPECT_FLOAT_EQ(list.velocity, v * (std::fabs(v) >= 5 ? 0.9f : 0.8f)) << "tick " << coastTicks;
        ++coastTicks;
        ASSERT_LT(coastTicks, 100);
    }
    EXPECT_LT(std::fabs(v), 1.0f) << "the snap waits for the speed to drop under 1";
    // 20 × 0.9 falls below 5 after 14 ticks, at about 4.58, and 0.8 brings that below 1 after 7
    // more, at about 0.96. The coast therefore lasts 21 ticks.
    EXPECT_GT(coastTicks, 15);
    settle(list);
    ASSERT_GT(list.currentIndex, 0);
    // The free width is 427 − 120 = 307, and its integer half is 153. Using 153.5 would put each
    // resting place half a unit off.
    EXPECT_NEAR(list.scrollPos, 120.0f * static_cast<float>(list.currentIndex) - 153.0f, 1e-3)
        << "the entry's left edge sits at the integer half of the free width";
}

TEST_F(WorldSelectionListTest, ATapOnTheCentredWorldChoosesItOnce) {
    WorldSelectionList list(nullptr, 427, 240);
    prepare(list, 3);
    settle(list);
    tap(list, 333);  // the neighbour: nothing
    EXPECT_FALSE(list.chosen);
    tap(list, 213);
    EXPECT_TRUE(list.chosen);
    EXPECT_EQ(list.selectedSummary.levelId, "w0");
    // A chosen world is reported through selectedSummary; chosenIndex stays at −1.
    EXPECT_EQ(list.chosenIndex, -1);
    // Further choices wait for the owner to clear `chosen`.
    list.stepRight();
    settle(list);
    tickAndFrame(list);  // the step's last tick would read as a release speed
    // World 1 is centred now, but chosen is still set, so this tap must not replace the summary of
    // w0.
    tap(list, 213);
    EXPECT_EQ(list.selectedSummary.levelId, "w0");
    list.chosen = false;
    tap(list, 213);

    EXPECT_EQ(list.selectedSummary.levelId, "w1");
}

TEST_F(WorldSelectionListTest, TouchTapsOnANeighbourStepToIt) {
    struct Case {
        const char* name;
        int x;
        int lands;
    } cases[] = {{"right neighbour", 333, 2}, {"left neighbour", 93, 0}};
    for (const Case& c : cases) {
        Touch::TouchWorldSelectionList list(nullptr, 427, 240);
        prepare(list, 4);
        placeAt(list, centred(list, 1));
        settle(list);
        tap(list, c.x);
        EXPECT_FALSE(list.chosen) << c.name;
        // The tap only starts the step; the ticks run here carry the strip to the neighbour.
        settle(list);
        EXPECT_EQ(list.currentIndex, c.lands) << c.name;
        EXPECT_FLOAT_EQ(list.scrollPos, centred(list, c.lands)) << c.name;
    }
}

TEST_F(WorldSelectionListTest, ADoubleTapStepsOnceOrChoosesOnce) {
    Touch::TouchWorldSelectionList touch(nullptr, 427, 240);
    prepare(touch, 4);
    settle(touch);
    tap(touch, 333);
    // One tick is enough to set currentIndex to −1, so the second tap finds no entry to step from.
    tickAndFrame(touch);
    ASSERT_EQ(touch.currentIndex, -1) << "moving";
    // The second press stops the step where it is, 3.75 units on; its tap
    // steps nowhere, and the strip snaps back to the nearest entry.
    tap(touch, 333);
    EXPECT_EQ(touch.tweenActive, 0);
    settle(touch);
    EXPECT_EQ(touch.currentIndex, 0);
    EXPECT_FLOAT_EQ(touch.scrollPos, 120.0f * 0 - 153.0f);

    WorldSelectionList desktop(nullptr, 427, 240);
    prepare(desktop, 4);
    settle(desktop);
    tap(desktop, 213);
    // A marker: if the second tap chose again, the id would go back to w0.
    desktop.selectedSummary.levelId = "seen";  // what the owner does with it
    tap(desktop, 213);
    EXPECT_TRUE(desktop.chosen);
    EXPECT_EQ(desktop.selectedSummary.levelId, "seen") << "the second tap changes nothing";
}

TEST_F(WorldSelectionListTest, TouchCreateNewShowsItsPressAndIsChosenWithoutASummary) {
    Touch::TouchWorldSelectionList list(nullptr, 427, 240);
    prepare(list, 2);
    // With two worlds, index 2 is the "Create new" entry.
    placeAt(list, centred(list, 2));
    settle(list);
    pointer.down();
    frame(list);
    EXPECT_TRUE(list.createPressed);
    // Hold time matters here, whereas the vertical touch list selects its row even after five
    // seconds.
    pointer.now += 2000;  // too long for a tap: cancelled
    pointer.up();
    frame(list);
    EXPECT_FALSE(list.createPressed);
    EXPECT_FALSE(list.chosen);

    tap(list, 213);
    EXPECT_TRUE(list.chosen);
    // Equal to the number of worlds, which tells the owner that the extra entry was chosen and
    // that no summary goes with it.
    EXPECT_EQ(list.chosenIndex, 2);
    EXPECT_EQ(list.selectedSummary.levelId, "") << "no world behind \"Create new\"";

    // A press on a world never shows the pressed tile.
    Touch::TouchWorldSelectionList other(nullptr, 427, 240);
    prepare(other, 2);
    settle(other);
    pointer.down();
    frame(other);
    EXPECT_FALSE(other.createPressed);
    pointer.up();
}

TEST_F(WorldSelectionListTest, APressStopsARunningStep) {
    WorldSelectionList list(nullptr, 427, 240);
    prepare(list, 4);
    settle(list);
    list.stepRight();
    tickAndFrame(list);
    tickAndFrame(list);
    pointer.down();
    // No tick follows: the frame that sees the press has to end the step by itself.
    frame(list, 213);
    EXPECT_EQ(list.tweenActive, 0);
    pointer.up();
}

TEST_F(WorldSelectionListTest, EntriesFadeWithDistanceFromTheMiddle) {
    WorldSelectionList list(nullptr, 427, 240);
    struct Case {
        const char* name;
        int centre;
        int bright, dim;
    } cases[] = {
        {"in the middle", 213, 0xFFFFFF, 0x8C8C8C},
        {"18 units off", 195, 0xFFFFFF, 0x8C8C8C},
        {"19 units off", 232, 0xFDFDFD, 0x8B8B8B},
        {"164 units off: the floor", 49, 0x333333, 0x1C1C1C},
        {"at the screen's edge", 0, 0x333333, 0x1C1C1C},
    };
    // grey() scales the level by the fade and puts the result in all three colour bytes. At the
    // floor the fade is 0.2: 0.2 × 255 = 51 = 0x33 and 0.2 × 140 = 28 = 0x1C. Up to 18 units off
    // the fade is still 1, so 140 stays 0x8C.
    for (const Case& c : cases) {
        const float f = list.fade(c.centre);
        EXPECT_EQ(WorldSelectionList::grey(f, 255), c.bright) << c.name;
        EXPECT_EQ(WorldSelectionList::grey(f, 140), c.dim) << c.name;
    }
}

TEST_F(WorldSelectionListTest, AWorldEntryWithoutBuiltLinesOrPictureDrawsNothing) {
    Touch::TouchWorldSelectionList list(nullptr, 427, 240);
    list.summaries = worlds(2);  // commit never called
    Tesselator& t = Tesselator::instance;
    // Entry 1 is a world; entry 2 would be "Create new", which has no built lines to lack. The
    // vertex count belongs to the shared Tesselator, so the check needs its buffer to be empty
    // beforehand.
    list.renderItem(1, 153, 80, 120, t);
    EXPECT_EQ(t.getVertexCount(), 0);
}

} // namespace

/*
 * Pins the arithmetic behind the HUD as plain numbers, with no screen open and nothing drawn.
 * Hotbar, status icons and chat lines are each laid out by a small class whose results the tests
 * read back, and the fades and counts are static functions of Gui. Icons are recognised by their
 * place on the texture sheet, which the count helper turns into totals per kind. Most tests walk a
 * table of named cases, so a failure prints the name of the row that broke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "client/gui/ChatLogLayout.h"
#include "client/gui/Gui.h"
#include "client/gui/HotbarLayout.h"
#include "client/gui/StatusIcons.h"
#include "math/Random.h"

namespace {

// ---- hotbar geometry and hit test ----

// 854 × 480 at GUI scale 3: a screen of 284 × 160 units.
TEST(HotbarLayoutTest, NineSlotsOnTheDesktopWindow) {
    // Nine cells of 20 units make 180, centred in 284: (284 - 180) / 2 = 52. The top is 160 - 22 =
    // 138, and the first icon sits 4 units right of the bar's left edge and 2 below its top.
    const HotbarLayout bar(284, 160, 9);
    EXPECT_EQ(bar.left(), 52);
    EXPECT_EQ(bar.top(), 138);
    EXPECT_EQ(bar.cellX(8) + HotbarLayout::CellWidth + 2, 234) << "the bar with its end cap";
    EXPECT_EQ(bar.iconX(0), 56);
    EXPECT_EQ(bar.iconY(), 140);
}

// The hit area starts 2 units right of the bar's left edge, so a slot is (x - 54) / 20: 73 gives
// 0, 74 gives 1 and 233 gives 8. The case at 53 matters because integer division truncates towards
// zero: -1 / 20 is 0, so without a check of its own that point would land in slot 0.
TEST(HotbarLayoutTest, HitTestByGuiPoint) {
    const HotbarLayout bar(284, 160, 9);
    struct Case {
        const char* name;
        int x, y, slot;
    } cases[] = {
        {"first slot", 60, 150, 0},
        {"inventory button", 233, 150, 8},
        {"right of the bar", 234, 150, -1},
        {"top of the band", 60, 141, 0},
        {"above the band", 60, 140, -1},
        {"bottom row", 60, 160, 0},
        {"below the screen", 60, 161, -1},
        {"first two units of the bar", 53, 150, -1},
        {"where the hit area starts", 54, 150, 0},
        {"last unit of slot 0", 73, 150, 0},
        {"first unit of slot 1", 74, 150, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(bar.slotAt(c.x, c.y), c.slot) << c.name;
}

// Pixel 3 * 233 + 2 = 701 is 233.67 units and must become 233, still slot 8. Rounding to the
// nearest would give 234, which is off the bar. In the same way pixel 422 is 140.67 units and
// stays above the band.
TEST(HotbarLayoutTest, WindowPixelsAreTruncatedToGuiUnits) {
    const HotbarLayout bar(284, 160, 9);
    const float inv = 1.0f / 3.0f;
    EXPECT_EQ(bar.slotAtPixel(3 * 60, 3 * 150, inv), 0);
    EXPECT_EQ(bar.slotAtPixel(3 * 233 + 2, 3 * 150, inv), 8);
    EXPECT_EQ(bar.slotAtPixel(3 * 234, 3 * 150, inv), -1);
    EXPECT_EQ(bar.slotAtPixel(3 * 60, 3 * 141 - 1, inv), -1) << "pixel 422 is unit 140";
}

TEST(HotbarLayoutTest, SixSlotsPutTheInventoryButtonAtFive) {
    // Six cells take 120 units, so the bar starts at (284 - 120) / 2 = 82 and its hit area at 84.
    // The last slot then covers 184 to 203, and 204 is already outside.
    const HotbarLayout bar(284, 160, 6);
    EXPECT_EQ(bar.left(), 82);
    EXPECT_EQ(bar.slotAt(84 + 5 * 20, 150), 5);
    EXPECT_EQ(bar.slotAt(84 + 6 * 20, 150), -1);
}

// ---- heart, armour and air rows ----

struct Counted {
    // Totals per kind of icon. The old counters are for hearts showing the health before a hurt,
    // and heartYs has one entry per heart container, blinking or not.
    int containers = 0, blinkingContainers = 0, full = 0, half = 0, oldFull = 0, oldHalf = 0;
    int armourFull = 0, armourHalf = 0, armourEmpty = 0, bubbles = 0, bursting = 0;
    std::vector<int> heartYs;
};

// Sorts icons by their texture corner alone: v 0 is the heart row, v 9 armour and v 18 air. The u,
// v pairs are distinct, so an icon raises at most one counter, and one with an unlisted corner is
// passed over silently. If the icons move on the sheet, these numbers must move with them.
Counted count(const StatusIcons& icons) {
    Counted c;
    for (const StatusIcons::Icon& i : icons) {
        if (i.v == 0 && i.u == 16) c.containers++, c.heartYs.push_back(i.y);
        if (i.v == 0 && i.u == 25) c.blinkingContainers++, c.heartYs.push_back(i.y);
        if (i.v == 0 && i.u == 52) c.full++;
        if (i.v == 0 && i.u == 61) c.half++;
        if (i.v == 0 && i.u == 70) c.oldFull++;
        if (i.v == 0 && i.u == 79) c.oldHalf++;
        if (i.v == 9 && i.u == 34) c.armourFull++;
        if (i.v == 9 && i.u == 52) c.armourHalf++;
        if (i.v == 9 && i.u == 16) c.armourEmpty++;
        if (i.v == 18 && i.u == 16) c.bubbles++;
        if (i.v == 18 && i.u == 25) c.bursting++;
    }
    return c;
}

// Lays out hearts and armour for one state. The jitter generator is made afresh from the seed on
// each call, so equal arguments give equal rows whatever ran before.
StatusIcons hearts(int health, int armour, int hurt = 0, int lastHealth = 20, int seed = 1) {
    StatusIcons::Health h;
    h.health = health;
    h.armour = armour;
    h.hurtCountdown = hurt;
    h.lastHealth = lastHealth;
    Random jitter(seed);
    StatusIcons icons;
    icons.addHearts(h, jitter);
    return icons;
}

// Health counts half hearts: 7 is three full hearts and one half. The ten containers are there at
// any health, even at 0, where nothing fills them.
TEST(StatusIconsTest, HeartsFollowHealth) {
    struct Case {
        const char* name;
        int health, full, half;
    } cases[] = {
        {"full health", 20, 10, 0}, {"seven", 7, 3, 1}, {"five", 5, 2, 1},
        {"one", 1, 0, 1},           {"dead", 0, 0, 0},  {"nineteen", 19, 9, 1},
    };
    for (const Case& c : cases) {
        const Counted n = count(hearts(c.health, 0));
        EXPECT_EQ(n.containers, 10) << c.name;
        EXPECT_EQ(n.full, c.full) << c.name;
        EXPECT_EQ(n.half, c.half) << c.name;
    }
}

TEST(StatusIconsTest, HeartsSitInARowAtTheTopLeft) {
    const StatusIcons icons = hearts(20, 0);
    // The filter below looks at u alone, which is enough because armour is 0 here: an empty armour
    // icon has u 16 too and would otherwise be collected as a heart.
    std::vector<int> xs;
    for (const StatusIcons::Icon& i : icons)
        if (i.u == 16) {
            xs.push_back(i.x);
            EXPECT_EQ(i.y, 2);
        }
    ASSERT_EQ(xs.size(), 10u);
    for (int i = 0; i < 10; i++) EXPECT_EQ(xs[i], 2 + 8 * i);
}

// Jumping starts at 4 health, so 5 is the lowest steady value. A single seed could by chance leave
// a row out, which is why the rows seen are gathered over five seeds with ten hearts each.
TEST(StatusIconsTest, LowHealthMakesEveryHeartJumpBetweenRowsOneAndTwo) {
    const Counted steady = count(hearts(5, 0));
    for (int y : steady.heartYs) EXPECT_EQ(y, 2) << "five health is steady";
    // Over a few seeds both rows are seen, and nothing else.
    bool sawOne = false, sawTwo = false;
    for (int seed = 1; seed < 6; seed++) {
        for (int y : count(hearts(4, 0, 0, 20, seed)).heartYs) {
            EXPECT_TRUE(y == 1 || y == 2) << y;
            sawOne = sawOne || y == 1;
            sawTwo = sawTwo || y == 2;
        }
    }
    EXPECT_TRUE(sawOne && sawTwo);
    // The same seed gives the same jitter: stable within a tick.
    EXPECT_EQ(count(hearts(3, 0, 0, 20, 7)).heartYs, count(hearts(3, 0, 0, 20, 7)).heartYs);
}

// Armour 7 gives 3 full, 1 half and 6 empty icons, ten in all. Armour 0 is the special case: the
// row is left out instead of being drawn as ten empty icons.
TEST(StatusIconsTest, ArmourRowOnlyWithArmour) {
    struct Case {
        const char* name;
        int armour, full, half, empty;
    } cases[] = {
        {"none", 0, 0, 0, 0}, {"full", 20, 10, 0, 0}, {"seven", 7, 3, 1, 6}, {"one", 1, 0, 1, 9},
    };
    for (const Case& c : cases) {
        const Counted n = count(hearts(20, c.armour));
        EXPECT_EQ(n.armourFull, c.full) << c.name;
        EXPECT_EQ(n.armourHalf, c.half) << c.name;
        EXPECT_EQ(n.armourEmpty, c.empty) << c.name;
    }
    for (const StatusIcons::Icon& i : hearts(20, 20)) {
        if (i.v == 9) {
            EXPECT_GE(i.x, 86) << "armour starts right of the hearts";
        }
    }
}

// The hearts blink while the countdown is at least 10 and countdown / 3, in whole numbers, is odd:
// 10 / 3 = 3 and 15 / 3 = 5 blink, 12 / 3 = 4 does not. At 9 the quotient is 3 as well, so that
// case proves the lower limit. The health before is 11, hence five old full hearts and one old
// half, while the current 6 shows as three full hearts throughout.
TEST(StatusIconsTest, AHurtBlinksTheContainersAndShowsTheHealthBefore) {
    struct Case {
        const char* name;
        int hurt;
        bool blinking;
    } cases[] = {
        {"not hurt", 0, false}, {"countdown 9", 9, false}, {"countdown 10 (10/3 odd)", 10, true},
        {"countdown 12 (even)", 12, false}, {"countdown 15 (odd)", 15, true}, {"countdown 20 (even)", 20, false},
    };
    for (const Case& c : cases) {
        const Counted n = count(hearts(6, 0, c.hurt, 11));
        EXPECT_EQ(n.blinkingContainers, c.blinking ? 10 : 0) << c.name;
        EXPECT_EQ(n.oldFull, c.blinking ? 5 : 0) << c.name;
        EXPECT_EQ(n.oldHalf, c.blinking ? 1 : 0) << c.name;
        EXPECT_EQ(n.full, 3) << c.name;
    }
}

// The cases fit one bubble per 30 air, rounded up, with a bubble bursting in its last moments. At
// 271, ceil(271 / 30) = 10 bubbles are drawn, of which ceil(269 / 30) = 9 are whole, so one
// bursts. At 29 both round up to 1 and none bursts. Negative air draws nothing.
TEST(StatusIconsTest, BubblesByAir) {
    struct Case {
        const char* name;
        int air, whole, bursting;
    } cases[] = {
        {"full", 300, 10, 0}, {"one bursting", 271, 9, 1}, {"just under a bubble", 29, 1, 0},
        {"nearly out", 2, 0, 1}, {"out", 0, 0, 0}, {"below zero", -20, 0, 0},
    };
    for (const Case& c : cases) {
        StatusIcons icons;
        icons.addBubbles(c.air);
        const Counted n = count(icons);
        EXPECT_EQ(n.bubbles, c.whole) << c.name;
        EXPECT_EQ(n.bursting, c.bursting) << c.name;
        // Whole and bursting bubbles share one run of places, 8 units apart from x = 2, so a
        // bursting bubble leaves no gap.
        for (int i = 0; i < icons.size(); i++) {
            EXPECT_EQ(icons[i].x, 2 + 8 * i) << c.name;
            EXPECT_EQ(icons[i].y, 12) << c.name;
        }
    }
}

// ---- chat lines on the HUD ----

std::vector<GuiMessage> logOf(int lines, int age, int duration = 200) {
    std::vector<GuiMessage> log;
    for (int i = 0; i < lines; i++) {
        log.emplace_back("", "line " + std::to_string(lines - 1 - i), duration);  // newest first
        log.back().age = age;
    }
    return log;
}

// The remaining life is multiplied by 10, held to at most 1, squared and scaled to 255. At age 190
// of 200 that is 0.5 * 0.5 * 255 = 63.75, cut to 63. Age 900 checks the lower limit: a negative
// remainder, once squared, would make the line visible again.
TEST(ChatLogLayoutTest, LinesFadeOverTheLastTenthOfTheirLife) {
    struct Case {
        const char* name;
        int age, alpha;
    } cases[] = {
        {"new", 0, 255},       {"at 180", 180, 255},   {"at 181", 181, int(0.95f * 0.95f * 255.0f)},
        {"at 190", 190, 63},   {"at 199", 199, 0},     {"at 200", 200, 0},
        {"long past", 900, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatLogLayout::alpha(c.age, 200), c.alpha) << c.name;
}

TEST(ChatLogLayoutTest, TenNewestLiveLinesOldestOnTop) {
    std::vector<GuiMessage> log = logOf(12, 0);
    ChatLogLayout::Row rows[ChatLogLayout::MaxRows];
    ASSERT_EQ(ChatLogLayout::layout(log, rows), 10);
    // The log is newest first: index 9 is the oldest drawn, 0 the newest.
    for (int k = 0; k < 10; k++) {
        EXPECT_EQ(rows[k].message, 9 - k);
        EXPECT_EQ(rows[k].y, 27 + 9 * k);
        EXPECT_EQ(rows[k].alpha, 255);
    }
    EXPECT_EQ(log[rows[0].message].text, "line 2") << "the two oldest are not drawn";
}

// Two reasons to skip a line: at age 199 it is still alive but its alpha has been cut to 0, and at
// 200 it has expired. The one line left takes the first row at y 27, so skipped lines hold no
// place open.
TEST(ChatLogLayoutTest, ExpiredAndInvisibleLinesAreSkipped) {
    std::vector<GuiMessage> log = logOf(3, 0);
    log[0].age = 199;  // newest, alpha 0
    log[2].age = 200;  // oldest, expired
    ChatLogLayout::Row rows[ChatLogLayout::MaxRows];
    ASSERT_EQ(ChatLogLayout::layout(log, rows), 1);
    EXPECT_EQ(rows[0].message, 1);
    EXPECT_EQ(rows[0].y, 27);
    EXPECT_EQ(ChatLogLayout::layout(logOf(5, 250), rows), 0) << "all expired";
    EXPECT_EQ(ChatLogLayout::layout({}, rows), 0);
}

// ---- the HUD's fades and counts ----

TEST(GuiNumbersTest, StackCountText) {
    struct Case {
        const char* name;
        int count;
        const char* text;
    } cases[] = {
        {"none", 0, "0"}, {"one digit", 9, "9"}, {"two digits", 10, "10"}, {"ninety-nine", 99, "99"},
        {"hundred", 100, "99+"}, {"150", 150, "99+"}, {"many", 100000, "99+"}, {"negative", -1, ""},
    };
    for (const Case& c : cases) {
        // Filled with x so that a missing terminator shows: writing just the digit 9 would leave
        // "9xxxxxx" and fail the string comparison. The return value is the text's length without
        // the terminator, so a negative count gives 0 and an empty text.
        char buf[8] = "xxxxxxx";
        EXPECT_EQ(Gui::itemCountItoa(buf, c.count), static_cast<int>(std::string(c.text).size())) << c.name;
        EXPECT_STREQ(buf, c.text) << c.name;
    }
}

// Below 20 ticks the alpha is 0.85 * ticks / 20, so 10 ticks left give 0.425; above that it stays
// at 0.85.
TEST(GuiNumbersTest, TipIsShownThenFadesOverItsLastTwentyTicks) {
    EXPECT_FLOAT_EQ(Gui::tipAlpha(40), 0.85f);
    EXPECT_FLOAT_EQ(Gui::tipAlpha(20), 0.85f);
    EXPECT_FLOAT_EQ(Gui::tipAlpha(10), 0.425f);
    EXPECT_FLOAT_EQ(Gui::tipAlpha(0), 0.0f);
}

// The argument is the share of the twenty ticks gone by. The fade starts at 0.75, or tick 15, and
// runs linearly: at 0.875 half of it is left, 127.5 cut to 127. Past 1.0 the result stays 0 and
// does not turn negative.
TEST(GuiNumbersTest, ItemNameShowsForTwentyTicksAndFadesDuringTheLastFive) {
    EXPECT_EQ(Gui::itemNameAlpha(0.0f), 255);
    EXPECT_EQ(Gui::itemNameAlpha(0.75f), 255);
    EXPECT_EQ(Gui::itemNameAlpha(0.875f), 127) << "half way through the fade";
    EXPECT_EQ(Gui::itemNameAlpha(1.0f), 0);
    EXPECT_EQ(Gui::itemNameAlpha(2.0f), 0);
    EXPECT_GT(Gui::itemNameAlpha(0.8f), Gui::itemNameAlpha(0.9f));
}

// The rise is 220 * t / 100, so tick 50 gives 110. After tick 100 each tick takes off 22, giving
// about 198 at 101 and 22 at 109; the tolerance of 1 leaves room for rounding.
TEST(GuiNumbersTest, SleepFadeRisesTo220AndFallsWhileWaking) {
    EXPECT_EQ(Gui::sleepFadeAlpha(0), 0);
    EXPECT_EQ(Gui::sleepFadeAlpha(50), 110);
    EXPECT_EQ(Gui::sleepFadeAlpha(100), 220);
    for (int t = 101; t <= 109; t++) EXPECT_NEAR(Gui::sleepFadeAlpha(t), 220 - 22 * (t - 100), 1) << t;
}

// The first pulse climbs from 1 to its peak of 160 at 0.05 and is back near 1 at 0.1. A result of
// -1 means that there is no flash to draw. NaN must end there too, although each ordered
// comparison with NaN is false, so a lone "time is past the end" test would not catch it.
TEST(GuiNumbersTest, FlashPulsesTwiceInAFifthOfASecondThenEnds) {
    EXPECT_EQ(Gui::flashAlpha(0.0), 1);
    EXPECT_EQ(Gui::flashAlpha(0.05), 160);
    EXPECT_NEAR(Gui::flashAlpha(0.1), 1, 1);
    EXPECT_EQ(Gui::flashAlpha(0.21), -1);
    EXPECT_EQ(Gui::flashAlpha(std::numeric_limits<double>::quiet_NaN()), -1);
}

// The curve at 0.5 is 3 * 0.25 - 2 * 0.125 = 0.5. Interpolating between the bounds 3 and -7 would
// give -2 instead, and between 0 and 0 the second call would give 0.
TEST(GuiNumbersTest, SmoothStepIgnoresItsBounds) {
    EXPECT_FLOAT_EQ(Gui::cubeSmoothStep(0.5f, 3.0f, -7.0f), 0.5f);
    EXPECT_FLOAT_EQ(Gui::cubeSmoothStep(1.0f, 0.0f, 0.0f), 1.0f);
}

} // namespace

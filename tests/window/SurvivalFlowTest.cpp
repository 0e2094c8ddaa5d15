#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "platform/ImageDecoder.h"
#include "window/GameFlowTest.h"
#include "world/item/Item.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/support/RealRegistry.h"
#include "world/tile/Tile.h"

// A new survival world played from nothing as a person would: a tree felled
// by hand, planks and a crafting table made from the inventory, the table
// placed and used for a pickaxe and a chest, a stack stored in the chest, a
// shaft dug for stone, a furnace made and a stone smelted; the inventory is
// then read back from the saved player.
//
// The world's seed puts a tree two blocks in front of the new player, its
// trunk ringed by leaves from its third log up, a leaf at head height three
// blocks past it and solid ground under it (the layout is pinned without a
// window by SurvivalFlowWorldTest). The player never turns sideways.
//
// The run goes at the game's pace, however slow the machine, and reads
// what the game did from the screen: a walk lasts until the view shows
// the player where it should be, breaking is held until what lay behind
// the block shows or the hotbar counts its drop, a press the game did not
// take (it takes none in the first input pass after a stall of over 200 ms)
// is pressed again, a placed block is seen, and every screen is waited for
// before the next press. Aims are pitches that need no precision: straight
// down or up, where the pitch stops, or a count of small steps from there
// into a wide band of angles that all aim at the same block.
namespace {

// GUI places in window pixels (three pixels a unit).
constexpr GameFlowTest::Point InventoryCraftButton{657, 38};
constexpr GameFlowTest::Point InventoryBackButton{69, 39};
constexpr GameFlowTest::Point CloseCross{826, 28};
constexpr GameFlowTest::Point CraftPanel{700, 150};
constexpr GameFlowTest::Point ToolsTab{70, 180};
// The craft button's band of ingredient counts, and a plain corner of it
// that looks otherwise only while the button is held (x0, y0, x1, y1).
constexpr int CraftCounts[4] = {575, 120, 830, 146};
constexpr int CraftButtonPlain[4] = {577, 200, 597, 230};
// The rows of a crafting list from the top.
GameFlowTest::Point craftingRow(int row) { return {300, 54 + 66 * row}; }
// A cell of the inventory grid (eight columns of 32 units).
GameFlowTest::Point inventoryCell(int i) { return {90 + 96 * (i % 8), 138 + 96 * (i / 8)}; }
// A cell of the chest screen's left pane (four columns of 32 units).
GameFlowTest::Point chestInventoryCell(int i) { return {69 + 96 * (i % 4), 138 + 96 * (i / 4)}; }
// The furnace screen's slots and a cell of its pane (three columns).
constexpr GameFlowTest::Point FurnaceInput{477, 156};
constexpr GameFlowTest::Point FurnaceFuel{477, 312};
constexpr GameFlowTest::Point FurnaceResult{693, 234};
// The flame between the input and the fuel, lit while the fuel burns.
constexpr GameFlowTest::Point FurnaceFlame{477, 236};
GameFlowTest::Point furnacePaneCell(int i) { return {78 + 96 * (i % 3), 144 + 96 * (i / 3)}; }

using Look = std::function<bool(const ImageData&, int, int)>;

// The share of a rectangle's pixels (window pixels) whose colour passes.
double share(const ImageData& s, int wx, int wy, int x0, int y0, int x1, int y1,
             const std::function<bool(int, int, int)>& pass) {
    int n = 0, all = 0;
    for (int y = std::max(0, wy + y0); y < std::min(s.height, wy + y1); y += 2)
        for (int x = std::max(0, wx + x0); x < std::min(s.width, wx + x1); x += 2) {
            const unsigned char* p = &s.pixels[(static_cast<size_t>(y) * s.width + x) * 4];
            n += pass(p[0], p[1], p[2]) ? 1 : 0;
            all++;
        }
    return all == 0 ? 0.0 : static_cast<double>(n) / all;
}
// Leaves and grass, lit or shaded.
bool greenPixel(int r, int g, int b) { return g > 40 && g > r * 1.1 && g > b * 1.2; }

} // namespace

class SurvivalFlowTest : public GameFlowTest {
protected:
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    static constexpr const char* Seed = "867";
    // The kinds this player carries, told apart by the width in window
    // pixels of the name the HUD shows, and whether the furnace screen
    // lists them (as fuel or as something to smelt).
    struct Kind {
        const char* name;
        int width;
        bool furnaceListed;
    };
    // A grid cell with an icon, and the width of the name shown for it.
    struct Cell {
        int index;
        int nameWidth;
    };
    static constexpr Kind Kinds[] = {
        {"Chest", 84, true},      {"Sapling", 102, true},       {"Oak Planks", 156, true},
        {"Stick", 69, true},      {"Wooden Pickaxe", 228, true}, {"Dirt", 54, false},
        {"Crafting Table", 216, true}, {"Furnace", 123, false},  {"Cobblestone", 180, true},
        // Withering leaves drop an apple now and then; it is neither fuel nor
        // anything to smelt.
        {"Apple", 78, false},
    };
    static const Kind* kindOf(int width) {
        for (const Kind& k : Kinds)
            if (std::abs(k.width - width) <= 4) return &k;
        return nullptr;
    }
    static bool is(const Cell& c, const char* name) {
        const Kind* k = kindOf(c.nameWidth);
        return k != nullptr && std::string(k->name) == name;
    }
    // Where a kind lies among the cells the furnace screen lists.
    static int furnaceEntry(const std::vector<Cell>& cells, const char* name) {
        int entry = 0;
        for (const Cell& c : cells) {
            if (is(c, name)) return entry;
            const Kind* k = kindOf(c.nameWidth);
            if (k == nullptr || k->furnaceListed) entry++;
        }
        return -1;
    }

    void xdo(const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; }
    bool grab(ImageData& s, int& wx, int& wy) { return WindowTools::grab(window, s, wx, wy); }

    // The view: the window between the hearts and the hotbar.
    static constexpr int ViewTop = 30, ViewBottom = 405;
    // Sends a mouse step and waits until the game has drawn a picture since
    // (the view changed), and at least two ticks: a step the game sees alone
    // in a tick turns the view by a fixed amount. False when the view did
    // not change within the limit, as at the pitch's stop.
    // A turn, even the smallest step, moves most of the view (over half of
    // its pixels); at the pitch's stop only what changes by itself does
    // (about 1 % of the view every second or so, looking up or down), which
    // must not be taken for a turn.
    static constexpr int TurnedPixels = 854 * (ViewBottom - ViewTop) / 10;
    bool turnOnce(const std::string& move, int limitSeconds) {
        ImageData before, now;
        int wx = 0, wy = 0;
        if (!grab(before, wx, wy)) return false;
        xdo(move);
        pause(0.11);
        return ScreenLook::waitUntil(
            window, "", now,
            [&](const ImageData& shot, int x, int y) {
                return ScreenLook::differing(before, shot, x, y + ViewTop, x + 854, y + ViewBottom) > TurnedPixels;
            },
            limitSeconds);
    }
    // A count of small steps (about 1.2 degrees each on a quick machine; a
    // frame that takes longer than three ticks turns less, which the aims
    // below allow for). Positive is down.
    void pitch(int steps) {
        const std::string move = steps > 0 ? "mousemove_relative -- 0 10" : "mousemove_relative -- 0 -10";
        for (int i = 0; i < std::abs(steps); i++) turnOnce(move, 5);
    }
    // To straight down or up, where the pitch stops: large steps until one
    // no longer turns the view.
    void lookStraight(int sign) {
        const std::string move = sign > 0 ? "mousemove_relative -- 0 60" : "mousemove_relative -- 0 -60";
        for (int i = 0; i < 60 && turnOnce(move, 3); i++) {
        }
    }
    void lookStraightDown() { lookStraight(1); }
    void lookStraightUp() { lookStraight(-1); }

    // The first-person hand at the bottom right, which swings while the
    // player breaks a block.
    static constexpr int HandX0 = 700, HandY0 = 250, HandX1 = 850, HandY1 = 405;
    // Holds the break button until the window looks as asked; false when it
    // never did within the limit. While the hand has not begun to swing the
    // game did not take the press, which is then made again.
    bool digUntil(const std::string& name, const Look& seen, int limitSeconds = 120) {
        ImageData before, s;
        int bx = 0, by = 0;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        bool done = false;
        while (!done && std::chrono::steady_clock::now() < limit) {
            if (!grab(before, bx, by)) return false;
            xdo("mousedown 1");
            bool swung = false;
            done = ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", s,
                                         [&](const ImageData& shot, int x, int y) {
                                             if (seen(shot, x, y)) return true;
                                             swung = swung || ScreenLook::differing(before, shot, x + HandX0, y + HandY0,
                                                                                    x + HandX1, y + HandY1) > 200;
                                             return false;
                                         },
                                         4);
            if (!done && swung) {
                done = ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", s, seen,
                                             static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                  limit - std::chrono::steady_clock::now())
                                                                  .count()) +
                                                 1);
            }
            xdo("mouseup 1");
        }
        return done;
    }
    // The middle of the view, where the cross-hair is.
    static Region centre(const ImageData& s, int wx, int wy) {
        return ScreenLook::look(s, wx + 397, wy + 210, wx + 457, wy + 270);
    }
    // The middle of the view looks as asked in two pictures in a row, so
    // that a fragment that flies across it is not taken for it.
    static Look twice(const Seen& seen) {
        auto held = std::make_shared<int>(0);
        return [held, seen](const ImageData& s, int wx, int wy) {
            *held = seen(centre(s, wx, wy)) ? *held + 1 : 0;
            return *held >= 2;
        };
    }
    // One press of the right button (use or place); pressed again while the
    // window does not show what it did. False when it never did.
    bool useUntil(const std::string& name, const Look& seen, int tries = 6) {
        ImageData s;
        for (int i = 0; i < tries; i++) {
            xdo("mousedown 3 sleep 0.1 mouseup 3");
            if (ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", s, seen, 5)) return true;
        }
        return false;
    }
    // The middle of the view changed from a picture taken before.
    static Look centreChanged(const ImageData& before) {
        return [&before](const ImageData& s, int wx, int wy) {
            return ScreenLook::differing(before, s, wx + 397, wy + 210, wx + 457, wy + 270) > 60 * 60 / 2;
        };
    }
    // Places the held block where the cross-hair is; false when the window
    // never showed it there.
    bool placeAtCentre(const std::string& name, int tries = 6) {
        ImageData before;
        int wx = 0, wy = 0;
        if (!grab(before, wx, wy)) return false;
        return useUntil(name, centreChanged(before), tries);
    }
    bool openAtCentre(const std::function<bool()>& shown) {
        for (int i = 0; i < 6; i++) {
            xdo("mousedown 3 sleep 0.1 mouseup 3");
            if (shown()) return true;
        }
        return false;
    }

    static bool grassGreen(const Region& r) { return r.green > r.red * 1.2 && r.green > r.blue * 1.4; }
    static bool leafGreen(const Region& r) { return r.green > r.red * 1.15 && r.green > r.blue * 1.3; }
    // By the shares of the channels, not their size: the cracks of a log
    // being broken darken its bark and keep its hue.
    static bool notBark(const Region& r) { return !(r.red > r.blue * 1.3 && r.red >= r.green); }
    static bool bark(const Region& r) { return !notBark(r); }
    // Holds the keys down until the window looks as asked; false when it
    // never did within the limit.
    bool walkUntil(const std::string& name, const Look& seen, const std::string& keys = "w") {
        xdo("keydown --window " + std::to_string(window) + " " + keys);
        ImageData shot;
        const bool done = ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", shot, seen, 60);
        xdo("keyup --window " + std::to_string(window) + " " + keys);
        return done;
    }
    // Few pixels of the view differ between two pictures: drifting clouds
    // seen through leaves, or a bobbing drop, change a few; a step or a turn
    // changes most of them.
    static bool viewStill(const ImageData& a, const ImageData& b, int wx, int wy) {
        return ScreenLook::differing(a, b, wx, wy + ViewTop, wx + 854, wy + ViewBottom) < 854 * 375 / 100;
    }
    // Waits until the view has stood all but still over three pictures and
    // half a second (or the limit has passed).
    void settle(int limitSeconds = 20) {
        ImageData last, now;
        int wx = 0, wy = 0;
        if (!grab(last, wx, wy)) return;
        const auto start = std::chrono::steady_clock::now();
        auto since = start;
        int still = 0;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(limitSeconds)) {
            pause(0.05);
            if (!grab(now, wx, wy)) return;
            if (viewStill(last, now, wx, wy)) {
                if (++still >= 3 && std::chrono::steady_clock::now() - since > std::chrono::milliseconds(500)) return;
            } else {
                still = 0;
                since = std::chrono::steady_clock::now();
            }
            std::swap(last, now);
        }
    }
    // Short walks, each from the first picture that shows the player moving
    // to the view standing still again, until the middle of the view looks
    // as asked: on a slow machine a walk goes on for several ticks after
    // the picture that shows it where it should stop.
    bool stepUntil(const std::string& name, const std::string& keys, const Seen& seen) {
        ImageData before, now;
        int wx = 0, wy = 0;
        for (int i = 0; i < 30; i++) {
            if (!grab(before, wx, wy)) return false;
            if (seen(centre(before, wx, wy))) {
                ScreenLook::save(before, shots + "/survival-" + name + ".png");
                return true;
            }
            xdo("keydown --window " + std::to_string(window) + " " + keys);
            ScreenLook::waitUntil(
                window, "", now,
                [&](const ImageData& s, int x, int y) { return !viewStill(before, s, x, y) || seen(centre(s, x, y)); },
                5);
            xdo("keyup --window " + std::to_string(window) + " " + keys);
            settle();
        }
        return false;
    }
    // The view has changed while walking and then stood all but still for
    // a second and at least four pictures: the walk is stopped by what lies
    // ahead.
    static Look stoodStill() {
        struct State {
            std::vector<unsigned char> last;
            bool moved = false;
            int still = 0;
            std::chrono::steady_clock::time_point since;
        };
        auto state = std::make_shared<State>();
        return [state](const ImageData& s, int wx, int wy) {
            State& st = *state;
            std::vector<unsigned char> view;
            for (int y = wy + ViewTop; y < std::min(s.height, wy + ViewBottom); y += 2) {
                const unsigned char* row = &s.pixels[(static_cast<size_t>(y) * s.width + wx) * 4];
                view.insert(view.end(), row, row + 854 * 4);
            }
            const bool first = st.last.size() != view.size();
            int changed = 0;
            for (size_t i = 0; !first && i < view.size(); i += 4)
                changed += std::abs(view[i] - st.last[i]) + std::abs(view[i + 1] - st.last[i + 1]) > 24 ? 1 : 0;
            // Drifting clouds seen through leaves, or a bobbing drop, change
            // a few pixels; a walk changes most of them.
            const bool same = !first && changed < static_cast<int>(view.size() / 4 / 100);
            if (!first && !same) st.moved = true;
            if (!same) {
                st.still = 0;
                st.since = std::chrono::steady_clock::now();
            } else {
                st.still++;
            }
            st.last = std::move(view);
            return st.moved && st.still >= 4 && std::chrono::steady_clock::now() - st.since > std::chrono::seconds(1);
        };
    }
    // Both sides of the view look alike: a block the player stands against
    // fills the view from edge to edge (rows from the top of the window).
    static bool bothSides(const ImageData& s, int wx, int wy, int y0, int y1, bool (*seen)(const Region&)) {
        return seen(ScreenLook::look(s, wx + 4, wy + y0, wx + 60, wy + y1)) &&
               seen(ScreenLook::look(s, wx + 794, wy + y0, wx + 850, wy + y1));
    }
    // A press held over a few frames: a list entry or a pane cell is chosen
    // on its release.
    void tap(Point p) {
        xdo("mousemove --window " + std::to_string(window) + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
            " mousedown 1 sleep 0.15 mouseup 1");
    }
    // A cell of a pane shows an icon: an empty one is a plain grey gradient.
    static bool occupied(const ImageData& s, int wx, int wy, Point p) {
        return ScreenLook::look(s, wx + p.x - 20, wy + p.y - 20, wx + p.x + 20, wy + p.y + 20).distinctColours >= 11;
    }
    // Holds a press on a pane cell until the cell has emptied: holding moves
    // a growing share of the stack, up to all of it.
    bool pressUntilEmpty(Point p, const std::string& name) {
        xdo("mousemove --window " + std::to_string(window) + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
            " mousedown 1");
        ImageData s;
        const bool emptied = ScreenLook::waitUntil(
            window, shots + "/survival-" + name + ".png", s,
            [&](const ImageData& shot, int x, int y) { return !occupied(shot, x, y, p); }, 60);
        xdo("mouseup 1");
        return emptied;
    }
    // Taps until the window shows what the tap did (a screen may not take a
    // tap that comes before it has drawn what an earlier one changed).
    bool tapUntil(Point p, const std::string& name, const Look& seen) {
        ImageData s;
        for (int i = 0; i < 4; i++) {
            tap(p);
            if (ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", s, seen, 5)) return true;
        }
        return false;
    }
    // A furnace slot chosen for filling: its frame turns yellow.
    static Look chosen(Point slot) {
        return [slot](const ImageData& s, int wx, int wy) {
            return share(s, wx, wy, slot.x - 40, slot.y - 54, slot.x + 40, slot.y - 47,
                         [](int r, int g, int b) { return r > 200 && g > 170 && b < 200 && r > b + 40; }) > 0.4;
        };
    }
    static Look filled(Point slot, bool full = true) {
        return [slot, full](const ImageData& s, int wx, int wy) { return occupied(s, wx, wy, slot) == full; };
    }
    // Presses of the craft button, each waited for: crafting takes the
    // ingredients, so the counts under their icons change, and the button
    // is drawn as it was before once let go. A press the game did not take
    // is made again, but only once nothing has changed for a long while, so
    // that a slow picture is not taken for a lost press (which would craft
    // twice).
    void craft(int times) {
        for (int i = 0; i < times; i++) {
            bool crafted = false;
            for (int attempt = 0; attempt < 3 && !crafted; attempt++) {
                ImageData before, s;
                int wx = 0, wy = 0;
                ASSERT_TRUE(grab(before, wx, wy));
                click(CraftPanel);
                crafted = ScreenLook::waitUntil(
                    window, shots + "/survival-craft.png", s,
                    [&](const ImageData& shot, int x, int y) {
                        return ScreenLook::differing(before, shot, x + CraftCounts[0], y + CraftCounts[1],
                                                     x + CraftCounts[2], y + CraftCounts[3]) > 20 &&
                               ScreenLook::differing(before, shot, x + CraftButtonPlain[0], y + CraftButtonPlain[1],
                                                     x + CraftButtonPlain[2], y + CraftButtonPlain[3]) == 0;
                    },
                    20);
            }
            ASSERT_TRUE(crafted) << "craft " << i + 1 << " of " << times << " seen";
        }
    }
    // A crafting tab or list entry chosen, waited for: a chosen tab is dark
    // in its corner below its icon, a chosen entry blue.
    bool chooseTab(Point tab, const std::string& name) {
        return tapUntil(tab, name, [tab](const ImageData& s, int wx, int wy) {
            const Region r = ScreenLook::look(s, wx + tab.x + 35, wy + tab.y + 30, wx + tab.x + 50, wy + tab.y + 48);
            return r.red < 90 && r.green < 90 && r.blue < 90;
        });
    }
    bool chooseRow(int row, const std::string& name) {
        const Point p = craftingRow(row);
        return tapUntil(p, name, [p](const ImageData& s, int wx, int wy) {
            const Region r = ScreenLook::look(s, wx + p.x - 150, wy + p.y - 12, wx + p.x + 100, wy + p.y + 12);
            return r.blue > r.red + 25;
        });
    }
    void shot(const std::string& name) {
        ImageData s;
        int x = 0, y = 0;
        ScreenLook::shoot(window, shots + "/survival-" + name + ".png", s, x, y);
    }


    // The red close cross of the crafting, chest and furnace screens, and
    // what tells them apart: the crafting screens' first tab is a brick
    // icon, the containers' top left is a grey header.
    static bool crossRed(const Region& r) { return r.red > 130 && r.red > 1.6 * r.green && r.red > 1.6 * r.blue; }
    bool craftingScreen(const std::string& name) {
        return waitFor("survival-" + name + ".png", 805, 10, 848, 48, crossRed, 30) &&
               waitFor("survival-" + name + ".png", 25, 25, 120, 115,
                       [](const Region& r) { return r.red > 1.3 * r.green; }, 2);
    }
    bool containerScreen(const std::string& name) {
        return waitFor("survival-" + name + ".png", 805, 10, 848, 48, crossRed, 30) &&
               waitFor("survival-" + name + ".png", 20, 20, 120, 55,
                       [](const Region& r) { return std::abs(r.red - r.green) < 15 && std::abs(r.red - r.blue) < 15; }, 2);
    }
    bool inventoryOpen(const std::string& name) {
        return waitFor("survival-" + name + ".png", 605, 15, 712, 62, buttonGrey, 30);
    }
    // Back in the world: the hearts show again once a screen has closed,
    // and the mouse turns the view again.
    bool backInTheWorld(const std::string& name) { return waitForHearts("survival-" + name + "-closed.png", 30); }
    void closeScreen(const std::string& name) {
        click(CloseCross);
        ASSERT_TRUE(backInTheWorld(name)) << "the " << name << " screen closed";
    }
    // The inventory grid read cell by cell: a cell with an icon is tapped and
    // the name the HUD then shows is measured (its width in pixels, which
    // tells the few kinds this player carries apart). The name fades a
    // second after a tap, so each tap waits for the last name to have gone:
    // a name that shows then is the new one. Leaves drop saplings at random
    // as they wither, so where a stack lies is found, not assumed.
    std::vector<Cell> scanInventory(const std::string& name) {
        std::vector<Cell> cells;
        ImageData s;
        int wx = 0, wy = 0;
        const std::string path = shots + "/survival-" + name + "-scan.png";
        if (!ScreenLook::shoot(window, path, s, wx, wy)) return cells;
        std::vector<int> occupied;
        for (int i = 0; i < 16; i++)
            if (SurvivalFlowTest::occupied(s, wx, wy, inventoryCell(i))) occupied.push_back(i);
        for (const int i : occupied) cells.push_back({i, tapForName(i, path)});
        return cells;
    }
    // Taps a cell of the grid until the HUD shows a name, once the last
    // name has gone; its width, or 0 when none showed.
    int tapForName(int cell, const std::string& path) {
        ImageData s;
        for (int attempt = 0; attempt < 3; attempt++) {
            const bool faded = ScreenLook::waitUntil(
                window, "", s, [](const ImageData& shot, int x, int y) { return nameWidth(shot, x, y) == 0; }, 30);
            EXPECT_TRUE(faded) << "the name shown before cell " << cell << " faded";
            tap(inventoryCell(cell));
            int width = 0;
            if (ScreenLook::waitUntil(
                    window, path, s,
                    [&](const ImageData& shot, int x, int y) { return (width = nameWidth(shot, x, y)) > 0; }, 15))
                return width;
        }
        return 0;
    }
    // The shown name's width: white columns over the grid's second row of
    // cells that are not the grid's own white lines.
    static int nameWidth(const ImageData& s, int wx, int wy) {
        int first = -1, last = -1;
        for (int x = 100; x < 754; x++) {
            const bool text = ScreenLook::look(s, wx + x, wy + 357, wx + x + 1, wy + 369).nearWhite > 0;
            const bool line = ScreenLook::look(s, wx + x, wy + 300, wx + x + 1, wy + 311).nearWhite > 0;
            if (!text || line) continue;
            if (first < 0) first = x;
            last = x;
        }
        return first < 0 ? 0 : last - first + 1;
    }
    static std::string describe(const std::vector<Cell>& cells) {
        std::string d;
        for (const Cell& c : cells) {
            const Kind* k = kindOf(c.nameWidth);
            d += " " + std::to_string(c.index) + ":" + (k != nullptr ? k->name : "?") + "(" +
                 std::to_string(c.nameWidth) + ")";
        }
        return d;
    }
    // Opens the inventory, finds the stack of that kind and puts it in the
    // selected hotbar slot; what the grid held.
    std::vector<Cell> holdFromInventory(const char* kind, const std::string& name) {
        EXPECT_TRUE(WindowTools::key(window, "e"));
        EXPECT_TRUE(inventoryOpen(name)) << "the inventory";
        const std::vector<Cell> cells = scanInventory(name);
        const Cell* found = nullptr;
        for (const Cell& c : cells)
            if (is(c, kind)) found = &c;
        EXPECT_NE(found, nullptr) << kind << " in the inventory:" << describe(cells);
        // The tap that chooses it is seen taken: its name shows again.
        if (found != nullptr) {
            const Cell chosen{found->index, tapForName(found->index, shots + "/survival-" + name + "-chosen.png")};
            EXPECT_TRUE(is(chosen, kind)) << kind << " chosen:" << describe({chosen});
        }
        click(InventoryBackButton);
        EXPECT_TRUE(backInTheWorld(name)) << "the inventory closed";
        return cells;
    }
    static int cellOf(const std::vector<Cell>& cells, const char* kind) {
        for (const Cell& c : cells)
            if (is(c, kind)) return c.index;
        return -1;
    }

    // The count the HUD shows over a hotbar slot, read with the digits of
    // the game's own glyph sheet (two window pixels a glyph pixel, in light
    // grey over a dark shadow one glyph pixel down and right); 1 when none
    // shows (a lone item, or none), -1 when what shows is no number.
    int hotbarCount(const ImageData& s, int wx, int wy, int slot) {
        static const std::vector<std::vector<std::string>> digits = digitGlyphs(buildDir() + "/assets/images/font/default8.png");
        auto grey = [&](int x, int y, int level) {
            if (x < 0 || y < 0 || x >= s.width || y >= s.height) return false;
            const unsigned char* p = &s.pixels[(static_cast<size_t>(y) * s.width + x) * 4];
            return std::abs(p[0] - level) <= 8 && std::abs(p[1] - level) <= 8 && std::abs(p[2] - level) <= 8;
        };
        auto text = [&](int x, int y) { return grey(x, y, 204) && (grey(x + 2, y + 2, 51) || grey(x + 2, y + 2, 204)); };
        // Inside the selection frame's light border, where the count is.
        const int x0 = wx + 162 + 60 * slot, y0 = wy + 420;
        int left = -1, top = -1, right = -1, bottom = -1;
        for (int y = y0; y < y0 + 38; y++)
            for (int x = x0; x < x0 + 40; x++)
                if (text(x, y)) {
                    left = left < 0 ? x : std::min(left, x);
                    top = top < 0 ? y : std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        if (left < 0) return 1;
        // The glyph pixels from the top left one, and the digits split at
        // empty columns.
        const int columns = (right - left) / 2 + 1, rows = (bottom - top) / 2 + 1;
        std::vector<std::string> bitmap(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++)
                if (text(left + 2 * c, top + 2 * r)) bitmap[r][c] = '#';
        int value = 0, c = 0;
        bool any = false;
        while (c < columns) {
            auto empty = [&](int column) {
                for (const std::string& row : bitmap)
                    if (row[column] == '#') return false;
                return true;
            };
            if (empty(c)) {
                c++;
                continue;
            }
            int end = c;
            while (end < columns && !empty(end)) end++;
            int found = -1;
            for (int d = 0; d < 10 && found < 0; d++) {
                const std::vector<std::string>& g = digits[d];
                if (g.empty() || static_cast<int>(g[0].size()) != end - c || g.size() != bitmap.size()) continue;
                bool same = true;
                for (int r = 0; r < rows && same; r++) same = bitmap[r].substr(c, end - c) == g[r];
                if (same) found = d;
            }
            if (found < 0) return -1;
            value = value * 10 + found;
            any = true;
            c = end;
        }
        return any ? value : -1;
    }
    // The digits of the glyph sheet (16 × 16 cells of 8 × 8), each cut to
    // its drawn columns and to the rows digits fill.
    static std::vector<std::vector<std::string>> digitGlyphs(const std::string& sheet) {
        std::vector<std::vector<std::string>> glyphs(10);
        ImageData image;
        if (ImageDecoder::decodeFile(sheet, 4, image) == 0 || image.width < 128) return glyphs;
        const int cell = image.width / 16;
        auto on = [&](int x, int y) { return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 127; };
        int top = cell, bottom = -1;
        for (int d = 0; d < 10; d++)
            for (int y = 0; y < cell; y++)
                for (int x = 0; x < cell; x++)
                    if (on(('0' + d) % 16 * cell + x, ('0' + d) / 16 * cell + y)) top = std::min(top, y), bottom = std::max(bottom, y);
        for (int d = 0; d < 10; d++) {
            const int gx = ('0' + d) % 16 * cell, gy = ('0' + d) / 16 * cell;
            int left = cell, right = -1;
            for (int y = top; y <= bottom; y++)
                for (int x = 0; x < cell; x++)
                    if (on(gx + x, gy + y)) left = std::min(left, x), right = std::max(right, x);
            for (int y = top; y <= bottom && right >= left; y++) {
                std::string row;
                for (int x = left; x <= right; x++) row += on(gx + x, gy + y) ? '#' : '.';
                glyphs[d].push_back(row);
            }
        }
        return glyphs;
    }
    // What the hotbar's counts add up to (stacks of two or more).
    int hotbarTotal(const ImageData& s, int wx, int wy) {
        int total = 0;
        for (int slot = 0; slot < 8; slot++) total += std::max(0, hotbarCount(s, wx, wy, slot));
        return total;
    }
    // Stone, and nothing else down here, is an even grey.
    // Stone, and nothing else down here, is an even grey.
    static bool stoneGrey(const Region& r) { return std::abs(r.red - r.blue) < 3 && std::abs(r.red - r.green) < 3; }
    // Waits until a hotbar slot shows at least that count.
    bool waitForHotbarCount(const std::string& name, int slot, int count, int limitSeconds = 60, bool expected = true) {
        ImageData s;
        int seen = 0;
        const bool done = ScreenLook::waitUntil(
            window, shots + "/survival-" + name + ".png", s,
            [&](const ImageData& shot, int wx, int wy) { return (seen = hotbarCount(shot, wx, wy, slot)) >= count; },
            limitSeconds);
        if (expected) {
            EXPECT_TRUE(done) << "hotbar slot " << slot << " shows " << seen << ", not " << count;
        }
        return done;
    }


    // The saved player's stacks, counted by id.
    std::map<int, int> savedInventory() {
        std::map<int, int> counts;
        const std::string worlds = dataFolder() + "/cubeshireWorlds";
        for (const auto& world : std::filesystem::directory_iterator(worlds)) {
            LevelData data;
            if (!ExternalFileLevelStorage::readLevelData(world.path().string(), data)) continue;
            CompoundTag* player = data.getLoadedPlayerTag();
            ListTag* items = player != nullptr ? player->getList("Inventory") : nullptr;
            for (int i = 0; items != nullptr && i < items->size(); i++) {
                auto* stack = static_cast<CompoundTag*>(items->get(i));
                const int id = stack->getShort("id");
                const int count = stack->getByte("Count");
                // The hotbar's links are saved as empty placeholders.
                if (count > 0 && id > 0 && id != 255) counts[id] += count;
            }
        }
        return counts;
    }
};

TEST_F(SurvivalFlowTest, ATreeBecomesToolsAChestOfSticksAndASmeltedStone) {
    makeWorld("survival", true, Seed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHearts("survival-world.png")) << "a survival HUD\n" << game->output();

    // Up to the trunk, until its bark fills the view from side to side.
    ASSERT_TRUE(walkUntil("at-the-trunk", [](const ImageData& s, int wx, int wy) {
        return bothSides(s, wx, wy, 150, 250, bark);
    })) << "the trunk fills the view";
    // The log at eye level, until the leaves and grass beyond fill much of
    // the view through the hole (nothing of the bark, its cracks or its
    // fragments is green).
    ASSERT_TRUE(digUntil("log-1", [](const ImageData& s, int wx, int wy) {
        return share(s, wx, wy, 100, 150, 754, 330, greenPixel) > 0.3;
    })) << "the log at eye level broken";
    // The stump: any aim from a quarter to almost straight down hits it,
    // through the hole or on its face. Until the grass beyond shows, or the
    // hotbar counts one log more (the grass under the trunk is left whole).
    lookStraightDown();
    pitch(-38);
    {
        ImageData now;
        int wx = 0, wy = 0;
        ASSERT_TRUE(grab(now, wx, wy));
        const int before = hotbarCount(now, wx, wy, 0);
        const Look grass = twice(grassGreen);
        ASSERT_TRUE(digUntil("log-stump", [&](const ImageData& s, int x, int y) {
            return grass(s, x, y) || hotbarCount(s, x, y, 0) > before;
        })) << "the stump broken";
    }
    // Into the trunk's column, sneaking a little at a time, looking straight
    // up: the leaf over the player gives way to the underside of the logs
    // left (and back a little should a step take the player past them).
    lookStraightUp();
    ASSERT_TRUE(stepUntil("under-the-trunk", "shift+w", bark)) << "under the logs";
    shot("under-the-trunk-still");
    ASSERT_TRUE(stepUntil("under-the-trunk-again", "shift+s", bark)) << "under the logs";
    // The three above, from below, until the leaf over the top one shows:
    // the leaves round the trunk keep their drops in its column, and they
    // fall onto the player.
    // Done once no bark is left in the middle of the view (above the held
    // item), in two pictures in a row: the last log, far up the shaft, may
    // fill only part of it.
    {
        auto noBark = [](const ImageData& s, int wx, int wy) {
            return share(s, wx, wy, 397, 195, 457, 255, [](int r, int g, int b) {
                       return r > 30 && r > b * 1.3 && r >= g;
                   }) < 0.05;
        };
        int held = 0;
        ASSERT_TRUE(digUntil("logs-above", [&](const ImageData& s, int wx, int wy) {
            held = noBark(s, wx, wy) ? held + 1 : 0;
            return held >= 2;
        })) << "the logs above broken";
    }

    // On to the leaf at head height, until it stops the walk: logs that fell
    // beside the trunk are picked up on the way.
    lookStraightDown();
    ASSERT_TRUE(walkUntil("at-the-leaf", stoodStill())) << "the walk stopped";
    ASSERT_TRUE(waitForHotbarCount("logs-all", 0, 5));
    ASSERT_TRUE(WindowTools::key(window, "e"));
    ASSERT_TRUE(inventoryOpen("inventory-logs")) << "the inventory";
    click(InventoryCraftButton);
    ASSERT_TRUE(craftingScreen("crafting")) << "the crafting screen";
    // Planks sort first while logs are held; then the table and sticks.
    craft(5);
    ASSERT_TRUE(chooseRow(0, "crafting-table")) << "the crafting table chosen";
    craft(1);
    ASSERT_TRUE(chooseRow(1, "crafting-sticks")) << "the sticks chosen";
    craft(1);
    closeScreen("crafting");
    ASSERT_FALSE(HasFatalFailure());

    // The table on the ground under the leaf, and used. From straight down
    // the ground under the player refuses it; the first aim up from there
    // that takes it is the ground under the leaf.
    lookStraightDown();
    pitch(-11);
    bool placed = false;
    for (int i = 0; i < 8 && !placed; i++) {
        placed = placeAtCentre("table-placed", 2);
        if (!placed) pitch(-2);
    }
    ASSERT_TRUE(placed) << "the table placed";
    ASSERT_TRUE(openAtCentre([&] { return craftingScreen("workbench"); })) << "the workbench screen";
    craft(1); // the chest sorts first
    ASSERT_TRUE(chooseTab(ToolsTab, "workbench-tools")) << "the tools tab";
    ASSERT_TRUE(chooseRow(2, "workbench-pickaxe")) << "the pickaxe chosen";
    craft(1);
    closeScreen("workbench");
    ASSERT_FALSE(HasFatalFailure());

    // The table taken back (until the grass under it shows, which is left
    // whole), the chest put in its place and the sticks stored in it.
    ASSERT_TRUE(digUntil("table-taken", twice(grassGreen))) << "the table broken";
    std::vector<Cell> beforeChest = holdFromInventory("Chest", "inventory-chest");
    ASSERT_FALSE(HasFailure());
    // A dropped stack can be picked up only after a moment, and one that
    // sprang off the leaf above may lie a little beyond reach: a step back
    // and the walk on to the leaf again sweep the ground around the feet
    // before the inventory is read again.
    if (cellOf(beforeChest, "Crafting Table") < 0) {
        ImageData here;
        int hx = 0, hy = 0;
        ASSERT_TRUE(grab(here, hx, hy));
        ASSERT_TRUE(walkUntil("step-back", centreChanged(here), "s")) << "the step back";
        ASSERT_TRUE(walkUntil("back-at-the-leaf", stoodStill())) << "the walk back to the leaf";
        beforeChest = holdFromInventory("Chest", "inventory-chest-later");
        ASSERT_FALSE(HasFailure());
    }
    ASSERT_GE(cellOf(beforeChest, "Crafting Table"), 0) << describe(beforeChest);
    const int sticks = cellOf(beforeChest, "Stick");
    ASSERT_GE(sticks, 0) << describe(beforeChest);
    ASSERT_TRUE(placeAtCentre("chest-placed")) << "the chest placed";
    ASSERT_TRUE(openAtCentre([&] { return containerScreen("chest"); })) << "the chest screen\n" << game->output();
    shot("chest-open");
    // The chest screen lists the same storage slots as the grid.
    ASSERT_TRUE(pressUntilEmpty(chestInventoryCell(sticks), "chest-stored")) << "the sticks moved into the chest";
    closeScreen("chest");
    ASSERT_FALSE(HasFatalFailure());

    // A shaft straight down with the pickaxe, for stone: until the hotbar
    // counts ten cobblestones (eight for the furnace, one to smelt, one
    // left over).
    holdFromInventory("Wooden Pickaxe", "inventory-pickaxe");
    ASSERT_FALSE(HasFailure());
    lookStraightDown();
    ASSERT_TRUE(digUntil("shaft", [&](const ImageData& s, int wx, int wy) {
        for (int slot = 0; slot < 8; slot++)
            if (hotbarCount(s, wx, wy, slot) >= 10) return true;
        return false;
    }, 300)) << "ten cobblestones dug";

    // At the bottom: a hollow in the wall for the table, a furnace made at
    // it, and a stone smelted with a plank. The wall's block at head height
    // is hit by any aim from well above level to steeply down; it is dug
    // until the hotbar counts one more stone (or earth), and no further.
    pitch(-50);
    {
        ImageData now;
        int wx = 0, wy = 0;
        ASSERT_TRUE(grab(now, wx, wy));
        const int before = hotbarTotal(now, wx, wy);
        ASSERT_TRUE(digUntil("hollow-upper", [&](const ImageData& s, int x, int y) {
            return hotbarTotal(s, x, y) > before;
        })) << "a block of the wall dug";
    }
    holdFromInventory("Crafting Table", "inventory-table-again");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(placeAtCentre("table-below")) << "the table placed in the hollow";
    ASSERT_TRUE(openAtCentre([&] { return craftingScreen("workbench-below"); }))
        << "the workbench screen in the shaft";
    shot("workbench-furnace");
    craft(1);
    closeScreen("workbench-below");
    ASSERT_FALSE(HasFatalFailure());
    // The table taken back (until the stone behind it shows, which is left
    // whole) and the furnace set in its place.
    ASSERT_TRUE(digUntil("table-taken-below", twice(stoneGrey))) << "the table broken";
    std::vector<Cell> beforeFurnace = holdFromInventory("Furnace", "inventory-furnace");
    ASSERT_FALSE(HasFailure());
    if (cellOf(beforeFurnace, "Crafting Table") < 0) {
        beforeFurnace = holdFromInventory("Furnace", "inventory-furnace-later");
        ASSERT_FALSE(HasFailure());
    }
    ASSERT_GE(cellOf(beforeFurnace, "Crafting Table"), 0) << describe(beforeFurnace);
    const int cobble = furnaceEntry(beforeFurnace, "Cobblestone");
    const int planks = furnaceEntry(beforeFurnace, "Oak Planks");
    ASSERT_GE(cobble, 0) << describe(beforeFurnace);
    ASSERT_GE(planks, 0) << describe(beforeFurnace);
    ASSERT_TRUE(placeAtCentre("furnace-placed")) << "the furnace placed";
    ASSERT_TRUE(openAtCentre([&] { return containerScreen("furnace"); })) << "the furnace screen";
    shot("furnace-open");
    ASSERT_TRUE(tapUntil(FurnaceInput, "furnace-input", chosen(FurnaceInput))) << "the furnace's input chosen";
    ASSERT_TRUE(tapUntil(furnacePaneCell(cobble), "furnace-filled", filled(FurnaceInput))) << "a stone to smelt";
    ASSERT_TRUE(tapUntil(FurnaceFuel, "furnace-fuel", chosen(FurnaceFuel))) << "the furnace's fuel chosen";
    // The plank is taken from the fuel slot at once as the fire lights.
    ASSERT_TRUE(tapUntil(furnacePaneCell(planks), "furnace-burning", [](const ImageData& s, int wx, int wy) {
        return share(s, wx, wy, FurnaceFlame.x - 12, FurnaceFlame.y - 12, FurnaceFlame.x + 12, FurnaceFlame.y + 12,
                     [](int r, int g, int b) { return r > 200 && g > 80 && g < 210 && b < 120; }) > 0.25;
    })) << "a plank burning";
    // Smelting takes its ticks: the stone shows in the result slot.
    ASSERT_TRUE(waitFor("survival-furnace-done.png", FurnaceResult.x - 20, FurnaceResult.y - 20, FurnaceResult.x + 20,
                        FurnaceResult.y + 20, [](const Region& r) { return r.distinctColours >= 11; }, 180))
        << "the smelted stone";
    ASSERT_TRUE(tapUntil(FurnaceResult, "furnace-taken", filled(FurnaceResult, false))) << "the stone taken";
    closeScreen("furnace");
    ASSERT_FALSE(HasFatalFailure());

    // Leaving saves the player: the title shows again.
    ASSERT_TRUE(WindowTools::key(window, "Escape"));
    ASSERT_TRUE(waitFor("survival-paused.png", PauseQuitButton.x - 40, PauseQuitButton.y - 8, PauseQuitButton.x + 40,
                        PauseQuitButton.y + 8, buttonGrey))
        << "the pause screen";
    click(PauseQuitButton);
    ASSERT_TRUE(waitFor("survival-left.png", 290, 280, 560, 350, buttonGrey, 120)) << "the title's Play button";
    closeGame();

    const std::map<int, int> held = savedInventory();
    auto count = [&](int id) {
        const auto it = held.find(id);
        return it == held.end() ? 0 : it->second;
    };
    std::string all;
    for (const auto& [id, n] : held) all += " " + std::to_string(id) + "×" + std::to_string(n);
    EXPECT_EQ(count(Item::pickAxe_wood->id), 1) << all;
    EXPECT_EQ(count(Tile::rock->id), 1) << "the smelted stone" << all;
    EXPECT_EQ(count(Item::stick->id), 0) << "the sticks went into the chest" << all;
    EXPECT_EQ(count(Tile::treeTrunk->id), 0) << all;
    EXPECT_EQ(count(Tile::workBench->id), 1) << "the table taken back from the shaft's wall" << all;
    EXPECT_EQ(count(Tile::wood->id), 2) << "three planks left, one burnt" << all;
    EXPECT_EQ(count(Tile::chest->id), 0) << all;
    EXPECT_EQ(count(Tile::furnace->id), 0) << all;
    EXPECT_GT(count(Tile::stoneBrick->id), 0) << "cobblestone left over" << all;
}

TEST_F(SurvivalFlowTest, HoldingTheBreakButtonOnTheTrunkCracksItStageByStage) {
    makeWorld("cracks", true, Seed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHearts("cracks-world.png")) << "a survival HUD\n" << game->output();
    // Up against the trunk, until its bark fills the view from side to
    // side; then the bark in the middle of the view, whole, once two shots
    // in a row show it alike.
    ASSERT_TRUE(walkUntil("cracks-at-the-trunk", [](const ImageData& s, int wx, int wy) {
        return bothSides(s, wx, wy, 150, 250, bark);
    })) << "the trunk fills the view";
    ImageData whole;
    int wx = 0, wy = 0;
    std::vector<unsigned char> last;
    auto still = [&](const ImageData& shot, int x, int y) {
        std::vector<unsigned char> centre;
        for (int py = 200; py < 280; py++) {
            const unsigned char* row = &shot.pixels[(static_cast<size_t>(y + py) * shot.width + x + 387) * 4];
            centre.insert(centre.end(), row, row + 80 * 4);
        }
        const bool same = centre == last;
        last = std::move(centre);
        wx = x, wy = y;
        return same;
    };
    ASSERT_TRUE(ScreenLook::waitUntil(window, shots + "/cracks-bark.png", whole, still, 10)) << "the view settles";
    ASSERT_FALSE(notBark(ScreenLook::look(whole, wx + 387, wy + 200, wx + 467, wy + 280)))
        << "the trunk is in front of the player";

    // Held, the cracks darken the bark (they multiply its colour) to well
    // below its darkest texel, which the digging fragments that fly off,
    // lit as the bark is, never reach.
    auto sum = [](const ImageData& shot, int x, int y) {
        const unsigned char* p = &shot.pixels[(static_cast<size_t>(y) * shot.width + x) * 4];
        return p[0] + p[1] + p[2];
    };
    int darkestBark = 3 * 255;
    for (int py = 200; py < 280; py++) {
        for (int px = 387; px < 467; px++) darkestBark = std::min(darkestBark, sum(whole, wx + px, wy + py));
    }
    ASSERT_GT(darkestBark, 60);
    auto cracked = [&](const ImageData& shot, int x, int y) {
        // Still the trunk: once it breaks the leaves beyond darken the view too.
        if (notBark(ScreenLook::look(shot, x + 387, y + 200, x + 467, y + 280))) return false;
        int crackPixels = 0;
        for (int py = 200; py < 280; py++) {
            for (int px = 387; px < 467; px++) crackPixels += 2 * sum(shot, x + px, y + py) < darkestBark ? 1 : 0;
        }
        return crackPixels > 200;
    };
    // Held (pressed again while the game has not taken the press) until
    // the cracks show, or the log has broken without them.
    bool wasCracked = false;
    EXPECT_TRUE(digUntil("cracks-held", [&](const ImageData& s, int x, int y) {
        if (cracked(s, x, y)) return wasCracked = true;
        return share(s, x, y, 100, 150, 754, 330, greenPixel) > 0.3;
    })) << "the log cracked or broken";
    EXPECT_TRUE(wasCracked) << "crack lines over the trunk while the button is held";
}

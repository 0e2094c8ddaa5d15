#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "platform/ImageDecoder.h"
#include "nbt/ListTag.h"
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
// The world's seed puts a tree two blocks in front of the new player, a leaf
// at head height three blocks past it and solid ground under it (the layout
// is pinned without a window by SurvivalFlowWorldTest). The player never
// turns sideways, so every aim is a pitch: the start's level look, or a
// count of small mouse steps from straight down or up, where the pitch
// stops, each step sent once the game has drawn the one before. The run
// goes at the game's pace, however slow the machine: a walk lasts until
// the view shows the player stopped against what it walked to, breaking is
// held until the middle of the view shows what lies beyond the block, a
// stack is moved until its cell is empty, and every screen is waited for
// before the next press.
namespace {

// GUI places in window pixels (three pixels a unit).
constexpr GameFlowTest::Point InventoryCraftButton{657, 38};
constexpr GameFlowTest::Point InventoryBackButton{69, 39};
constexpr GameFlowTest::Point CloseCross{826, 28};
constexpr GameFlowTest::Point CraftPanel{700, 150};
constexpr GameFlowTest::Point ToolsTab{70, 180};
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
GameFlowTest::Point furnacePaneCell(int i) { return {78 + 96 * (i % 3), 144 + 96 * (i / 3)}; }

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

    // The view: the window between the hearts and the hotbar.
    static constexpr int ViewTop = 30, ViewBottom = 405;
    // Sends a mouse step and waits until the game has drawn the view turned
    // by it (a twentieth of the view changed); false when it never did
    // within the limit, as at the pitch's stop.
    bool turnOnce(const std::string& move, int limitSeconds) {
        ImageData before, now;
        int wx = 0, wy = 0;
        if (!WindowTools::grab(window, before, wx, wy)) return false;
        xdo(move);
        const int enough = 854 * (ViewBottom - ViewTop) / 20;
        return ScreenLook::waitUntil(
            window, "", now,
            [&](const ImageData& shot, int x, int y) {
                return ScreenLook::differing(before, shot, x, y + ViewTop, x + 854, y + ViewBottom) > enough;
            },
            limitSeconds);
    }
    // How far the middle of the view moved up or down from one picture to
    // the next, in pixels (positive: the scene went up, the look down),
    // found as the shift that matches the middle band best.
    static int verticalShift(const ImageData& a, const ImageData& b, int wx, int wy) {
        auto luma = [](const ImageData& s, int x, int y) {
            const unsigned char* p = &s.pixels[(static_cast<size_t>(y) * s.width + x) * 4];
            return p[0] * 3 + p[1] * 6 + p[2];
        };
        long best = -1;
        int shift = 0;
        for (int dy = -40; dy <= 40; dy++) {
            long score = 0;
            for (int y = wy + 200; y < wy + 280; y += 2)
                for (int x = wx + 250; x < wx + 600; x += 2) score += std::abs(luma(b, x, y - dy) - luma(a, x, y));
            if (best < 0 || score < best) best = score, shift = dy;
        }
        return shift;
    }
    // The mouse look turns by a fixed amount for a small step the game sees
    // alone in a tick (1.2 degrees for 10 pixels), but a frame that takes
    // longer than three ticks turns less. So the turn is measured on the
    // screen, picture by picture, and steps are sent until it adds up to the
    // angle that many steps make on a quick machine. Positive is down.
    void pitch(int steps) {
        const std::string move = steps > 0 ? "mousemove_relative -- 0 10" : "mousemove_relative -- 0 -10";
        // The focal length of the 70 degree high view, in window pixels.
        const double focal = 240.0 / std::tan(35.0 * M_PI / 180.0);
        const double wanted = std::abs(steps) * 1.2;
        double turned = 0;
        ImageData last, now;
        int wx = 0, wy = 0;
        if (!WindowTools::grab(window, last, wx, wy)) return;
        int sent = 0;
        std::string increments;
        auto measure = [&]() {
            if (!WindowTools::grab(window, now, wx, wy)) return;
            const int moved = verticalShift(last, now, wx, wy);
            increments += " " + std::to_string(moved);
            turned += std::atan(std::abs(moved) / focal) * 180.0 / M_PI;
            std::swap(last, now);
        };
        for (int i = 0; i < 4 * std::abs(steps) && turned < wanted - 0.6; i++, sent++) {
            turnOnce(move, 10);
            measure();
            if (turned >= wanted - 0.6) {
                // What the last step still turns shows within a few frames.
                ImageData before;
                for (int quiet = 0; quiet < 3;) {
                    WindowTools::grab(window, before, wx, wy);
                    ScreenLook::waitUntil(window, "", now, [&](const ImageData& shot, int x, int y) {
                        return ScreenLook::differing(before, shot, x, y + ViewTop, x + 854, y + ViewBottom) > 0;
                    }, 1);
                    const int moved = std::abs(verticalShift(last, now, wx, wy));
                    if (moved == 0) quiet++;
                    increments += " +" + std::to_string(moved);
                    turned += std::atan(moved / focal) * 180.0 / M_PI;
                    std::swap(last, now);
                }
            }
        }
        std::printf("pitch %d: %.1f of %.1f degrees in %d steps, pixels%s\n", steps, turned, wanted, sent,
                    increments.c_str());
    }
    // To straight down or up, where the pitch stops: the aims below start
    // there, so that only a few steps' error adds up. Large steps until one
    // no longer turns the view.
    void lookStraight(int sign) {
        const std::string move = sign > 0 ? "mousemove_relative -- 0 60" : "mousemove_relative -- 0 -60";
        int i = 0;
        while (i < 40 && turnOnce(move, 3)) i++;
        std::printf("look straight %s: %d large steps\n", sign > 0 ? "down" : "up", i);
    }
    void lookStraightDown() { lookStraight(1); }
    void lookStraightUp() { lookStraight(-1); }
    // Holds a button until the window looks as asked; false when it never
    // did within the limit.
    bool holdUntil(int button, const std::string& name, const std::function<bool(const ImageData&, int, int)>& seen,
                   int limitSeconds = 90) {
        xdo("mousedown " + std::to_string(button));
        ImageData shot;
        const bool done = ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", shot, seen, limitSeconds);
        xdo("mouseup " + std::to_string(button));
        return done;
    }
    // The middle of the view, where the cross-hair is.
    static Region centre(const ImageData& s, int wx, int wy) {
        return ScreenLook::look(s, wx + 397, wy + 210, wx + 457, wy + 270);
    }
    // Breaks what the cross-hair is on and what follows until the middle of
    // the view looks as asked: what lies beyond the wanted block is left
    // whole, since the button is let go as soon as it shows (a leaf past a
    // log would go within half a second, and a drop could stray into the
    // hole). A look has to hold in two pictures in a row, so that a
    // particle that flies across the middle is not taken for it.
    bool digUntilCentre(const std::string& name, const Seen& seen) {
        int held = 0;
        return holdUntil(1, name, [&](const ImageData& s, int wx, int wy) {
            held = seen(centre(s, wx, wy)) ? held + 1 : 0;
            return held >= 2;
        });
    }
    // Holds the right button (use or place) until the middle of the view
    // has changed: the block is placed where the cross-hair was.
    bool placeAtCentre(const std::string& name) {
        ImageData before;
        int bx = 0, by = 0;
        if (!WindowTools::grab(window, before, bx, by)) return false;
        return holdUntil(3, name, [&](const ImageData& s, int wx, int wy) {
            return ScreenLook::differing(before, s, wx + 397, wy + 210, wx + 457, wy + 270) > 60 * 60 / 2;
        });
    }
    // Holds the right button on what the cross-hair is on until its screen
    // shows.
    bool openAtCentre(const std::function<bool()>& shown) {
        xdo("mousedown 3");
        const bool opened = shown();
        xdo("mouseup 3");
        return opened;
    }
    static bool grassGreen(const Region& r) { return r.green > r.red * 1.2 && r.green > r.blue * 1.4; }
    static bool leafGreen(const Region& r) { return r.green > r.red * 1.15 && r.green > r.blue * 1.3; }
    // By the shares of the channels, not their size: the cracks of a log
    // being broken darken its bark (up close one crack texel may fill the
    // middle of the view) and keep its hue.
    static bool notBark(const Region& r) { return !(r.red > r.blue * 1.3 && r.red >= r.green); }
    static bool bark(const Region& r) { return !notBark(r); }
    // Walks until the window looks as asked; false when it never did within
    // the limit.
    bool walkUntil(const std::string& name, const std::function<bool(const ImageData&, int, int)>& seen,
                   const char* key = "w") {
        xdo("keydown --window " + std::to_string(window) + " " + key);
        ImageData shot;
        const bool done = ScreenLook::waitUntil(window, shots + "/survival-" + name + ".png", shot, seen, 60);
        xdo("keyup --window " + std::to_string(window) + " " + key);
        return done;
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
    void craft(int times) {
        for (int i = 0; i < times; i++) {
            click(CraftPanel);
            pause(0.4);
        }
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
        for (const int i : occupied) {
            const bool faded = ScreenLook::waitUntil(
                window, "", s, [](const ImageData& shot, int x, int y) { return nameWidth(shot, x, y) == 0; }, 30);
            EXPECT_TRUE(faded) << "the name shown before cell " << i << " faded";
            tap(inventoryCell(i));
            int width = 0;
            ScreenLook::waitUntil(
                window, path, s,
                [&](const ImageData& shot, int x, int y) { return (width = nameWidth(shot, x, y)) > 0; }, 30);
            cells.push_back({i, width});
        }
        return cells;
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
        if (found != nullptr) tap(inventoryCell(found->index));
        shot(name + "-chosen");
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

    // Up to the trunk, until its bark fills the view from side to side,
    // then its logs: at eye level, the three above it (each fallen log is
    // picked up at the stump) and the stump itself, until the grass beyond
    // shows.
    ASSERT_TRUE(walkUntil("at-the-trunk", [](const ImageData& s, int wx, int wy) {
        return bothSides(s, wx, wy, 150, 250, bark);
    })) << "the trunk fills the view";
    ASSERT_TRUE(digUntilCentre("log-1", notBark));
    lookStraightUp();
    pitch(20);
    // The three above, one after the other, until the leaves beside the
    // top one show.
    ASSERT_TRUE(digUntilCentre("log-4", leafGreen));
    lookStraightDown();
    pitch(-38);
    ASSERT_TRUE(digUntilCentre("log-5", grassGreen));
    // The logs that fell onto the stump drop to the ground with it, where
    // the player picks them up, at once or on the way through.
    waitForHotbarCount("logs-picked", 0, 5, 20, false);

    // Through the felled trunk to the leaf at head height, until it fills
    // the top of the view from side to side.
    ASSERT_TRUE(walkUntil("at-the-leaf", [](const ImageData& s, int wx, int wy) {
        return bothSides(s, wx, wy, 40, 120, leafGreen);
    })) << "the leaf fills the view";
    ASSERT_TRUE(waitForHotbarCount("logs-all", 0, 5));
    ASSERT_TRUE(WindowTools::key(window, "e"));
    ASSERT_TRUE(inventoryOpen("inventory-logs")) << "the inventory";
    click(InventoryCraftButton);
    ASSERT_TRUE(craftingScreen("crafting")) << "the crafting screen";
    // Planks sort first while logs are held; then the table and sticks.
    craft(5);
    tap(craftingRow(0));
    shot("crafting-table");
    craft(1);
    tap(craftingRow(1));
    shot("crafting-sticks");
    craft(1);
    closeScreen("crafting");
    ASSERT_FALSE(HasFatalFailure());

    // The table on the ground under the leaf, and used.
    lookStraightDown();
    pitch(-15);
    ASSERT_TRUE(placeAtCentre("table-placed")) << "the table placed";
    ASSERT_TRUE(openAtCentre([&] { return craftingScreen("workbench"); })) << "the workbench screen";
    craft(1); // the chest sorts first
    tap(ToolsTab);
    tap(craftingRow(2));
    shot("workbench-pickaxe");
    craft(1);
    closeScreen("workbench");
    ASSERT_FALSE(HasFatalFailure());

    // The table taken back (until the grass under it shows, which is left
    // whole), the chest put in its place and the sticks stored in it.
    ASSERT_TRUE(digUntilCentre("table-taken", grassGreen)) << "the table broken";
    std::vector<Cell> beforeChest = holdFromInventory("Chest", "inventory-chest");
    ASSERT_FALSE(HasFailure());
    // A dropped stack can be picked up only after a moment; the inventory
    // is read again once it may have been.
    if (cellOf(beforeChest, "Crafting Table") < 0) {
        beforeChest = holdFromInventory("Chest", "inventory-chest-later");
        ASSERT_FALSE(HasFailure());
    }
    if (cellOf(beforeChest, "Crafting Table") < 0) {
        // The table's drop flies off at random and may land out of reach
        // under the leaf: the leaf goes, the player steps onto the table's
        // spot and back, and aims as before.
        lookStraightDown();
        pitch(-75);
        ASSERT_TRUE(digUntilCentre("leaf-gone", [](const Region& r) { return !leafGreen(r); })) << "the leaf broken";
        ASSERT_TRUE(walkUntil("at-the-drop", [](const ImageData& s, int wx, int wy) {
            return bothSides(s, wx, wy, 40, 120, bark) || bothSides(s, wx, wy, 40, 120, leafGreen);
        })) << "the next leaf or trunk fills the view";
        beforeChest = holdFromInventory("Chest", "inventory-chest-again");
        ASSERT_FALSE(HasFailure());
        ASSERT_GE(cellOf(beforeChest, "Crafting Table"), 0) << describe(beforeChest);
        ASSERT_TRUE(walkUntil("back-from-the-drop", [](const ImageData& s, int wx, int wy) {
            return bothSides(s, wx, wy, 40, 120, leafGreen) || bothSides(s, wx, wy, 40, 120, bark);
        }, "s"));
        lookStraightDown();
        pitch(-15);
        shot("table-fetched");
    }
    const int sticks = cellOf(beforeChest, "Stick");
    ASSERT_GE(sticks, 0) << describe(beforeChest);
    ASSERT_TRUE(placeAtCentre("chest-placed")) << "the chest placed";
    ASSERT_TRUE(openAtCentre([&] { return containerScreen("chest"); })) << "the chest screen\n" << game->output();
    shot("chest-open");
    // The chest screen lists the same storage slots as the grid.
    ASSERT_TRUE(pressUntilEmpty(chestInventoryCell(sticks), "chest-stored")) << "the sticks moved into the chest";
    closeScreen("chest");
    ASSERT_FALSE(HasFatalFailure());

    // A shaft straight down with the pickaxe, for stone.
    holdFromInventory("Wooden Pickaxe", "inventory-pickaxe");
    ASSERT_FALSE(HasFailure());
    lookStraightDown();
    // Down until the hotbar counts ten cobblestones: eight for the furnace,
    // one to smelt, one left over.
    ASSERT_TRUE(holdUntil(1, "shaft", [&](const ImageData& s, int wx, int wy) {
        for (int slot = 0; slot < 8; slot++)
            if (hotbarCount(s, wx, wy, slot) >= 10) return true;
        return false;
    }, 180)) << "ten cobblestones dug";

    // At the bottom: a hollow in the wall for the table, a furnace made at
    // it, and a stone smelted with a plank.
    pitch(-37);
    // One block of the wall: until the hotbar counts one more stone (or
    // earth), and no further.
    {
        ImageData now;
        int wx = 0, wy = 0;
        ASSERT_TRUE(WindowTools::grab(window, now, wx, wy));
        const int before = hotbarTotal(now, wx, wy);
        ASSERT_TRUE(holdUntil(1, "hollow-upper", [&](const ImageData& s, int x, int y) {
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
    // The table taken back (until the stone under it shows, which is left
    // whole) and the furnace set in its place.
    ASSERT_TRUE(digUntilCentre("table-taken-below", stoneGrey)) << "the table broken";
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
    tap(FurnaceInput);
    tap(furnacePaneCell(cobble));
    tap(FurnaceFuel);
    tap(furnacePaneCell(planks));
    shot("furnace-burning");
    // Smelting takes its ticks: the stone shows in the result slot.
    ASSERT_TRUE(waitFor("survival-furnace-done.png", FurnaceResult.x - 20, FurnaceResult.y - 20, FurnaceResult.x + 20,
                        FurnaceResult.y + 20, [](const Region& r) { return r.distinctColours >= 11; }, 120))
        << "the smelted stone";
    tap(FurnaceResult);
    ASSERT_TRUE(waitFor("survival-furnace-taken.png", FurnaceResult.x - 20, FurnaceResult.y - 20, FurnaceResult.x + 20,
                        FurnaceResult.y + 20, [](const Region& r) { return r.distinctColours < 11; }, 30))
        << "the stone taken";
    closeScreen("furnace");
    ASSERT_FALSE(HasFatalFailure());

    // Leaving saves the player: the title shows again.
    ASSERT_TRUE(WindowTools::key(window, "Escape"));
    ASSERT_TRUE(waitFor("survival-paused.png", PauseQuitButton.x - 40, PauseQuitButton.y - 8, PauseQuitButton.x + 40,
                        PauseQuitButton.y + 8, buttonGrey))
        << "the pause screen";
    click(PauseQuitButton);
    ASSERT_TRUE(waitFor("survival-left.png", 290, 280, 560, 350, buttonGrey, 60)) << "the title's Play button";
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
    ASSERT_TRUE(walkUntil("cracks-at-the-trunk", [](const ImageData& s, int x, int y) {
        return bothSides(s, x, y, 150, 250, bark);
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
    xdo("mousedown 1");
    ImageData shot;
    // The log lasts three seconds under a bare hand.
    const bool seen = ScreenLook::waitUntil(window, shots + "/cracks-held.png", shot, cracked, 3);
    xdo("mouseup 1");
    EXPECT_TRUE(seen) << "crack lines over the trunk while the button is held";
}

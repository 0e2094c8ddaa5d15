#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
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
// stops. Breaking is held for a block's known time, or until the middle of
// the view shows what lies beyond it.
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

    // The mouse look turns by a fixed amount for a small step seen alone in
    // a tick (about 1.2 degrees for 10 pixels), so the steps come a little
    // over two ticks apart and a count of them is an angle. Positive is down.
    void pitch(int steps) {
        const std::string move = steps > 0 ? "mousemove_relative -- 0 10" : "mousemove_relative -- 0 -10";
        for (int i = 0; i < std::abs(steps); i++) {
            xdo(move);
            pause(0.12);
        }
        pause(0.3);
    }
    // Far past straight down or up, where the pitch stops: the aims below
    // start there, so that only a few steps' error adds up.
    void lookStraight(int sign) {
        const std::string move = sign > 0 ? "mousemove_relative -- 0 30" : "mousemove_relative -- 0 -30";
        for (int i = 0; i < 40; i++) {
            xdo(move);
            pause(0.03);
        }
        pause(0.3);
    }
    void lookStraightDown() { lookStraight(1); }
    void lookStraightUp() { lookStraight(-1); }
    void hold(int button, double seconds) {
        xdo("mousedown " + std::to_string(button));
        pause(seconds);
        xdo("mouseup " + std::to_string(button));
    }
    // Breaking holds the left button; using or placing is one press of the
    // right, held over a few frames.
    void dig(double seconds) { hold(1, seconds); }
    void use() {
        hold(3, 0.15);
        pause(0.8);
    }
    // Breaks what the cross-hair is on and what follows until the middle of
    // the view looks as asked (or the limit passes): what lies beyond the
    // wanted block is left whole.
    void digUntilCentre(const std::string& name, const Seen& seen, double limitSeconds) {
        xdo("mousedown 1");
        waitFor("survival-" + name + ".png", 397, 210, 457, 270, seen, static_cast<int>(limitSeconds));
        xdo("mouseup 1");
    }
    static bool grassGreen(const Region& r) { return r.green > r.red * 1.2 && r.green > r.blue * 1.4; }
    static bool leafGreen(const Region& r) { return r.green > r.red * 1.15 && r.green > r.blue * 1.3; }
    // By the shares of the channels, not their size: the cracks of a log
    // being broken darken its bark (up close one crack texel may fill the
    // middle of the view) and keep its hue.
    static bool notBark(const Region& r) { return !(r.red > r.blue * 1.3 && r.red >= r.green); }
    void walk(double seconds, const char* key = "w") {
        xdo("keydown --window " + std::to_string(window) + " " + key);
        pause(seconds);
        xdo("keyup --window " + std::to_string(window) + " " + key);
        pause(0.5);
    }
    // A press held over a few frames: a list entry or a pane cell is chosen
    // on its release.
    void tap(Point p) {
        xdo("mousemove --window " + std::to_string(window) + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
            " mousedown 1 sleep 0.15 mouseup 1");
        pause(0.5);
    }
    void pressFor(Point p, double seconds) {
        xdo("mousemove --window " + std::to_string(window) + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
            " mousedown 1 sleep " + std::to_string(seconds) + " mouseup 1");
        pause(0.5);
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
        return waitFor("survival-" + name + ".png", 805, 10, 848, 48, crossRed, 10) &&
               waitFor("survival-" + name + ".png", 25, 25, 120, 115,
                       [](const Region& r) { return r.red > 1.3 * r.green; }, 2);
    }
    bool containerScreen(const std::string& name) {
        return waitFor("survival-" + name + ".png", 805, 10, 848, 48, crossRed, 10) &&
               waitFor("survival-" + name + ".png", 20, 20, 120, 55,
                       [](const Region& r) { return std::abs(r.red - r.green) < 15 && std::abs(r.red - r.blue) < 15; }, 2);
    }
    bool inventoryOpen(const std::string& name) {
        return waitFor("survival-" + name + ".png", 605, 15, 712, 62, buttonGrey, 10);
    }
    // The inventory grid read cell by cell: a cell with an icon is tapped and
    // the name the HUD then shows is measured (its width in pixels, which
    // tells the few kinds this player carries apart). Leaves drop saplings
    // at random as they wither, so where a stack lies is found, not assumed.
    std::vector<Cell> scanInventory(const std::string& name) {
        std::vector<Cell> cells;
        ImageData s;
        int wx = 0, wy = 0;
        const std::string path = shots + "/survival-" + name + "-scan.png";
        if (!ScreenLook::shoot(window, path, s, wx, wy)) return cells;
        std::vector<int> occupied;
        for (int i = 0; i < 16; i++) {
            const Point p = inventoryCell(i);
            // An empty cell is a plain grey gradient.
            if (ScreenLook::look(s, wx + p.x - 20, wy + p.y - 20, wx + p.x + 20, wy + p.y + 20).distinctColours >= 11)
                occupied.push_back(i);
        }
        for (const int i : occupied) {
            tap(inventoryCell(i));
            if (ScreenLook::shoot(window, path, s, wx, wy)) cells.push_back({i, nameWidth(s, wx, wy)});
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
        pause(0.8);
        return cells;
    }
    static int cellOf(const std::vector<Cell>& cells, const char* kind) {
        for (const Cell& c : cells)
            if (is(c, kind)) return c.index;
        return -1;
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
    pause(2.0);

    // Up to the trunk, then its logs: at eye level, the three above it
    // (each fallen log is picked up at the stump) and the stump itself,
    // until the grass beyond shows.
    walk(1.5);
    digUntilCentre("log-1", notBark, 7.0);
    lookStraightUp();
    pitch(20);
    // The three above, one after the other, until the leaves beside the
    // top one show.
    digUntilCentre("log-4", leafGreen, 15.0);
    pause(2.0);
    lookStraightDown();
    pitch(-38);
    digUntilCentre("log-5", grassGreen, 7.0);
    pause(1.5);

    // Through the felled trunk to the leaf at head height.
    walk(2.0);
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
    click(CloseCross);
    pause(0.8);

    // The table on the ground under the leaf, and used.
    lookStraightDown();
    pitch(-15);
    use();
    shot("table-placed");
    use();
    ASSERT_TRUE(craftingScreen("workbench")) << "the workbench screen";
    craft(1); // the chest sorts first
    tap(ToolsTab);
    tap(craftingRow(2));
    shot("workbench-pickaxe");
    craft(1);
    click(CloseCross);
    pause(0.8);

    // The table taken back, the chest put in its place and the sticks
    // stored in it.
    // A table takes a little under four seconds by hand, the grass under it
    // one more.
    dig(4.3);
    shot("table-taken");
    // A dropped stack can be picked up only after a moment.
    pause(3.0);
    std::vector<Cell> beforeChest = holdFromInventory("Chest", "inventory-chest");
    ASSERT_FALSE(HasFailure());
    if (cellOf(beforeChest, "Crafting Table") < 0) {
        // The table's drop flies off at random and may land out of reach
        // under the leaf: the leaf goes, the player steps onto the table's
        // spot and back, and aims as before.
        lookStraightDown();
        pitch(-75);
        dig(1.0);
        walk(0.25);
        pause(1.0);
        walk(0.25, "s");
        lookStraightDown();
        pitch(-15);
        shot("table-fetched");
        beforeChest = holdFromInventory("Chest", "inventory-chest-again");
        ASSERT_FALSE(HasFailure());
    }
    const int sticks = cellOf(beforeChest, "Stick");
    ASSERT_GE(sticks, 0) << describe(beforeChest);
    use();
    shot("chest-placed");
    use();
    ASSERT_TRUE(containerScreen("chest")) << "the chest screen\n" << game->output();
    shot("chest-open");
    // The chest screen lists the same storage slots as the grid.
    pressFor(chestInventoryCell(sticks), 3.0);
    shot("chest-stored");
    click(CloseCross);
    pause(0.8);

    // A shaft straight down with the pickaxe, for stone.
    holdFromInventory("Wooden Pickaxe", "inventory-pickaxe");
    ASSERT_FALSE(HasFailure());
    lookStraightDown();
    dig(19.0);
    pause(1.5);
    shot("shaft");

    // At the bottom: a hollow in the wall for the table, a furnace made at
    // it, and a stone smelted with a plank.
    pitch(-37);
    // Long enough for one stone (or earth), too short for a second.
    dig(1.4);
    shot("hollow-upper");
    holdFromInventory("Crafting Table", "inventory-table-again");
    ASSERT_FALSE(HasFailure());
    use();
    use();
    ASSERT_TRUE(craftingScreen("workbench-below")) << "the workbench screen in the shaft";
    shot("workbench-furnace");
    craft(1);
    click(CloseCross);
    pause(0.8);
    // The table taken back (a little under four seconds by hand; the
    // hollow's floor would take longer) and the furnace set in its place.
    dig(4.2);
    pause(3.0);
    shot("table-taken-below");
    const std::vector<Cell> beforeFurnace = holdFromInventory("Furnace", "inventory-furnace");
    ASSERT_FALSE(HasFailure());
    const int cobble = furnaceEntry(beforeFurnace, "Cobblestone");
    const int planks = furnaceEntry(beforeFurnace, "Oak Planks");
    ASSERT_GE(cobble, 0) << describe(beforeFurnace);
    ASSERT_GE(planks, 0) << describe(beforeFurnace);
    use();
    use();
    ASSERT_TRUE(containerScreen("furnace")) << "the furnace screen";
    shot("furnace-open");
    tap(FurnaceInput);
    tap(furnacePaneCell(cobble));
    tap(FurnaceFuel);
    tap(furnacePaneCell(planks));
    shot("furnace-burning");
    pause(12.0);
    shot("furnace-done");
    tap(FurnaceResult);
    shot("furnace-taken");
    click(CloseCross);
    pause(0.8);

    // Leaving saves the player.
    ASSERT_TRUE(WindowTools::key(window, "Escape"));
    pause(1.0);
    click(PauseQuitButton);
    pause(3.0);
    shot("left");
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
    pause(2.0);
    // Up against the trunk, which stops the walk; then the bark in the
    // middle of the view, whole, once two shots in a row show it alike.
    walk(2.5);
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

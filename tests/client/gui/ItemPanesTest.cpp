/*
 * Exercises the two scrolling item grids, the touch inventory pane and the crafting ItemPane,
 * against fake screens that record what the panes ask of them. Input goes through the static Mouse
 * queue, and each call to handleUserInput stands for one frame's poll. Geometry is checked through
 * the panes' own cell functions, and the baked icons by catching their vertices in the shared
 * Tesselator. Item and tile registries are built once for the suite, since the stacks are made
 * from real items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "client/gui/Gui.h"
#include "client/gui/components/IItemPaneCallback.h"
#include "client/gui/components/ItemPane.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/input/Mouse.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/support/BatchVertices.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/item/crafting/CItem.h"
#include "world/support/RealRegistry.h"
#include "world/tile/Tile.h"

namespace {

// A screen behind an inventory pane: its stacks, which of them may be
// taken, whether a take succeeds, and what it was asked.
class FakeInventoryScreen : public Touch::IInventoryPaneCallback {
public:
    // Every request is noted, also one that is then refused, so a test can tell "not asked" from
    // "asked and turned down".
    bool addItem(const Touch::InventoryPane*, int index) override {
        taken.push_back(index);
        return takes;
    }
    bool isAllowed(int index) override { return disallowed.count(index) == 0; }
    std::vector<const ItemInstance*> getItems(const Touch::InventoryPane*) override { return stacks; }

    std::vector<const ItemInstance*> stacks;
    std::set<int> disallowed;
    bool takes = true;
    std::vector<int> taken;
};

class FakeCraftingScreen : public IItemPaneCallback {
public:
    void onItemSelected(const ItemPane* pane, int index) override { chosen.emplace_back(pane, index); }
    // The list stays empty in these tests: the number of cells comes from the count given to the
    // pane's constructor, not from here.
    std::vector<CItem*>& getItems(const ItemPane*) override { return entries; }

    std::vector<CItem*> entries;
    std::vector<std::pair<const ItemPane*, int>> chosen;
};

// The game's registries, two pixels to a GUI unit, and the mouse at rest.
class ItemPanesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        savedScale = Gui::GuiScale;
        savedInverse = Gui::InvGuiScale;
        // The two scales are separate statics and must stay each other's inverse; 2 and 0.5 match
        // the factor 2 that the tests use to turn GUI points into pixels.
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
        releaseMouse();
    }
    void TearDown() override {
        releaseMouse();
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = savedInverse;
    }
    static void releaseMouse() {
        // A button-up is fed before the reset, so that a press left hanging by one test does not
        // count as held in the next. Some tests end in the middle of a drag and rely on this.
        Mouse::feed(1, 0, 0, 0);
        Mouse::reset();
    }
    // A press and release at a GUI point, polled as the pane's frames poll.
    template <typename Pane>
    void tap(Pane& pane, float x, float y) {
        // The press and the release are polled separately, so the pane sees the button down in one
        // frame and up in the next.
        Mouse::feed(1, 1, static_cast<int>(x * 2), static_cast<int>(y * 2));
        pane.handleUserInput();
        Mouse::feed(1, 0, static_cast<int>(x * 2), static_cast<int>(y * 2));
        pane.handleUserInput();
    }
    // The pane of a chest screen: 20-unit cells in a 90 × 60 area at (10, 20).
    std::unique_ptr<Touch::InventoryPane> inventoryPane(int numItems) {
        return std::make_unique<Touch::InventoryPane>(&screen, nullptr, IntRectangle{10, 20, 90, 60}, 90, 4.0f,
                                                      numItems, 20, 4, false);
    }

    float savedScale = 1.0f, savedInverse = 1.0f;
    FakeInventoryScreen screen;
};

// Columns are width / itemSize in whole numbers but at least 1, and rows are rounded up: 90 / 20
// gives 4 columns, and 13 items then need 4 rows. The floor of 1 matters for a width of 15, where
// 15 / 20 = 0 columns could hold nothing.
TEST_F(ItemPanesTest, TheInventoryGridFitsAsManyCellsAsTheWidthHolds) {
    struct Case {
        const char* name;
        int width, itemSize, numItems;
        int columns, rows;
    } cases[] = {
        {"four of 20 in 90", 90, 20, 12, 4, 3},
        {"a part row counts", 90, 20, 13, 4, 4},
        {"one when none fits", 15, 20, 3, 1, 3},
    };
    for (const Case& c : cases) {
        Touch::InventoryPane pane(&screen, nullptr, {0, 0, c.width, 60}, c.width, 4.0f, c.numItems, c.itemSize, 4,
                                  false);
        EXPECT_EQ(pane.getColumns(), c.columns) << c.name;
        EXPECT_EQ(pane.getRows(), c.rows) << c.name;
    }
}

// The point (35, 25) is 25 units into an area that starts at x 10, so column 25 / 20 = 1 of row 0.
// A flash needs both answers: the item is allowed, and the screen took it. If either is missing,
// flashItem and flashTicks stay at -1.
TEST_F(ItemPanesTest, ATapTakesAnAllowedItemAndFlashesItForSevenTicks) {
    const ItemInstance apple(Item::apple, 3);
    struct Case {
        const char* name;
        bool allowed, takes;
        bool asked, flashes;
    } cases[] = {
        {"allowed and taken", true, true, true, true},
        {"not allowed: the screen is not asked", false, true, false, false},
        {"the screen refuses", true, false, true, false},
    };
    for (const Case& c : cases) {
        // A fresh fake for each case, assigned in place so that its address stays the same for the
        // pane created next.
        screen = FakeInventoryScreen();
        screen.stacks = {nullptr, &apple};
        if (!c.allowed) screen.disallowed.insert(1);
        screen.takes = c.takes;
        auto pane = inventoryPane(2);
        tap(*pane, 35.0f, 25.0f); // cell 1
        EXPECT_EQ(screen.taken, c.asked ? std::vector<int>{1} : std::vector<int>{}) << c.name;
        EXPECT_EQ(pane->flashItem, c.flashes ? 1 : -1) << c.name;
        EXPECT_EQ(pane->flashTicks, c.flashes ? 7 : -1) << c.name;
        EXPECT_EQ(pane->getSelectedIndex(), -1) << c.name; // the pane never keeps one
    }
}

TEST_F(ItemPanesTest, TheFlashBrightensEachTickAndEndsAfterSeven) {
    const ItemInstance apple(Item::apple, 3);
    screen.stacks = {&apple};
    auto pane = inventoryPane(1);
    tap(*pane, 15.0f, 25.0f);
    std::vector<int> levels;
    // The brightness is read before each tick, so the levels run from 7 ticks left down to 1: (255
    // - 15 * 7) is 150 and (255 - 15 * 1) is 240.
    while (pane->flashTicks > 0) {
        levels.push_back(static_cast<int>(std::lround(Touch::InventoryPane::flashBrightness(pane->flashTicks) * 255)));
        pane->tick();
    }
    EXPECT_EQ(levels, (std::vector<int>{150, 165, 180, 195, 210, 225, 240}));
    pane->tick();
    EXPECT_EQ(pane->flashTicks, -1); // keeps counting below 0
}

// The area starts at (10, 20), and presses count from 4 units left of it and 6 above: x 6 and y 14
// are in, x 5 and y 13 are out. Forty items make ten rows of 20, far more than the 60 units shown,
// so there is something to drag.
TEST_F(ItemPanesTest, APressInTheWidenedBandMayDragButTakesNothing) {
    const ItemInstance apple(Item::apple, 3);
    screen.stacks = std::vector<const ItemInstance*>(40, &apple);
    auto pane = inventoryPane(40);
    struct Case {
        const char* name;
        float x, y;
        bool tracks;
    } cases[] = {
        {"4 units left of the area", 6.0f, 50.0f, true},
        {"6 units above it", 50.0f, 14.0f, true},
        {"5 units left", 5.0f, 50.0f, false},
        {"7 units above", 50.0f, 13.0f, false},
    };
    for (const Case& c : cases) {
        releaseMouse();
        pane->handleUserInput();
        Mouse::feed(1, 1, static_cast<int>(c.x * 2), static_cast<int>(c.y * 2));
        pane->handleUserInput();
        // A move of 10 units with the button still held, polled on its own, is what turns the
        // press into a drag.
        Mouse::feed(0, 0, static_cast<int>(c.x * 2), static_cast<int>((c.y + 10) * 2));
        pane->handleUserInput();
        EXPECT_EQ(pane->isDragging(), c.tracks) << c.name;
        Mouse::feed(1, 0, static_cast<int>(c.x * 2), static_cast<int>((c.y + 10) * 2));
        pane->handleUserInput();
    }
    EXPECT_TRUE(screen.taken.empty());
}

TEST_F(ItemPanesTest, IconsAreBakedByKindAtTheirCellsAndDarkWhenNotAllowed) {
    const ItemInstance apple(Item::apple, 3);
    const ItemInstance stone(Tile::rock, 10);
    // Cell 5 (column 1, row 1) holds the apple, cell 6 stone; cell 0 is empty.
    screen.stacks = {nullptr, nullptr, nullptr, nullptr, nullptr, &apple, &stone};
    auto pane = inventoryPane(7);
    // Area edge, one cell of 20 and two insets of 4 make 38 across and 48 down, the corner the
    // baked quad is compared with further on.
    EXPECT_FLOAT_EQ(pane->iconX(5), 10.0f + 20.0f + 4.0f + 4.0f);
    EXPECT_FLOAT_EQ(pane->iconY(5), 20.0f + 20.0f + 4.0f + 4.0f);

    // Bakes one kind of icon into an outer batch that stays open, and copies the vertices out
    // before cancel drops them. The Tesselator is shared, so begin and end calls must work
    // normally again before this returns, or later drawing would be swallowed.
    const auto baked = [&](ItemRenderChunkType type) {
        Tesselator& t = Tesselator::instance;
        t.beginOverride();
        pane->buildInventoryItemsChunk(type);
        std::vector<batchread::Vertex> v = batchread::vertices();
        t.voidBeginAndEndCalls(false);
        t.cancel();
        return v;
    };
    std::vector<batchread::Vertex> items = baked(ITEM_CHUNK_ITEMS);
    ASSERT_EQ(items.size(), 4u); // the apple's one quad
    // The smallest x and y give the quad's top left corner whatever order its vertices come in.
    float x0 = 1e9f, y0 = 1e9f;
    for (const batchread::Vertex& v : items) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        EXPECT_EQ(v.r, 255);
    }
    EXPECT_FLOAT_EQ(x0, 38.0f);
    EXPECT_FLOAT_EQ(y0, 48.0f);
    EXPECT_FALSE(baked(ITEM_CHUNK_BLOCK_TILES).empty()); // the stone block
    EXPECT_TRUE(baked(ITEM_CHUNK_FLAT_TILES).empty());

    // The pane already exists at this point, so the darker result shows that permission is asked
    // for at each bake and not kept from construction. The colour falls to a quarter, 0.25 * 255 =
    // 63.75, hence the tolerance of 1.
    screen.disallowed.insert(5);
    for (const batchread::Vertex& v : baked(ITEM_CHUNK_ITEMS)) EXPECT_NEAR(v.r, 64, 1);
}

// The direction decides the grid, not the space: 120 units could hold three cells of 32, yet the
// vertical pane keeps one column. Rows are 22 units high, so row 2 starts at 30 + 44 = 74; cells
// of the horizontal pane are 32 wide, so cell 3 starts at 20 + 96 = 116.
TEST_F(ItemPanesTest, AVerticalItemPaneIsOneColumnOfRowsAndAHorizontalOneARowOfCells) {
    FakeCraftingScreen crafting;
    ItemPane list(&crafting, nullptr, {100, 30, 120, 150}, 9, 240, 480, true);
    EXPECT_EQ(list.getColumns(), 1);
    EXPECT_EQ(list.getRows(), 9);
    ScrollingPane::GridItem cell;
    list.getGridItemFor_slow(2, cell);
    EXPECT_FLOAT_EQ(cell.yf, 30.0f + 2 * 22.0f);

    ItemPane row(&crafting, nullptr, {20, 180, 300, 40}, 7, 240, 480, false);
    EXPECT_EQ(row.getColumns(), 7);
    EXPECT_EQ(row.getRows(), 1);
    row.getGridItemFor_slow(3, cell);
    EXPECT_FLOAT_EQ(cell.xf, 20.0f + 3 * 32.0f);
}

TEST_F(ItemPanesTest, TappingOrHoldingAnEntryTellsTheScreenAndMarksIt) {
    FakeCraftingScreen crafting;
    ItemPane pane(&crafting, nullptr, {100, 30, 120, 150}, 9, 240, 480, true);
    // The tap is at y 101, and (101 - 30) / 22 gives row 3.
    tap(pane, 150.0f, 30.0f + 22 * 3 + 5); // row 3
    ASSERT_EQ(crafting.chosen.size(), 1u);
    EXPECT_EQ(crafting.chosen[0].first, &pane);
    EXPECT_EQ(crafting.chosen[0].second, 3);
    EXPECT_EQ(pane.getSelectedIndex(), 3);

    // The band from the top of the screen to touchBottom, 4 units past the
    // sides, starts drags; a press there chooses nothing.
    tap(pane, 97.0f, 5.0f);
    // The pane spans x 100 to 220, so 97 and 223 are each 3 units outside it and still within the
    // 4-unit margin, as y 235 is still above the bottom limit of 240.
    tap(pane, 223.0f, 235.0f);
    EXPECT_EQ(crafting.chosen.size(), 1u);
    // The same spot again, now with a move of 20 units between the polls: the press that chose
    // nothing does start a drag. The button is left down here, and TearDown releases it.
    Mouse::feed(1, 1, 97 * 2, 5 * 2);
    pane.handleUserInput();
    Mouse::feed(0, 0, 97 * 2, 25 * 2);
    pane.handleUserInput();
    EXPECT_TRUE(pane.isDragging());
}

} // namespace

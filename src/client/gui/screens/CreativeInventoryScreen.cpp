/*
 * Builds a static list of stacks once, splits it by category and shows each part as a scrolling
 * pane behind its own tab. The constructor fills the lists, init creates the frame and buttons,
 * and setupPositions places them and makes the panes, so it needs both earlier steps. A pane calls
 * back through getItems and addItem, where its position in the pane array selects the list and the
 * index selects the stack. A tab click changes selectedTab, which tick and render use to pick the
 * one live pane, and currentTab, which decides the tab drawn in front.
 */
#include "client/gui/screens/CreativeInventoryScreen.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/input/Mouse.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"

std::vector<ItemInstance> CreativeInventoryScreen::items;
// Holds copies of the entries in items, so the two are cleared and refilled together. The panes
// are handed pointers into these vectors, which is why the lists must not change while a screen is
// open.
std::array<std::vector<ItemInstance>, CreativeInventoryScreen::NUM_TABS> CreativeInventoryScreen::filteredItems;

namespace {

const char* const Spritesheet = "gui/spritesheet.png";
const IntRectangle FrameSource{34, 43, 14, 14};
const IntRectangle TabSource{49, 43, 14, 14};
const IntRectangle LeftHandedTabSource{65, 55, 14, 14};
// The value does not fit a signed int, so it is written as unsigned and cast to keep the same
// bits.
constexpr int StripColour = static_cast<int>(0xff333333u);

// Wool, carpet and dye are listed in this order of colours.
constexpr int ColourOrder[16] = {0, 8, 7, 15, 12, 14, 1, 4, 5, 13, 9, 3, 11, 10, 2, 6};

} // namespace

CreativeInventoryScreen::CreativeInventoryScreen() {
    // The stacks point into the registries: a catalogue of registries that
    // were since rebuilt is made again, and none is made before they exist.
    if (!items.empty() && items.front().tile != Tile::stoneBrick) {
        items.clear();
        for (auto& list : filteredItems) list.clear();
    }
    if (items.empty() && Tile::stoneBrick != nullptr) populateItems();
}

CreativeInventoryScreen::~CreativeInventoryScreen() = default;

// Leaves 25 units of the height, shares the rest among five buttons (four tabs and the close
// button) and takes off the 2-unit spacing, with 30 as the upper limit. A height of 160 gives 135
// / 5 - 2 = 25; from 185 upwards the result stays 30.
int CreativeInventoryScreen::tabSizeFor(int h) {
    const int size = (h - 25) / 5 - 2;
    return size < 30 ? size : 30;
}

bool CreativeInventoryScreen::leftHanded() const {
    return cubeshire != nullptr && cubeshire->options.getBooleanValue(&Options::Option::LEFT_HANDED);
}

// Creates the widgets with their sizes but leaves their places to setupPositions. The tab
// background has to exist before the tabs, since each tab is given a raw pointer to it.
void CreativeInventoryScreen::init() {
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    NinePatchFactory factory(textures, Spritesheet);
    frame = factory.createSymmetrical(FrameSource, 3, 3, 14.0f, 14.0f);
    tabSize = tabSizeFor(height);
    const IntRectangle tabSource = leftHanded() ? LeftHandedTabSource : TabSource;
    tabBackground = factory.createSymmetrical(tabSource, 3, 3, static_cast<float>(tabSize), static_cast<float>(tabSize));

    tabs.clear();
    // Tab k gets the id FIRST_TAB_ID + k and the category k + 1, so ids 6 to 9 stand for
    // categories 1 to 4. buttonClicked and populateFilteredItems depend on the same offsets.
    for (int k = 0; k < NUM_TABS; ++k) createInventoryTabButton(FIRST_TAB_ID + k, k + 1);

    closeButton = std::make_shared<ImageWithBackground>(CLOSE_ID);
    closeButton->init(textures, tabSize, tabSize, tabSource, tabSource, 2, 2, Spritesheet);
    closeButton->setSize(static_cast<float>(tabSize), static_cast<float>(tabSize - 1));
    ImageDef image;
    image.name = Spritesheet;
    image.x = 0;
    image.y = 1;
    image.width = 18.0f;
    image.height = 18.0f;
    image.sourceX = 60;
    image.sourceY = 0;
    image.sourceWidth = 18;
    image.sourceHeight = 18;
    image.useSourceRect = true;
    closeButton->setImageDef(image, false);

    // This list holds raw pointers, while tabs and closeButton own the buttons. Because tabs was
    // just emptied, old entries would point at destroyed buttons, so the list is refilled from the
    // start.
    buttons.clear();
    for (const TabButtonWithMeta& tab : tabs) buttons.push_back(tab.button.get());
    buttons.push_back(closeButton.get());
    currentTab = tabs.front().button.get();
}

void CreativeInventoryScreen::createInventoryTabButton(int id, int meta) {
    // The button receives the address of currentTab instead of its value, so the one assignment in
    // buttonClicked is visible to all the tabs without telling each of them.
    auto button = std::make_shared<CategoryButton>(id, tabBackground.get(), tabBackground.get(), &currentTab);
    button->width = tabSize;
    button->height = tabSize;
    button->setOverrideScreenRendering(true);
    tabs.push_back(TabButtonWithMeta{meta, button});
}

// Places the frame beside the column of tabs, which stands on the right in the left-handed layout
// and on the left otherwise. At 320 by 185 with tabs of 30, the frame is 286 by 160 and starts at
// x 32, while the tabs start at x 5 and reach 3 units into it. That overlap lets the current tab,
// drawn last, join the frame.
void CreativeInventoryScreen::setupPositions() {
    if (!frame || !closeButton) return;
    const bool left = leftHanded();
    const int frameWidth = width - 4 - tabSize;
    const int frameHeight = height - 25;
    frame->setSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    frameY = 2;
    frameX = left ? 2 : tabSize + 2;
    const int tabX = left ? frameX + frameWidth - 2 : frameX - tabSize + 3;
    closeButton->x = tabX;
    closeButton->y = frameY;
    // The tabs are stacked upwards from the bottom, first category lowest, with the close button
    // at the top. For a frame height of 160 and a close button 29 high they land at y 130, 98, 66
    // and 34, just below the close button, which ends at 31.
    int tabY = frameHeight - closeButton->height - 1;
    for (const TabButtonWithMeta& tab : tabs) {
        tab.button->x = tabX;
        tab.button->y = tabY;
        tab.button->width = tabSize;
        tab.button->height = tabSize;
        tabY -= tabSize + tabSpacing;
    }
    if (panes[0]) return;
    // The panes keep the rectangle of the first layout, and with it each
    // tab's scroll position.
    paneMargin = ((frameWidth - 14) % 26) / 2;
    const IntRectangle grid{frameX + 7 + paneMargin, frameY + 8, 26 * ((frameWidth - 14) / 26), frameHeight - 16};
    for (int k = 0; k < NUM_TABS; ++k) {
        // The cell count is fixed here from the list's size, so the lists must be filled before
        // the first layout.
        panes[static_cast<size_t>(k)] = std::make_shared<Touch::InventoryPane>(
            this, cubeshire, grid, grid.w, 1.0f, static_cast<int>(filteredItems[static_cast<size_t>(k)].size()), 26,
            1, false);
    }
}

// Only the pane of the selected tab advances; the others stand still until they are chosen. The
// null test covers ticks that arrive before the first layout.
void CreativeInventoryScreen::tick() {
    if (selectedTab >= 0 && selectedTab < NUM_TABS && panes[static_cast<size_t>(selectedTab)]) {
        panes[static_cast<size_t>(selectedTab)]->tick();
    }
}

bool CreativeInventoryScreen::renderGameBehind() {
    return cubeshire == nullptr || cubeshire->options.fancyGraphics;
}

// Closes on the release, yet returns true for the press as well, so both halves of the event are
// reported as handled.
bool CreativeInventoryScreen::handleBackEvent(bool down) {
    if (!down && cubeshire != nullptr) cubeshire->setScreen(nullptr);
    return true;
}

void CreativeInventoryScreen::buttonClicked(Button* b) {
    if (b == closeButton.get()) {
        if (cubeshire != nullptr) cubeshire->setScreen(nullptr);
        return;
    }
    // Lets only ids 6 to 9 through. Id 8, for example, gives selectedTab 2, which shows the stacks
    // of category 3.
    if (b == nullptr || b->id <= CLOSE_ID || b->id >= FIRST_TAB_ID + NUM_TABS) return;
    selectedTab = b->id - FIRST_TAB_ID;
    currentTab = b;
    setupPositions();
}

void CreativeInventoryScreen::mouseClicked(int x, int y, int button) {
    Screen::mouseClicked(x, y, button);
    // The gui is given the position read from Mouse, not the x and y that this screen received.
    if (button == 1 && cubeshire != nullptr) cubeshire->gui.handleClick(1, Mouse::getX(), Mouse::getY());
}

void CreativeInventoryScreen::mouseReleased(int x, int y, int button) {
    Screen::mouseReleased(x, y, button);
    for (const TabButtonWithMeta& tab : tabs) tab.button->released(x, y);
}

int CreativeInventoryScreen::paneIndex(const Touch::InventoryPane* pane) const {
    for (int k = 0; k < NUM_TABS; ++k) {
        if (panes[static_cast<size_t>(k)].get() == pane) return k;
    }
    return 0;
}

// The pointers lead straight into the static list, in the same order that addItem indexes, so a
// cell number means the same stack in both.
std::vector<const ItemInstance*> CreativeInventoryScreen::getItems(const Touch::InventoryPane* pane) {
    std::vector<const ItemInstance*> out;
    for (const ItemInstance& stack : filteredItems[static_cast<size_t>(paneIndex(pane))]) out.push_back(&stack);
    return out;
}

// Selects the matching hotbar slot if the stack is already linked there; otherwise it writes a
// copy and links the selected slot to it. Returns false, with the inventory untouched, for a bad
// index, a missing player or a selected slot that cannot be linked.
bool CreativeInventoryScreen::addItem(const Touch::InventoryPane* pane, int index) {
    const std::vector<ItemInstance>& list = filteredItems[static_cast<size_t>(paneIndex(pane))];
    // The cast turns a negative index into a very large number, so one comparison rejects both
    // ends of the range.
    if (static_cast<unsigned>(index) >= list.size()) return false;
    if (cubeshire == nullptr || cubeshire->player == nullptr || !cubeshire->player->inventory) return false;
    Inventory& inventory = *cubeshire->player->inventory;
    const ItemInstance& stack = list[static_cast<size_t>(index)];
    const int h = inventory.getLinkedSlotForItemAndAux(stack.getId(), stack.getAuxValue());
    const int selected = inventory.selectedSlot;
    // The last slot that the gui counts is left out: with 9 slots only 0 to 7 pass, and a match in
    // slot 8 is handled like no match at all.
    if (h >= 0 && h < cubeshire->gui.getNumSlots() - 1) {
        inventory.selectSlot(h);
    } else {
        // The storage slot under the selected hotbar slot takes the copy.
        const int slot = selected + Inventory::SELECTION_SIZE;
        if (selected < 0 || selected >= inventory.getLinkedSlotsCount() || slot >= inventory.getContainerSize()) {
            return false;
        }
        // setItem takes a pointer to a stack it could change, so it gets a local copy and the
        // shared catalogue entry stays as it is.
        ItemInstance copy = stack;
        inventory.setItem(slot, &copy);
        inventory.linkSlot(selected, slot);
        inventory.setItem(selected, &copy);
    }
    cubeshire->gui.resetItemNameOverlay();
    cubeshire->gui.flashSlot(inventory.selectedSlot);
    return true;
}

ItemInstance CreativeInventoryScreen::tabIcon(int meta) {
    switch (meta) {
    case 2: return ItemInstance(Tile::bookshelf);
    case 3: return ItemInstance(Item::sword_iron);
    case 4: return ItemInstance(Item::seeds_wheat);
    default: return ItemInstance(Tile::redBrick);
    }
}

// Scales the icon with the tab, where 25 units mean full size: a tab of 30 gives 1.2, and 28 / 25
// = 1.12 while it is pressed. The offsets of 7 and 8 move the icon back from the tab's middle by
// about half its width and height.
void CreativeInventoryScreen::drawIcon(int meta, const Button& button, bool dimmed, bool pressed) {
    if (cubeshire == nullptr) return;
    const ItemInstance icon = tabIcon(meta);
    const float scale = static_cast<float>(pressed ? tabSize - 2 : tabSize) / 25.0f;
    ItemRenderer::renderGuiItemNew(cubeshire->textures.get(), &icon, 0,
                                   static_cast<float>(button.x + tabSize / 2 - 7),
                                   static_cast<float>(button.y) + static_cast<float>(tabSize) * 0.5f - 8.0f, 1.0f,
                                   dimmed ? 0.7f : 1.0f, scale);
}

void CreativeInventoryScreen::drawTab(const TabButtonWithMeta& tab, bool current, int mouseX, int mouseY) {
    Button& button = *tab.button;
    if (current) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    else glColor4f(0.75f, 0.75f, 0.75f, 1.0f);
    button.render(cubeshire, mouseX, mouseY);
    // The icon shrinks only while the pointer is still over the pressed button, so dragging off it
    // restores the full size.
    drawIcon(tab.meta, button, !current, button.pressed && button.isInside(mouseX, mouseY));
}

// The drawing order makes the layers: the other tabs first, then the frame over their edges, the
// pane inside it, and the current tab last so that it covers the frame's edge.
void CreativeInventoryScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    if (cubeshire != nullptr) cubeshire->gui.renderToolBar(partialTick, 1.0f);
    for (const TabButtonWithMeta& tab : tabs) {
        if (tab.button.get() != currentTab) drawTab(tab, false, mouseX, mouseY);
    }
    // The GL colour stays set between calls and drawTab sets grey for the other tabs, so white is
    // restored before the frame is drawn.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (frame) frame->draw(Tesselator::instance, static_cast<float>(frameX), static_cast<float>(frameY));
    if (selectedTab >= 0 && selectedTab < NUM_TABS && panes[static_cast<size_t>(selectedTab)]) {
        Touch::InventoryPane& pane = *panes[static_cast<size_t>(selectedTab)];
        const IntRectangle& grid = pane.getArea();
        const int top = grid.y - pane.borderY;
        const int bottom = grid.y + grid.h + pane.borderY;
        // These two strips cover the spare units beside the grid that whole columns could not use.
        // With a paneMargin of 0 both have no width.
        fill(grid.x - paneMargin - pane.borderX, top, grid.x - pane.borderX, bottom, StripColour);
        const int right = grid.x + grid.w + pane.borderX;
        fill(right, top, right + paneMargin, bottom, StripColour);
        pane.render(mouseX, mouseY, partialTick);
    }
    Screen::render(mouseX, mouseY, partialTick);
    for (const TabButtonWithMeta& tab : tabs) {
        if (tab.button.get() == currentTab) drawTab(tab, true, mouseX, mouseY);
    }
    if (cubeshire != nullptr) cubeshire->gui.renderOnSelectItemNameText(width, font, height - 19);
}

// A null tile is left out without a gap, so an entry that is not registered does not stop the rest
// of the catalogue from being built.
void CreativeInventoryScreen::populateItem(Tile* tile, int count, int aux) {
    if (tile != nullptr) items.emplace_back(tile, count, aux);
}

void CreativeInventoryScreen::populateItem(Item* item, int count, int aux) {
    if (item != nullptr) items.emplace_back(item, count, aux);
}

// Copies each stack into the list of its category and keeps the order of items, so the order of
// the calls in populateItems is the order of the cells. The tile's category is used when there is
// a tile, then the item's; a stack with neither gets 0 and appears in no tab.
void CreativeInventoryScreen::populateFilteredItems() {
    for (auto& list : filteredItems) list.clear();
    for (const ItemInstance& stack : items) {
        const int category = stack.tile != nullptr ? stack.tile->creativeCategory
                             : stack.item != nullptr ? stack.item->creativeCategory
                                                     : 0;
        // The four tabs have no room for any other category.
        if (category >= 1 && category <= NUM_TABS) filteredItems[static_cast<size_t>(category - 1)].push_back(stack);
    }
}

// The order of the calls sets only the order inside a tab. Which tab a stack lands in comes from
// its creativeCategory, so moving a line to another group here does not move it to another tab.
void CreativeInventoryScreen::populateItems() {
    auto tile = [](Tile* t, int count = 1, int aux = 0) { populateItem(t, count, aux); };
    auto item = [](Item* i, int count = 1, int aux = 0) { populateItem(i, count, aux); };
    auto tileAux = [&](Tile* t, std::initializer_list<int> auxes, int count = 1) {
        for (int aux : auxes) tile(t, count, aux);
    };
    // The parameter is auto so that overload resolution picks the Tile or the Item form of
    // populateItem. Each call adds 16 stacks, one for each aux value from 0 to 15.
    auto colours = [&](auto* thing) {
        for (int aux : ColourOrder) populateItem(thing, 1, aux);
    };

    // Building blocks.
    tile(Tile::stoneBrick);
    tileAux(Tile::stoneBrickSmooth, {0, 1, 2});
    tile(Tile::mossStone);
    tileAux(Tile::wood, {0, 1, 2, 3});
    tile(Tile::redBrick);
    tile(Tile::rock);
    tile(Tile::dirt);
    tile(Tile::grass);
    tile(Tile::clay);
    // The trailing 5 is the stack size, which addItem copies along, so choosing this cell gives
    // five at once.
    tileAux(Tile::sandStone, {0, 1, 2}, 5);
    tile(Tile::sand);
    tile(Tile::gravel);
    tileAux(Tile::treeTrunk, {0, 1, 2, 3}, 5);
    tile(Tile::netherBrick);
    tile(Tile::netherrack);
    tile(Tile::unbreakable);
    tile(Tile::stairs_stone);
    tile(Tile::stairs_wood);
    tile(Tile::woodStairsDark);
    tile(Tile::woodStairsBirch);
    tile(Tile::woodStairsJungle);
    tile(Tile::stairs_brick);
    tile(Tile::stairs_sandStone);
    tile(Tile::stairs_stoneBrickSmooth);
    tile(Tile::stairs_netherBricks);
    tile(Tile::stairs_quartz);
    tileAux(Tile::stoneSlabHalf, {0, 3});
    tileAux(Tile::woodSlabHalf, {0, 1, 2, 3});
    tileAux(Tile::stoneSlabHalf, {4, 1, 5, 6});
    tileAux(Tile::quartzBlock, {0, 2, 1});
    tile(Tile::coalOre);
    tile(Tile::ironOre);
    tile(Tile::goldOre);
    tile(Tile::emeraldOre);
    tile(Tile::lapisOre);
    tile(Tile::redStoneOre);
    tile(Tile::obsidian);
    tile(Tile::ice);
    tile(Tile::snow);

    // Decoration.
    tile(Tile::cobbleWall);
    tile(Tile::cobbleWall, 5, 1);
    tile(Tile::goldBlock);
    tile(Tile::ironBlock);
    tile(Tile::emeraldBlock);
    tile(Tile::lapisBlock);
    tile(Tile::coalBlock);
    tile(Tile::topSnow);
    tile(Tile::glass);
    tile(Tile::lightGem);
    tile(Tile::netherReactor);
    tile(Tile::ladder);
    tile(Tile::sponge);
    tile(Tile::thinGlass);
    item(Item::door_wood);
    tile(Tile::trapdoor);
    tile(Tile::fence);
    tile(Tile::fenceGate);
    tile(Tile::ironFence);
    item(Item::bed);
    tile(Tile::bookshelf);
    item(Item::painting);
    tile(Tile::workBench);
    tile(Tile::stonecutterBench);
    tile(Tile::chest);
    tile(Tile::furnace);
    tile(Tile::flower);
    tile(Tile::rose);
    tile(Tile::mushroom1);
    tile(Tile::mushroom2);
    tile(Tile::cactus);
    tile(Tile::melon);
    tile(Tile::pumpkin);
    tile(Tile::litPumpkin);
    tile(Tile::web);
    tile(Tile::hayBlock);
    tileAux(Tile::tallgrass, {1, 2}, 5);
    tile(Tile::deadBush);
    tileAux(Tile::sapling, {0, 1, 2});
    tileAux(Tile::leaves, {0, 1, 2, 3});
    item(Item::cake);
    item(Item::sign);
    colours(Tile::cloth);
    colours(Tile::woolCarpet);

    // Tools and mechanisms.
    tile(Tile::rail);
    tile(Tile::goldenRail);
    tile(Tile::torch);
    item(Item::bucket);
    // The liquid's tile id serves as the bucket's aux value. The test is needed here because the
    // id is read before populateItem could check anything.
    if (Tile::water != nullptr) item(Item::bucket, 1, Tile::water->id);
    if (Tile::lava != nullptr) item(Item::bucket, 1, Tile::lava->id);
    tile(Tile::tnt);
    item(Item::hoe_iron);
    item(Item::sword_iron);
    item(Item::bow);
    item(Item::flintAndSteel);
    item(Item::shears);
    item(Item::clock);
    item(Item::compass);
    item(Item::minecart);
    for (int aux : {10, 11, 12, 13}) item(Item::mobPlacer, 1, aux);

    // Farming and food.
    item(Item::reeds);
    item(Item::wheat);
    item(Item::seeds_wheat);
    item(Item::seeds_pumpkin);
    item(Item::seeds_melon);
    item(Item::carrot);
    item(Item::potato);
    item(Item::seeds_beetroot);
    item(Item::egg);
    colours(Item::dye_powder);

    // Comes last because it copies from the finished list: a stack added to items after this call
    // would be in no tab.
    populateFilteredItems();
}

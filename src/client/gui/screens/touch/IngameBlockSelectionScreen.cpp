/*
 * Lays the storage slots out as a scrolling pane and acts as that pane's callback. The pane counts
 * cells from 0 while the inventory counts its hotbar positions first, so getItems and addItem must
 * agree on an offset of SELECTION_SIZE. init creates the pane and gives the buttons their sizes,
 * which setupPositions then reads, so init has to come first. Choosing a cell changes the hotbar
 * through the inventory, and the HUD then shows the result.
 */
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/ArmorScreen.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "client/input/Mouse.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/texture/Textures.h"
#include "client/sound/SoundEngine.h"
#include "world/inventory/Inventory.h"

namespace Touch {

namespace {
constexpr int ButtonWidth = 38;
constexpr int ButtonHeight = 18;
} // namespace

IngameBlockSelectionScreen::IngameBlockSelectionScreen()
    : header(HEADER_ID, "Select blocks"),
      backButton(BACK_ID, "Back"),
      craftButton(CRAFT_ID, "Craft"),
      armorButton(ARMOR_ID, "Armor") {}

IngameBlockSelectionScreen::~IngameBlockSelectionScreen() = default;

Inventory* IngameBlockSelectionScreen::inventory() const {
    if (cubeshire == nullptr || cubeshire->player == nullptr) return nullptr;
    return cubeshire->player->inventory.get();
}

void IngameBlockSelectionScreen::init() {
    for (TButton* b : {&backButton, &craftButton, &armorButton}) {
        b->width = ButtonWidth;
        b->height = ButtonHeight;
        b->init(cubeshire);
    }
    Inventory* inv = inventory();
    // One cell for each slot after the hotbar positions, or none while there is no player or
    // inventory.
    const int storage = inv != nullptr ? inv->getContainerSize() - Inventory::SELECTION_SIZE : 0;
    // As many whole cells as fit with 20 units to spare, then centred: a width of 320 gives 300 /
    // 32 = 9 columns, 288 wide, starting at x = 16.
    columns = (width - 20) / CELL_SIZE;
    // Starts 30 down and ends 26 above the bottom edge, which leaves room for the hotbar: a height
    // of 240 gives a grid 184 high, from 30 to 214.
    const IntRectangle grid{(width - CELL_SIZE * columns) / 2, 30, CELL_SIZE * columns, height - 56};
    pane = std::make_unique<InventoryPane>(this, cubeshire, grid, width, 4.0f, storage > 0 ? storage : 0, CELL_SIZE,
                                           4, true);
    // The grid's background reaches both screen edges.
    pane->borderX = grid.x;

    buttons.clear();
    buttons.push_back(&header);
    buttons.push_back(&backButton);
    // In creative mode Craft and Armor are still placed by setupPositions, but stay out of the
    // list of buttons.
    if (cubeshire == nullptr || !cubeshire->isCreativeMode()) {
        buttons.push_back(&craftButton);
        buttons.push_back(&armorButton);
    }
}

void IngameBlockSelectionScreen::setupPositions() {
    header.x = 0;
    header.y = 0;
    header.width = width;
    backButton.x = 4;
    backButton.y = 4;
    // Placed from the right edge inwards: at a width of 320 Armor starts at 320 - 4 - 38 = 278 and
    // Craft at 278 - 4 - 38 = 236.
    armorButton.x = width - 4 - armorButton.width;
    armorButton.y = 4;
    craftButton.x = armorButton.x - 4 - craftButton.width;
    craftButton.y = 4;
    const int windowWidth = cubeshire != nullptr ? cubeshire->width : 1;
    // Held in window pixels, hence the window's own width and the GUI scale: at scale 4 the strip
    // is 96 pixels high. Its 24 units end where the frame around the grid begins (30 - 6).
    clippingArea = IntRectangle{0, 0, windowWidth, static_cast<int>(24.0f * Gui::GuiScale)};
}

void IngameBlockSelectionScreen::render(int mouseX, int mouseY, float partialTick) {
    renderBackground(0);
    Screen::render(mouseX, mouseY, partialTick);
    if (!pane) return;
    pane->render(mouseX, mouseY, partialTick);
    if (cubeshire == nullptr) return;
    if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/itemframe.png");
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // A frame over the grid's edges.
    const IntRectangle& grid = pane->getArea();
    // Reaches 6 units above the grid and 4 below it. It comes after the pane so that it covers the
    // edges of the cells, and before the hotbar so that the hotbar lies on top.
    blit(0, grid.y - 6, 0, 0, width, grid.h + 10, 215, 256);
    cubeshire->gui.renderToolBar(partialTick, 1.0f);
    cubeshire->gui.renderOnSelectItemNameText(width, font, height - 19);
}

void IngameBlockSelectionScreen::tick() {
    if (pane) pane->tick();
    Screen::tick();
}

void IngameBlockSelectionScreen::removed() {
    if (cubeshire != nullptr) cubeshire->gui.inventoryUpdated();
}

bool IngameBlockSelectionScreen::hasClippingArea(IntRectangle& out) {
    out = clippingArea;
    return true;
}

void IngameBlockSelectionScreen::buttonClicked(Button* b) {
    if (cubeshire == nullptr || b == nullptr) return;
    if (b == &armorButton) {
        cubeshire->setScreen(new ArmorScreen());
        return;
    }
    // Crafting from the inventory lists only the 2×2 recipes.
    if (b->id == CRAFT_ID) cubeshire->setScreen(new WorkbenchScreen(0));
    else if (b->id == BACK_ID) cubeshire->setScreen(nullptr);
}

void IngameBlockSelectionScreen::mouseClicked(int x, int y, int button) {
    // The HUD gets the click first, at the position read from Mouse and not at x and y; the
    // screen's own handling follows in either case.
    if (button == 1 && cubeshire != nullptr) cubeshire->gui.handleClick(1, Mouse::getX(), Mouse::getY());
    Screen::mouseClicked(x, y, button);
}

void IngameBlockSelectionScreen::mouseReleased(int x, int y, int button) {
    Screen::mouseReleased(x, y, button);
}

std::vector<const ItemInstance*> IngameBlockSelectionScreen::getItems(const InventoryPane*) {
    std::vector<const ItemInstance*> out;
    Inventory* inv = inventory();
    if (inv == nullptr) return out;
    // Empty slots get an entry too. Leaving them out would shift the later cells, and addItem
    // would then pick a different slot from the one shown.
    for (int slot = Inventory::SELECTION_SIZE; slot < inv->getContainerSize(); ++slot) {
        out.push_back(inv->getItem(slot));
    }
    return out;
}

bool IngameBlockSelectionScreen::isAllowed(int index) {
    Inventory* inv = inventory();
    return inv != nullptr && index >= 0 && index < inv->getContainerSize();
}

bool IngameBlockSelectionScreen::addItem(const InventoryPane*, int index) {
    Inventory* inv = inventory();
    if (inv == nullptr || index < 0) return false;
    // Turns the cell back into a slot: with nine hotbar positions, cell 4 is slot 13.
    const int slot = index + Inventory::SELECTION_SIZE;
    if (slot >= inv->getContainerSize() || inv->getItem(slot) == nullptr) return false;
    const int h = inv->getLinkedSlotForItem(slot);
    // An item already linked to a hotbar position on show is just selected. The last HUD slot
    // doesn't count as one: with 5 slots, only positions 0 to 3 do. Otherwise, linked further
    // along or not at all, the item goes to the position selected now.
    if (h >= 0 && h < cubeshire->gui.getNumSlots() - 1) {
        inv->selectSlot(h);
    } else {
        inv->moveToSelectionSlot(inv->selectedSlot, slot);
    }
    if (cubeshire->soundEngine) cubeshire->soundEngine->playUI("random.pop2", 1.0f, 0.3f);
    cubeshire->gui.resetItemNameOverlay();
    cubeshire->gui.flashSlot(inv->selectedSlot);
    return true;
}

} // namespace Touch

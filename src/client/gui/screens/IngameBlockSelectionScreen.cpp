/*
 * Lays the inventory slots behind the hotbar range out as a grid and tracks one selected cell,
 * which keys and presses move. init derives columns, rows and slotCount from the inventory, and
 * drawing, hit testing and key handling all work from those numbers, so it has to run before them.
 * Confirming, by the OK key or by releasing on the selected slot, goes through selectSlotAndClose.
 * `selected` counts from the first storage slot, so Inventory::SELECTION_SIZE is added wherever it
 * meets the inventory.
 */
#include "client/gui/screens/IngameBlockSelectionScreen.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/Gui.h"
#include "client/gui/screens/ArmorScreen.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "client/sound/SoundEngine.h"
#include "world/inventory/Inventory.h"

IngameBlockSelectionScreen::IngameBlockSelectionScreen() : armorButton(ARMOR_ID, "Armor") {}

IngameBlockSelectionScreen::~IngameBlockSelectionScreen() = default;

// The player keeps ownership. The answer is null without a game or a player, so callers test it
// before use.
Inventory* IngameBlockSelectionScreen::inventory() const {
    if (cubeshire == nullptr || cubeshire->player == nullptr) return nullptr;
    return cubeshire->player->inventory.get();
}

void IngameBlockSelectionScreen::init() {
    Inventory* inv = inventory();
    const bool creative = cubeshire != nullptr && cubeshire->isCreativeMode();
    // Without an inventory the size is picked so that slotCount comes out as 1 and the grid still
    // has a cell.
    const int size = inv != nullptr ? inv->getContainerSize() : Inventory::SELECTION_SIZE + 1;
    columns = creative ? 14 : 9;
    slotCount = size - Inventory::SELECTION_SIZE;
    // The division rounds down: in nine columns a size of 45 gives 35 / 9 + 1 = 4 rows, and 46
    // gives 5.
    rows = (size - 10) / columns + 1;

    const int left = gridLeft();
    // The area is a little larger than the slots, so a press on the rim does not count as outside.
    // With a width of 320 and nine columns, left is 70 and the area runs from 68 to 256.
    gridArea.minX = static_cast<float>(left - 2);
    gridArea.maxX = static_cast<float>(left + 20 * columns + 6);
    gridArea.minY = static_cast<float>(hitTop());
    gridArea.maxY = static_cast<float>(rows * pitchY() + itemTop() + 4);

    const ItemInstance* held = inv != nullptr ? inv->getSelected() : nullptr;
    if (held == nullptr || held->isNull()) {
        selected = 0;
    } else {
        int found = -1;
        for (int s = Inventory::SELECTION_SIZE; s < size && found < 0; ++s) {
            // Pointers are compared, so this finds the very stack the player has selected, not
            // another one of the same kind.
            if (inv->getItem(s) == held) found = s - Inventory::SELECTION_SIZE;
        }
        // When no storage slot holds that stack, the earlier selection stays if it is still in
        // range; otherwise it falls back to slot 0.
        if (found >= 0) selected = found;
        else if (selected < 0 || selected >= slotCount) selected = 0;
    }

    // Emptied first, so that running init again does not list the armor button twice.
    buttons.clear();
    if (!creative) {
        armorButton.x = 0;
        armorButton.width = 42;
        armorButton.y = height - armorButton.height;
        buttons.push_back(&armorButton);
    }
}

void IngameBlockSelectionScreen::removed() {
    if (cubeshire != nullptr) cubeshire->gui.inventoryUpdated();
}

bool IngameBlockSelectionScreen::renderGameBehind() {
    return cubeshire != nullptr && !cubeshire->options.fancyGraphics;
}

void IngameBlockSelectionScreen::render(int mouseX, int mouseY, float partialTick) {
    // With the depth test off, the shade and the slots cover each other purely in the order they
    // are drawn.
    glDisable(GL_DEPTH_TEST);
    // The shade darkens the world; without the world behind it, it is the
    // whole background and is drawn solid.
    fill(0, 0, width, height, static_cast<int>(renderGameBehind() ? 0x80000000u : 0xff000000u));
    renderSlots();
    glEnable(GL_DEPTH_TEST);
    if (cubeshire != nullptr) cubeshire->gui.renderToolBar(partialTick, 0.0f);
    Screen::render(mouseX, mouseY, partialTick);
}

void IngameBlockSelectionScreen::renderSlots() {
    if (cubeshire == nullptr) return;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    blitOffset = -90.0f;
    if (cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/gui.png");
    const int left = gridLeft();
    for (int r = 0; r < rows; ++r) {
        if (columns == 9) {
            // Strips start three units above their items: 5 against an itemTop of 8 here, 0
            // against 3 in the wider grid. Change these offsets together with itemTop and pitchY.
            blit(left - 1, 5 + 22 * r, 0, 0, 182, 22);
        } else {
            // The strip is nine slots wide: its start, then its end again.
            const int tail = 20 * (columns - 8);
            blit(left - 1, 20 * r, 0, 0, 162, 22);
            // For 14 columns tail is 120: this piece copies source x 62 to 182, and the row
            // becomes 162 + 120 = 282 wide, two more than 14 slots of 20.
            blit(left + 161, 20 * r, 182 - tail, 0, tail, 22);
        }
    }
    // Drawn after the strips and before the items, so the frame lies over the former and under the
    // latter.
    if (selected >= 0) blit(left + 20 * (selected % columns) - 2, itemY(selected) - 4, 0, 22, 24, 22);

    Inventory* inv = inventory();
    if (inv == nullptr) return;
    const bool creative = cubeshire->gameMode && cubeshire->gameMode->isCreativeType();
    for (int i = 0; i < slotCount; ++i) {
        const ItemInstance* stack = inv->getItem(i + Inventory::SELECTION_SIZE);
        if (stack == nullptr) continue;
        const float x = static_cast<float>(itemX(i));
        const float y = static_cast<float>(itemY(i));
        ItemRenderer::renderGuiItemNew(cubeshire->textures.get(), stack, 0, x, y, 1.0f, 1.0f, 1.0f);
        if (creative) continue;
        // The count at a finer text size, on the same spot.
        glPushMatrix();
        glScalef(2.0f * Gui::InvGuiScale, 2.0f * Gui::InvGuiScale, 1.0f);
        // The position is multiplied by the inverse of the scale above, provided InvGuiScale is 1
        // / GuiScale; otherwise the count would drift away from its item.
        cubeshire->gui.renderSlotText(stack, x * Gui::GuiScale * 0.5f, y * Gui::GuiScale * 0.5f, true, true);
        glPopMatrix();
    }
}

void IngameBlockSelectionScreen::buttonClicked(Button* b) {
    if (b == &armorButton && cubeshire != nullptr) cubeshire->setScreen(new ArmorScreen());
}

int IngameBlockSelectionScreen::getSelectedSlot(int x, int y) const {
    const int left = gridLeft();
    // Tested before dividing, because integer division rounds toward zero and a point just left of
    // or above the grid would land in column or row 0.
    if (x < left || y < hitTop()) return -1;
    const int column = (x - left) / 20;
    if (column >= columns) return -1;
    // With left at 70 and nine columns, the point (95, 30) gives column 25 / 20 = 1 and row 26 /
    // 22 = 1, so slot 10. The check below rejects the unused end of the last row and points under
    // the grid.
    const int slot = ((y - hitTop()) / pitchY()) * columns + column;
    return slot < slotCount ? slot : -1;
}

void IngameBlockSelectionScreen::mouseClicked(int x, int y, int button) {
    if (button == 1) {
        const int slot = getSelectedSlot(x, y);
        if (slot >= 0) {
            selected = slot;
        } else if (gridArea.isInside(static_cast<float>(x), static_cast<float>(y))) {
            pressedOutside = false;
        } else {
            // A press that misses both the grid and the armor button is kept from Screen, and
            // releasing it outside the grid closes the screen.
            pressedOutside = !armorButton.isInside(x, y);
        }
    }
    if (!pressedOutside) Screen::mouseClicked(x, y, button);
}

void IngameBlockSelectionScreen::mouseReleased(int x, int y, int button) {
    if (button == 1) {
        const int slot = getSelectedSlot(x, y);
        // Pressing slot 3 and releasing over slot 4 confirms nothing: the frame stays on 3 and the
        // screen stays open.
        if (slot >= 0 && slot == selected) {
            selectSlotAndClose();
        } else if (pressedOutside && !gridArea.isInside(static_cast<float>(x), static_cast<float>(y))) {
            if (cubeshire != nullptr) cubeshire->setScreen(nullptr);
        }
    }
    if (!pressedOutside) Screen::mouseReleased(x, y, button);
}

void IngameBlockSelectionScreen::keyPressed(int key) {
    if (cubeshire == nullptr) return;
    const Options& options = cubeshire->options;
    const int row = selected / columns;
    const int column = selected % columns;
    // The column and row tests stop a move at the grid's edge instead of wrapping into the next
    // row.
    if (key == options.keyLeft.key && column > 0) {
        if (selected - 1 < slotCount) selected -= 1;
    } else if (key == options.keyRight.key && column < columns - 1) {
        if (selected + 1 < slotCount) selected += 1;
    } else if (key == options.keyDown.key && row < rows - 1) {
        // The last row can be short: with 40 slots in nine columns, down from slot 34 would give
        // 43, so the selection stays.
        if (selected + columns < slotCount) selected += columns;
    } else if (key == options.keyUp.key && row > 0) {
        selected -= columns;
    }
    if (key == options.keyMenuOk.key) selectSlotAndClose();
    if (key == options.keyMenuCancel.key) cubeshire->setScreen(nullptr);
}

void IngameBlockSelectionScreen::selectSlotAndClose() {
    Inventory* inv = inventory();
    if (cubeshire == nullptr) return;
    if (inv != nullptr && selected >= 0 && selected < slotCount) {
        inv->moveToSelectionSlot(0, selected + Inventory::SELECTION_SIZE);
        // Slot 0 is selected before flashSlot reads selectedSlot, so the flash falls on the slot
        // just filled.
        inv->selectSlot(0);
        cubeshire->gui.flashSlot(inv->selectedSlot);
    }
    // Also reached without an inventory or with a selection out of range, so confirming still
    // clicks and closes.
    if (cubeshire->soundEngine) cubeshire->soundEngine->playUI("random.click", 1.0f, 1.0f);
    cubeshire->setScreen(nullptr);
}

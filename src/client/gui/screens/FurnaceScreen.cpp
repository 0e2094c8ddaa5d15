/*
 * Shows a furnace's three slots beside a pane of the player's fuel and smeltable stacks, and moves
 * stacks between the two. recheckRecipes scans the storage and updateItems turns the result into
 * paneSlots and paneItems, two parallel lists that the pane's cells index. A click or a long hold
 * reaches addItem, which goes through handleAddItem and moveOver to change the inventory and the
 * furnace. When storage slots fill up or become empty, needsRebuild is raised and the next tick
 * builds the lists and the pane again.
 */
#include "client/gui/screens/FurnaceScreen.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/gui/Gui.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/renderer/Font.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "util/Stopwatch.h"
#include "world/entity/player/Player.h"
#include "world/inventory/FurnaceMenu.h"
#include "world/inventory/Inventory.h"
#include "world/item/crafting/CItem.h"
#include "world/item/crafting/FurnaceRecipes.h"
#include "world/tile/entity/FurnaceTileEntity.h"

namespace {

constexpr int TextColour = static_cast<int>(0xfff0f0f0u);

// Treats a null pointer, a null stack and a count of 0 or less alike, so callers can test once
// before reading the stack.
bool isEmpty(const ItemInstance* stack) { return stack == nullptr || stack->isNull() || stack->count <= 0; }

ItemInstance smeltingResult(int id) {
    FurnaceRecipes* recipes = FurnaceRecipes::getInstance();
    return recipes != nullptr ? recipes->getResult(id) : ItemInstance();
}

} // namespace

// Each slot button carries its furnace slot number as its id, which buttonClicked uses directly as
// the selected slot and as the slot to empty.
FurnaceScreen::FurnaceScreen(Player* player, FurnaceTileEntity* furnace)
    : BaseContainerScreen(player, std::make_unique<FurnaceMenu>(furnace)),
      inputButton(FurnaceTileEntity::SLOT_INPUT),
      fuelButton(FurnaceTileEntity::SLOT_FUEL),
      resultButton(FurnaceTileEntity::SLOT_RESULT),
      furnaceHeader(5, "Furnace"),
      furnace(furnace) {}

FurnaceScreen::~FurnaceScreen() = default;

// Compared before and after a move to learn whether a storage slot was emptied or filled, which is
// what makes the pane's cells out of date.
int FurnaceScreen::emptySlots() const {
    FillingContainer* own = inventory();
    return own != nullptr ? own->getEmptySlotsCount() : 0;
}

void FurnaceScreen::init() {
    BaseContainerScreen::init();
    buttons.push_back(&furnaceHeader);
    buttons.push_back(&inputButton);
    buttons.push_back(&fuelButton);
    buttons.push_back(&resultButton);
    buttons.push_back(&closeButton);
    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, Sheet);
    initFrame(factory);
    slotFrameLayer = factory.createSymmetrical({0, 32, 8, 8}, 3, 3, 32, 32);
    selectionLayer = factory.createSymmetrical({10, 42, 16, 16}, 5, 5, 32, 32);
    recheckRecipes();
}

// Scans the storage slots after the linked ones and records copies of the fuel and the smeltable
// stacks. A stack can be in both lists; updateItems still gives its slot a single cell.
void FurnaceScreen::recheckRecipes() {
    Stopwatch watch;
    watch.start();
    fuelEntries.clear();
    smeltableEntries.clear();
    FillingContainer* own = inventory();
    FurnaceRecipes* recipes = FurnaceRecipes::getInstance();
    if (own != nullptr) {
        for (int i = own->getLinkedSlotsCount(); i < own->getContainerSize(); ++i) {
            const ItemInstance* stack = own->getItem(i);
            if (isEmpty(stack)) continue;
            if (FurnaceTileEntity::isFuel(*stack)) fuelEntries.push_back(std::make_unique<CItem>(*stack, nullptr, ""));
            if (recipes != nullptr && recipes->isFurnaceItem(stack->getId()))
                smeltableEntries.push_back(std::make_unique<CItem>(*stack, nullptr, ""));
        }
    }
    watch.stop();
    watch.printEvery(1, "> craft ");
    updateItems();
}

// Fills both lists in step, so paneItems[k] is the stack in storage slot paneSlots[k]. They must
// be cleared and extended together.
void FurnaceScreen::updateItems() {
    paneSlots.clear();
    paneItems.clear();
    FillingContainer* own = inventory();
    if (own == nullptr) return;
    auto listed = [](const std::vector<std::unique_ptr<CItem>>& entries, const ItemInstance* stack) {
        return std::any_of(entries.begin(), entries.end(),
                           [stack](const std::unique_ptr<CItem>& e) { return ItemInstance::matches(&e->item, stack); });
    };
    for (int i = own->getLinkedSlotsCount(); i < own->getContainerSize(); ++i) {
        const ItemInstance* stack = own->getItem(i);
        if (isEmpty(stack)) continue;
        if (listed(fuelEntries, stack) || listed(smeltableEntries, stack)) {
            paneSlots.push_back(i);
            paneItems.push_back(stack);
        }
    }
}

// Reads the pointers again from their slots, since a move can free or replace a stack. A cell that
// became empty stays null until updateItems runs, and the lists keep their length, so cell numbers
// remain valid until the pane is rebuilt.
void FurnaceScreen::refreshPaneItems() {
    FillingContainer* own = inventory();
    for (size_t k = 0; k < paneSlots.size() && k < paneItems.size(); ++k) {
        if (paneItems[k] == nullptr) continue;
        const ItemInstance* stack = own != nullptr ? own->getItem(paneSlots[k]) : nullptr;
        paneItems[k] = isEmpty(stack) ? nullptr : stack;
    }
}

std::vector<const ItemInstance*> FurnaceScreen::getItems(const Touch::InventoryPane*) {
    // A slot emptied by a move (from any entry) never leaves a dangling
    // stack in the list.
    refreshPaneItems();
    return paneItems;
}

// The answer depends on the selected furnace slot: fuel needs a burn time above 0, input needs a
// smelting result, and nothing may go to the result slot.
bool FurnaceScreen::isAllowed(int index) {
    if (index < 0 || index >= static_cast<int>(paneItems.size())) return false;
    refreshPaneItems();
    const ItemInstance* stack = paneItems[static_cast<size_t>(index)];
    if (isEmpty(stack)) return false;
    if (selectedFurnaceSlot == FurnaceTileEntity::SLOT_FUEL) return FurnaceTileEntity::getBurnDuration(*stack) > 0;
    if (selectedFurnaceSlot == FurnaceTileEntity::SLOT_INPUT) return !smeltingResult(stack->getId()).isNull();
    return false;
}

// An occupied slot accepts only a stackable kind and only below its maximum, so a full one refuses
// even the same item.
bool FurnaceScreen::canMoveToFurnace(int index, const ItemInstance* stack) {
    if (!isAllowed(index) || furnace == nullptr || stack == nullptr) return false;
    const ItemInstance* slot = furnace->getItem(selectedFurnaceSlot);
    if (isEmpty(slot)) return true;
    return ItemInstance::isStackable(slot, stack) && slot->count < slot->getMaxStackSize();
}

bool FurnaceScreen::addItem(const Touch::InventoryPane*, int index) {
    if (index < 0 || index >= static_cast<int>(paneItems.size())) return false;
    refreshPaneItems();
    const ItemInstance* stack = paneItems[static_cast<size_t>(index)];
    if (isEmpty(stack)) return false;
    const bool moved = handleAddItem(selectedFurnaceSlot, stack);
    // moveOver or an earlier move may have raised the flag already, and it is not lowered here;
    // tick does that after the rebuild. A false result means that no storage slot changed between
    // empty and filled, not that nothing moved: taking 10 from a stack of 30 can end here too.
    if (!needsRebuild) {
        needsRebuild = moved;
        if (!moved) return false;
    }
    refreshPaneItems();
    return true;
}

// Tops up a matching stack or fills an empty slot. The return value tells whether the number of
// empty storage slots changed, not how many items were moved.
bool FurnaceScreen::handleAddItem(int slot, const ItemInstance* stack) {
    // Only the input and fuel slots take stacks from the pane.
    if (furnace == nullptr || isEmpty(stack) ||
        (slot != FurnaceTileEntity::SLOT_INPUT && slot != FurnaceTileEntity::SLOT_FUEL))
        return false;
    ItemInstance* target = furnace->getItem(slot);
    if (target == nullptr) return false;
    const int emptyBefore = emptySlots();
    // The stack may be freed by the move: what it is, is kept first.
    const ItemInstance kind = *stack;
    if (!isEmpty(target) && ItemInstance::isStackable(target, &kind)) {
        // The free room limits the move: with 60 of 64 in the slot, at most 4 more are taken from
        // the inventory.
        const int room = target->getMaxStackSize() - target->count;
        if (room <= 0) return false;
        const ItemInstance moved = moveOver(&kind, room);
        target->count += moved.count;
    } else if (!isEmpty(target)) {
        return true;
    } else {
        ItemInstance moved = moveOver(&kind, kind.getMaxStackSize());
        if (isEmpty(&moved)) return emptySlots() != emptyBefore;
        menu->setSlot(slot, &moved);
    }
    // Sent after the slot was changed, so the message carries the new contents.
    if (onClient()) sendSlot(slot, furnace->getItem(slot));
    return emptySlots() != emptyBefore;
}

ItemInstance FurnaceScreen::moveOver(const ItemInstance* stack, int max) {
    FillingContainer* own = inventory();
    if (own == nullptr || isEmpty(stack) || max <= 0) return ItemInstance();
    // The hold decides how many are wanted and max caps it, so 20 wanted with room for 4 asks for
    // 4. removeResource returns the part it could not remove: if 10 are asked for and 3 are left
    // over, 7 are passed on.
    const int amount = std::min(hold.amount(stack->count), max);
    ItemInstance taken(stack->getId(), amount, stack->getAuxValue());
    const int emptyBefore = own->getEmptySlotsCount();
    const int left = own->removeResource(taken, false);
    // What the inventory gave goes on, even when it held less than asked:
    // nothing taken out of it is lost.
    taken.count = amount - left;
    if (own->getEmptySlotsCount() != emptyBefore) needsRebuild = true;
    return taken.count > 0 ? taken : ItemInstance();
}

// Empties a furnace slot into the player's inventory and drops whatever does not fit. An empty
// slot or a slot number out of range changes nothing.
void FurnaceScreen::takeAndClearSlot(int slot) {
    if (furnace == nullptr || slot < 0 || slot >= FurnaceTileEntity::SIZE) return;
    const ItemInstance* current = furnace->getItem(slot);
    if (isEmpty(current)) return;
    // Copied before the slot is overwritten, because the pointer may not outlive setItem. The slot
    // is cleared before the copy is added, so the items are not in both places at once.
    ItemInstance copy = *current;
    ItemInstance empty;
    furnace->setItem(slot, &empty);
    if (onClient()) sendSlot(slot, nullptr);
    const int emptyBefore = emptySlots();
    FillingContainer* own = inventory();
    if (own == nullptr || !own->add(&copy)) {
        if (copy.count > 0 && player != nullptr) player->drop(&copy, false);
    }
    if (emptySlots() != emptyBefore) needsRebuild = true;
}

void FurnaceScreen::buttonClicked(Button* button) {
    if (button == &closeButton) {
        closeContainer();
        return;
    }
    if (button == &inputButton || button == &fuelButton) {
        const int previous = selectedFurnaceSlot;
        selectedFurnaceSlot = button->id;
        if (inventoryPane) inventoryPane->refreshPane();
        // The first click on a slot only selects it; a click on the slot already selected goes on
        // to empty it. The pane is refreshed in both cases, because the selection changes which
        // cells isAllowed accepts.
        if (previous != button->id) return;
        takeAndClearSlot(button->id);
        if (inventoryPane) inventoryPane->refreshPane();
        return;
    }
    if (button == &resultButton) {
        takeAndClearSlot(FurnaceTileEntity::SLOT_RESULT);
        if (inventoryPane) inventoryPane->refreshPane();
    }
}

void FurnaceScreen::tick() {
    if (inventoryPane) inventoryPane->tick();
    // The rebuild waits for the tick because addItem can run from holdStep, in the middle of
    // render, where replacing the pane would destroy the object still in use. The lists come
    // first, since the new pane takes its cell count from them.
    if (needsRebuild) {
        recheckRecipes();
        setupInventoryPane();
        needsRebuild = false;
    }
    // Last: it may close the screen.
    BaseContainerScreen::tick();
}

// Gives the pane whole columns of 32 in the left half and spreads the slots over the rest. At a
// width of 320 the pane is 128 wide and the gap is 39, so input and fuel stand at x 177 and the
// result at 249, which leaves 40 units between them for the progress arrow.
void FurnaceScreen::setupPositions() {
    const int W = width, H = height;
    placeFrame();
    furnaceHeader.x = 0;
    furnaceHeader.y = 0;
    furnaceHeader.width = W;
    const int paneWidth = ((W / 2 - 20) / 32) * 32;
    paneArea = {10, 32, paneWidth, H - 40};
    const int s = slotFrameLayer ? static_cast<int>(slotFrameLayer->layerWidth) : 32;
    const int remaining = W - (paneWidth + 10);
    const int gap = (remaining - 40 - 2 * s) / 2;
    for (BlankButton* b : {&inputButton, &fuelButton, &resultButton}) {
        b->width = s;
        b->height = s;
    }
    inputButton.x = paneWidth + 10 + gap;
    inputButton.y = 36;
    fuelButton.x = inputButton.x;
    fuelButton.y = 56 + s;
    resultButton.x = W - gap - s;
    // This is the midpoint of the input and fuel rows: with slots of 32 those are at 36 and 88,
    // and the result is at 62.
    resultButton.y = (s + 92) / 2;
    descriptionWidth = std::min(static_cast<float>(gap + s + 20), MaxDescriptionWidth);
    if (selectionLayer) selectionLayer->setSize(static_cast<float>(s + 4), static_cast<float>(s + 4));
    recheckRecipes();
    setupInventoryPane();
}

void FurnaceScreen::setupInventoryPane() {
    inventoryPane.reset();
    inventoryPane = std::make_unique<Touch::InventoryPane>(this, cubeshire, paneArea, paneArea.w, 4.0f,
                                                           static_cast<int>(paneItems.size()), 32, 4, true);
    if (paneBorderLayer)
        paneBorderLayer->setSize(static_cast<float>(paneArea.w + 2), static_cast<float>(paneArea.h + 2));
}

// Keeps the preview and its text for the id last seen in previewId, so the recipe and the
// description are not looked up on every frame. An item in the result slot takes precedence over
// what the input would give; an empty input counts as id 0.
void FurnaceScreen::updateResult(const ItemInstance* input) {
    if (furnace == nullptr) return;
    const ItemInstance* result = furnace->getItem(FurnaceTileEntity::SLOT_RESULT);
    if (isEmpty(result)) {
        const int key = isEmpty(input) ? 0 : input->getId();
        if (key == previewId) return;
        preview = smeltingResult(key);
        description = preview.isNull() ? std::string() : I18n::getDescriptionString(preview);
        previewId = key;
    } else {
        const int key = result->getId();
        if (key == previewId) return;
        description = I18n::getDescriptionString(*result);
        preview = *result;
        previewId = key;
    }
}

void FurnaceScreen::holdStep(Touch::InventoryPane& pane) {
    int cell = -1, millis = 0;
    if (!pane.queryHoldTime(&cell, &millis)) cell = -1;
    const ItemInstance* stack = nullptr;
    if (cell >= 0) {
        refreshPaneItems();
        if (cell < static_cast<int>(paneItems.size())) stack = paneItems[static_cast<size_t>(cell)];
    }
    const int count = isEmpty(stack) ? 0 : stack->count;
    // The count test comes first, so a single item never starts a hold and the furnace is not
    // asked about it. A negative return value means there is nothing to move in this frame.
    const int moveNow = hold.step(pane, cell, millis, count, count > 1 && canMoveToFurnace(cell, stack));
    if (moveNow >= 0) addItem(&pane, moveNow);
}

void FurnaceScreen::render(int mouseX, int mouseY, float partialTick) {
    if (furnace != nullptr) updateResult(furnace->getItem(FurnaceTileEntity::SLOT_INPUT));
    Tesselator& t = Tesselator::instance;
    if (backgroundLayer) backgroundLayer->draw(t, 0.0f, 0.0f);
    Screen::render(mouseX, mouseY, partialTick);
    // Depth writes are off while the pane and its border are drawn, and on again before the slots.
    glDepthMask(GL_FALSE);
    hold.beginFrame();
    if (inventoryPane) {
        holdStep(*inventoryPane);
        inventoryPane->render(mouseX, mouseY, partialTick);
        if (paneBorderLayer)
            paneBorderLayer->draw(t, static_cast<float>(paneArea.x - 1), static_cast<float>(paneArea.y - 1));
    }
    glDepthMask(GL_TRUE);
    renderSlots();
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    if (!preview.isNull() && furnace != nullptr) {
        const float rx = static_cast<float>(resultButton.x), ry = static_cast<float>(resultButton.y);
        // The expected result is drawn at half strength only while the result slot is empty; a
        // real result was already drawn by renderSlots.
        if (isEmpty(furnace->getItem(FurnaceTileEntity::SLOT_RESULT)))
            ItemRenderer::renderGuiItemNew(textures, &preview, 0, rx + 7, ry + 8, 1.0f, 0.5f, 1.0f);
        if (font != nullptr)
            font->drawWordWrap(description, rx - 24, ry + static_cast<float>(resultButton.height) + 6,
                               descriptionWidth, TextColour, true, false);
    }
    renderProgress();
}

void FurnaceScreen::renderSlots() {
    if (furnace == nullptr) return;
    Tesselator& t = Tesselator::instance;
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    // The position in this array is also the furnace slot number used for getItem and for the
    // selection, so the order must follow the slot constants.
    const BlankButton* slots[] = {&inputButton, &fuelButton, &resultButton};
    for (int i = 0; i < FurnaceTileEntity::SIZE; ++i) {
        const float x = static_cast<float>(slots[i]->x), y = static_cast<float>(slots[i]->y);
        if (slotFrameLayer) slotFrameLayer->draw(t, x, y);
        if (i == selectedFurnaceSlot && selectionLayer) selectionLayer->draw(t, x - 2, y - 2);
        const ItemInstance* stack = furnace->getItem(i);
        if (isEmpty(stack)) continue;
        ItemRenderer::renderGuiItemNew(textures, stack, 0, x + 7, y + 8, 1.0f, 1.0f, 1.0f);
        if (cubeshire != nullptr) cubeshire->gui.renderSlotText(stack, x + 3, y + 3, true, true);
    }
}

void FurnaceScreen::renderProgress() {
    if (furnace == nullptr || cubeshire == nullptr || !cubeshire->textures) return;
    cubeshire->textures->loadAndBindTexture(Sheet);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const int ix = inputButton.x, ry = resultButton.y;
    const int lit = furnace->getLitProgress(14);
    blit(ix + 8, ry + 8, 80, 40, 16, 16, 32, 32);
    // The lit flame is cut from the top so that its bottom edge stays at ry + 24. For lit = 7 it
    // starts at ry + 15 and is 9 high, taken from source row 54 with a height of 18, because the
    // sheet holds twice the drawn size.
    blit(ix + 8, ry + 22 - lit, 112, (34 - lit) * 2, 16, lit + 2, 32, (lit + 2) * 2);
    const int burn = furnace->getBurnProgress(24);
    blit(ix + 40, ry + 8, 144, 40, 24, 16, 48, 32);
    // The filled arrow covers the empty one from the left: a burn of 12 draws 12 units from 24
    // source columns, half of the arrow.
    blit(ix + 40, ry + 8, 144, 72, burn, 16, burn * 2, 32);
}

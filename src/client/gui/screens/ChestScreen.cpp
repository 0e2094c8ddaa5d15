/*
 * Shows the player's storage slots and a chest's slots in two panes and moves items between them.
 * On each frame render hands both panes to holdStep, which asks the shared hold object whether a
 * move is due and passes it through addItem to handleAddItem. That method changes both containers,
 * sends changed chest slots and queues flights, which renderFlyingItems draws until their time is
 * up. Panes count entries from the first storage slot, so an entry has to be turned into a
 * container slot before it is used.
 */
#include "client/gui/screens/ChestScreen.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "util/Clock.h"
#include "world/entity/player/Player.h"
#include "world/inventory/ChestMenu.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/ItemDiffer.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {


// The stacks of a container from its first storage slot on.
std::vector<const ItemInstance*> storageOf(FillingContainer* container) {
    std::vector<const ItemInstance*> items;
    if (container == nullptr) return items;
    // Linked slots come first in a container and are skipped, so entry i stands for slot
    // getLinkedSlotsCount() + i. Empty slots keep their place in the list, otherwise later entries
    // would name the wrong slot.
    for (int i = container->getLinkedSlotsCount(); i < container->getContainerSize(); ++i)
        items.push_back(container->getItem(i));
    return items;
}

} // namespace

// In the initializers chest means the parameter, not the member, which is declared later and not
// yet set when the header title is chosen. A null chest gets the plain title.
ChestScreen::ChestScreen(Player* player, ChestTileEntity* chest)
    : BaseContainerScreen(player, std::make_unique<ChestMenu>(chest)),
      inventoryHeader(5, "Inventory"),
      chestHeader(6, chest != nullptr && chest->getPartner() != nullptr ? "Large Chest" : "Chest"),
      chest(chest) {}

ChestScreen::~ChestScreen() = default;

void ChestScreen::init() {
    BaseContainerScreen::init();
    // The list holds plain pointers to members of this screen, so it must not delete them.
    buttons.push_back(&inventoryHeader);
    buttons.push_back(&chestHeader);
    buttons.push_back(&closeButton);
    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, Sheet);
    initFrame(factory);
}

void ChestScreen::setupPositions() {
    const int W = width;
    placeFrame();
    inventoryHeader.x = 0;
    inventoryHeader.y = 0;
    inventoryHeader.width = W / 2;
    chestHeader.x = W / 2;
    chestHeader.y = 0;
    chestHeader.width = W / 2;
    setupPane();
}

void ChestScreen::setupPane() {
    inventoryItems = storageOf(inventory());
    chestItems = storageOf(chest);
    inventoryPane.reset();
    chestPane.reset();
    const int half = width / 2;
    // Rounds the width down to whole 32-pixel cells. With a width of 480, half is 240, 235 / 32
    // gives 7 cells, so the pane is 224 wide and starts at x = 8.
    const int paneWidth = ((half - 5) / 32) * 32;
    const int paneHeight = height - 36;
    IntRectangle rect{(half - paneWidth) / 2, 30, paneWidth, paneHeight};
    inventoryPane = std::make_unique<Touch::InventoryPane>(this, cubeshire, rect, paneWidth, 4.0f,
                                                           static_cast<int>(inventoryItems.size()), 32, 4, true);
    // One pixel more on each side than the pane, which matches the offset of -1 used when render
    // draws the border.
    if (paneBorderLayer) paneBorderLayer->setSize(static_cast<float>(paneWidth + 2), static_cast<float>(paneHeight + 2));
    // Reaches from the left edge of the left pane to the right edge of the right one, so flights
    // can cross the gap. In the 480 example that is x = 8 to 472.
    flightArea = {rect.x, 30, paneWidth + half, paneHeight};
    rect.x += half;
    chestPane = std::make_unique<Touch::InventoryPane>(this, cubeshire, rect, paneWidth, 4.0f,
                                                       static_cast<int>(chestItems.size()), 32, 4, true);
}

// Rebuilds the list on each call, so handleAddItem can call it before and after a move and
// compare. A pane other than the inventory's gets the chest's list.
std::vector<const ItemInstance*> ChestScreen::getItems(const Touch::InventoryPane* pane) {
    if (pane == inventoryPane.get()) {
        inventoryItems = storageOf(inventory());
        return inventoryItems;
    }
    chestItems = storageOf(chest);
    return chestItems;
}

bool ChestScreen::addItem(const Touch::InventoryPane* pane, int slot) {
    if (pane == inventoryPane.get()) return handleAddItem(inventory(), chest, slot);
    return handleAddItem(chest, inventory(), slot);
}

void ChestScreen::clearHeldCells() {
    if (inventoryPane) inventoryPane->progressItem = -1;
    if (chestPane) chestPane->progressItem = -1;
}

bool ChestScreen::handleAddItem(FillingContainer* from, FillingContainer* to, int slot) {
    if (from == nullptr || to == nullptr || from == to) return false;
    // The pane's entry must name one of from's storage slots (checked before
    // the sum, which a hostile index could overflow).
    const int storage = from->getContainerSize() - from->getLinkedSlotsCount();
    // Entry 3 of a container with 9 linked slots becomes slot 12; -1 marks an entry outside the
    // storage range.
    const int sourceSlot = slot >= 0 && slot < storage ? from->getLinkedSlotsCount() + slot : -1;
    ItemInstance* source = sourceSlot >= 0 ? from->getItem(sourceSlot) : nullptr;
    if (source == nullptr || source->isNull() || source->count <= 0) {
        clearHeldCells();
        return false;
    }
    const bool intoChest = to == chest;
    Touch::InventoryPane* sourcePane = intoChest ? inventoryPane.get() : chestPane.get();
    Touch::InventoryPane* targetPane = intoChest ? chestPane.get() : inventoryPane.get();

    // The share comes from the hold state, capped so that no more than the stack holds can leave
    // it.
    const int amount = std::min(hold.amount(source->count), source->count);
    ItemInstance copy = *source;
    copy.count = amount;
    const ItemDiffer before(getItems(targetPane));
    to->add(&copy);
    // add leaves in copy what found no room. If 10 were offered and 4 remain, 6 were placed, and
    // the source loses just those 6.
    const int placed = amount - copy.count;
    if (placed > 0) {
        source->count -= placed;
        std::vector<int> changed;
        before.getDiff(getItems(targetPane), changed);
        ScrollingPane::GridItem from0, to0;
        const bool hasFrom = sourcePane != nullptr && sourcePane->getGridItemFor_slow(slot, from0);
        for (int k : changed) {
            FlyingItem flight;
            flight.item = *source;
            // The source has already been reduced, perhaps to zero, so the count shown in flight
            // is set from the amount placed.
            flight.item.count = placed;
            flight.startTime = getTimeS();
            if (hasFrom) {
                flight.fromX = from0.xf;
                flight.fromY = from0.yf;
            }
            if (targetPane != nullptr && targetPane->getGridItemFor_slow(k, to0)) {
                flight.toX = to0.xf;
                flight.toY = to0.yf;
            }
            flight.targetPane = targetPane;
            flyingItems.push_back(flight);
            if (intoChest && onClient()) sendSlot(k, chest->getItem(k));
        }
        // The source pane is refreshed at once, the target pane when the flight lands in
        // renderFlyingItems.
        if (sourcePane != nullptr) sourcePane->refreshPane();
    }
    // A move out of the chest always reports what the chest slot now holds.
    if (!intoChest) sendSlot(sourceSlot, source->count > 0 ? source : nullptr);
    // Comes after sendSlot, which still needs the source stack and its count.
    if (source->count < 1) from->clearSlot(sourceSlot);
    clearHeldCells();
    return placed > 0;
}

void ChestScreen::onInternetUpdate() {
    if (chestPane) chestPane->refreshPane();
}

void ChestScreen::buttonClicked(Button* button) {
    if (button == &closeButton) closeContainer();
}

void ChestScreen::tick() {
    if (inventoryPane) inventoryPane->tick();
    if (chestPane) chestPane->tick();
    // Last: it may close the screen.
    BaseContainerScreen::tick();
}

// Feeds the hold state for one pane. Without a held cell it still calls step, with cell -1 and
// count 0; an empty or out-of-range entry also counts as 0. A result of zero or more is the entry
// to move now.
void ChestScreen::holdStep(Touch::InventoryPane& pane) {
    int cell = -1, millis = 0;
    if (!pane.queryHoldTime(&cell, &millis)) cell = -1;
    int count = 0;
    if (cell >= 0) {
        const std::vector<const ItemInstance*> items = getItems(&pane);
        const ItemInstance* stack = cell < static_cast<int>(items.size()) ? items[static_cast<size_t>(cell)] : nullptr;
        count = stack != nullptr && !stack->isNull() ? stack->count : 0;
    }
    const int moveNow = hold.step(pane, cell, millis, count);
    if (moveNow >= 0) addItem(&pane, moveNow);
}

void ChestScreen::render(int mouseX, int mouseY, float partialTick) {
    Tesselator& t = Tesselator::instance;
    if (backgroundLayer) backgroundLayer->draw(t, 0.0f, 0.0f);
    Screen::render(mouseX, mouseY, partialTick);
    hold.beginFrame();
    for (Touch::InventoryPane* pane : {inventoryPane.get(), chestPane.get()}) {
        if (pane == nullptr) continue;
        holdStep(*pane);
        pane->render(mouseX, mouseY, partialTick);
        if (paneBorderLayer) {
            const IntRectangle& area = pane->getArea();
            paneBorderLayer->draw(t, static_cast<float>(area.x - 1), static_cast<float>(area.y - 1));
        }
    }
    renderFlyingItems();
}

void ChestScreen::renderFlyingItems() {
    if (flyingItems.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    if (cubeshire != nullptr) cubeshire->gui.setScissorRect(flightArea);
    Tesselator& t = Tesselator::instance;
    t.beginOverride();
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    const double now = getTimeS();
    // No increment here: erasing shifts the next flight into position i, so i advances just for
    // flights that stay.
    for (size_t i = 0; i < flyingItems.size();) {
        const FlyingItem& flight = flyingItems[i];
        const double elapsed = now - flight.startTime;
        if (elapsed > FlightSeconds) {
            // Must precede the erase, which ends the life of what flight refers to.
            if (flight.targetPane != nullptr) flight.targetPane->refreshPane();
            flyingItems.erase(flyingItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Squaring the elapsed share makes the item start slowly and speed up. Halfway through the
        // time p is 0.25, so a flight from x = 100 to 200 is at 125, plus the offset of 7.
        const float p = static_cast<float>((elapsed / FlightSeconds) * (elapsed / FlightSeconds));
        ItemRenderer::renderGuiItemNew(textures, &flight.item, 0, flight.fromX + (flight.toX - flight.fromX) * p + 7,
                                       flight.fromY + (flight.toY - flight.fromY) * p + 8, 1.0f, 1.0f, 1.0f);
        ++i;
    }
    t.endOverrideAndDraw();
    glDisable(GL_SCISSOR_TEST);
}

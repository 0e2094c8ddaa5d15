/*
 * Reads and writes go straight to the furnace; the menu holds no stacks of its own. A newly set
 * listener is sent all three data values at once, and each later broadcast sends the values that
 * differ from the ones last broadcast. Writing a value through setData leaves that memory alone,
 * so the next broadcast reports it as a change.
 */
#include "world/inventory/FurnaceMenu.h"

#include "world/inventory/IContainerListener.h"
#include "world/tile/entity/FurnaceTileEntity.h"

// The furnace is read here and must not be null; its run id is copied for later comparison.
FurnaceMenu::FurnaceMenu(FurnaceTileEntity* f)
    : BaseContainerMenu(Container::TYPE_FURNACE), furnace(f), furnaceRunId(f->runId) {}

std::vector<ItemInstance> FurnaceMenu::getItems() {
    std::vector<ItemInstance> copies;
    const int n = furnace->getContainerSize();
    copies.reserve((size_t)n);
    for (int i = 0; i < n; i++) copies.push_back(ItemInstance::cloneSafe(furnace->getItem(i)));
    return copies;
}

void FurnaceMenu::setSlot(int slot, ItemInstance* item) { furnace->setItem(slot, item); }

int FurnaceMenu::dataValue(int id) const {
    switch (id) {
    case DATA_COOK_TIME: return furnace->cookTime;
    case DATA_LIT_TIME: return furnace->litTime;
    default: return furnace->litDuration;
    }
}

void FurnaceMenu::setData(int id, int value) {
    switch (id) {
    case DATA_COOK_TIME: furnace->cookTime = value; break;
    case DATA_LIT_TIME: furnace->litTime = value; break;
    case DATA_LIT_DURATION: furnace->litDuration = value; break;
    default: break;
    }
}

void FurnaceMenu::setListener(IContainerListener* l) {
    BaseContainerMenu::setListener(l);
    if (listener == nullptr) return;
    // The remembered values stay as they are, so the next broadcast repeats
    // every value that is not 0.
    for (int id = 0; id < 3; id++) listener->setContainerData(this, id, dataValue(id));
}

void FurnaceMenu::broadcastChanges() {
    BaseContainerMenu::broadcastChanges();
    if (listener == nullptr) return;
    for (int id = 0; id < 3; id++) {
        const int value = dataValue(id);
        // If the burn time reads 0, 200, 200 over three broadcasts, only the second one sends it.
        if (value == lastData[id]) continue;
        listener->setContainerData(this, id, value);
        lastData[id] = value;
    }
}

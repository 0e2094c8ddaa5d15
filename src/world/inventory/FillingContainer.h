#pragma once

#include <memory>
#include <vector>

#include "world/inventory/Container.h"

class ListTag;

// A container that owns its stacks and keeps, in front of the storage slots,
// a row of hotbar positions that each show one storage slot.
//
// Indices 0 .. linked count - 1 are hotbar positions, the rest storage
// slots. A position's link is live when it names a storage slot that holds a
// stack; anything else (-1, a hotbar index) shows nothing. In survival new
// stacks become visible in the first free hotbar position and emptied
// positions close up; creative containers never link or compact and take
// every add without storing it.
class FillingContainer : public Container {
public:
    struct LinkedSlot {
        int inventorySlot;
    };

    FillingContainer(int numSlots, int numLinkedSlots, int containerType, bool isCreative);
    ~FillingContainer() override;

    ItemInstance* getItem(int slot) override;
    void setItem(int slot, ItemInstance* item) override;
    ItemInstance removeItem(int slot, int count) override;
    std::string getName() override { return "Inventory"; }
    int getMaxStackSize() override { return 254; }
    bool stillValid(Player* player) override;
    void startOpen() override {}
    void stopOpen() override {}

    virtual bool add(ItemInstance* item);
    virtual void doDrop(ItemInstance* item, bool randomly);

    // Hotbar links.
    ItemInstance* getLinked(int position);
    int getLinkedSlot(int position) const;
    int getLinkedSlotsCount() const { return static_cast<int>(links.size()); }
    bool linkSlot(int position, int slot);
    void unlinkSlot(int position);
    bool linkEmptySlot(int slot);
    void compressLinkedSlotList(int first);

    // Searches over the storage slots; -1 when nothing qualifies.
    int getFreeSlot();
    int getEmptySlotsCount();
    int getNonEmptySlot(int id);
    int getNonEmptySlot(int id, int aux);
    int getSlot(int id);
    int getSlot(int id, int aux);
    bool hasResource(int id);

    // Searches over every index.
    int getSlotWithRemainingSpace(const ItemInstance* item);
    bool contains(const ItemInstance* item) const;

    // Adds what fits of the stack; answers the count that did not fit.
    int addResource(const ItemInstance* item);
    // Removes count items of that kind; answers the count not found.
    int removeResource(const ItemInstance& item, bool exactAux);
    bool removeResource(const ItemInstance& item);
    // Removes one item of that id (arrows).
    bool removeResource(int id);
    void clearSlot(int slot);
    void dropSlot(int slot, bool onlyClear, bool randomly);
    void dropAll(bool onlyClear);
    void clearInventory(int size);

    void replaceSlot(int slot, const ItemInstance* item);
    void release(int slot) { replaceSlot(slot, nullptr); }
    int addItem(const ItemInstance* item);
    void replace(const std::vector<ItemInstance>& items, int max);
    void swapSlots(int a, int b);
    std::vector<std::unique_ptr<ItemInstance>>& getSlotList(int& n);
    void setContainerChanged() {}
    void fixBackwardCompabilityItem(ItemInstance& item);

    void save(ListTag* list);
    void load(ListTag* list);

    bool isCreative;

protected:
    bool isRawIndex(int slot) const { return slot >= 0 && slot < (int)slots.size(); }
    bool isHotbarPosition(int position) const {
        return position >= 0 && position < getLinkedSlotsCount();
    }
    // The link names a storage slot that shows a stack.
    bool isLive(int link);
    // The stack stored at a raw index, when it has an item.
    ItemInstance* shownAt(int slot) const;

    std::vector<LinkedSlot> links;
    std::vector<std::unique_ptr<ItemInstance>> slots;
};

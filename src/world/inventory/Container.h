#pragma once

#include <string>
#include <vector>

#include "world/item/ItemInstance.h"

class Player;

// The slot store behind every inventory-like thing (player inventory,
// chests, furnaces). Menus read it through getItem, getContainerSize and
// getSlotCopies.
class Container {
public:
    static constexpr int TYPE_CHEST = 0;
    static constexpr int TYPE_FURNACE = 2;
    static constexpr int TYPE_PLAYER_INVENTORY = -1;

    explicit Container(int containerType) : containerType(containerType) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    // The stack shown at a slot, or null; out-of-range slots show nothing.
    virtual ItemInstance* getItem(int slot) = 0;
    // Out-of-range slots are refused.
    virtual void setItem(int slot, ItemInstance* item) = 0;
    // Takes up to count items from the slot and answers what was taken.
    virtual ItemInstance removeItem(int slot, int count) = 0;
    virtual std::string getName() = 0;
    virtual int getContainerSize() = 0;
    virtual int getMaxStackSize() = 0;
    virtual bool stillValid(Player* player) = 0;
    virtual void startOpen() = 0;
    virtual void stopOpen() = 0;
    // A copy of every shown stack, an empty stack where there is none.
    virtual std::vector<ItemInstance> getSlotCopies();

    // Set to -1 by the containers; kept for the stored layout, never read.
    int reservedId = -1;
    int containerType;
};

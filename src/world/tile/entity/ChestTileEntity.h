#pragma once

#include <vector>

#include "world/item/ItemInstance.h"
#include "world/tile/entity/TileEntity.h"

class Player;

// A chest's 27 slots. Pairing with a neighbouring chest belongs to the full
// chest behaviour; a single chest is never paired.
class ChestTileEntity : public TileEntity {
public:
    static constexpr int SIZE = 27;

    ChestTileEntity();
    bool shouldSave() override;

    int getContainerSize() const { return SIZE; }
    // The stack in a slot, or null when the slot is empty or out of range.
    ItemInstance* getItem(int slot);
    void setItem(int slot, const ItemInstance& stack);

    // Nothing on top keeps the lid shut.
    bool canOpen();
    // Records the opener; the chest's screen opens through the player.
    void openBy(Player* player);
    void unpair() { paired = false; }

    bool paired = false;
    Player* opener = nullptr;

private:
    std::vector<ItemInstance> items;
};

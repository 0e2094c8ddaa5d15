#pragma once

#include "world/inventory/FillingContainer.h"

class Entity;
class Tile;

// The item store of one player: nine hotbar positions, one selected, in front
// of 36 storage slots (survival), or of a fixed palette of nine building
// stacks (creative, which takes every added item without storing it).
class Inventory : public FillingContainer {
public:
    static constexpr int SELECTION_SIZE = 9;
    static constexpr int SURVIVAL_SIZE = 45;
    static constexpr int PALETTE_COUNT = 5;

    Inventory(Player* owner, bool isCreative);
    ~Inventory() override;

    int getContainerSize() override { return static_cast<int>(slots.size()); }
    bool add(ItemInstance* item) override;
    void doDrop(ItemInstance* item, bool randomly) override;
    // The owner is alive and the player within 8 tiles of it.
    bool stillValid(Player* player) override;
    bool stilValid(Player* player) { return stillValid(player); }

    void setupDefault();
    void clearInventoryWithDefault();
    void selectSlot(int position);
    ItemInstance* getSelected();
    int getSelectionSize() const { return SELECTION_SIZE; }
    bool moveToSelectedSlot(int slot) { return linkSlot(selectedSlot, slot); }
    bool moveToSelectionSlot(int position, int slot) { return linkSlot(position, slot); }
    bool moveToEmptySelectionSlot(int slot) { return linkEmptySlot(slot); }
    int getLinkedSlotForItem(int slot);
    int getLinkedSlotForItemAndAux(int id, int aux);
    bool removeItemInstance(const ItemInstance* stack);

    bool canDestroy(Tile* tile);
    int getAttackDamage(Entity* target);
    float getDestroySpeed(Tile* tile);

    int selectedSlot = 0;
    Player* player;
};

/*
 * Fills a player's item store and answers questions about the selected stack. Setup depends on the
 * mode: survival clears to a fixed size, creative appends the palette and links the hotbar to it.
 * The selection is kept as a position, not a stack, so each query follows its link anew and falls
 * back to a default when nothing is shown.
 */
#include "world/inventory/Inventory.h"

#include "world/entity/player/Player.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

Inventory::Inventory(Player* owner, bool creative)
    : FillingContainer(SELECTION_SIZE, SELECTION_SIZE, TYPE_PLAYER_INVENTORY, creative),
      player(owner) {
    setupDefault();
    compressLinkedSlotList(0);
}

Inventory::~Inventory() = default;

void Inventory::setupDefault() {
    if (!isCreative) {
        clearInventory(SURVIVAL_SIZE);
        return;
    }
    // Cutting the store back to the nine hotbar indices drops an earlier palette, so a repeated
    // setup does not grow it. The stacks appended below then start at index 9: position 0 links to
    // slot 9, position 8 to slot 17.
    slots.resize(SELECTION_SIZE);
    const ItemInstance palette[SELECTION_SIZE] = {
        ItemInstance(Tile::rock),         ItemInstance(Tile::stoneBrick),
        ItemInstance(Tile::dirt),         ItemInstance(Tile::wood),
        ItemInstance(Tile::wood, 1, 1),   ItemInstance(Tile::torch),
        ItemInstance(Tile::stairs_brick), ItemInstance(Tile::cobbleWall),
        ItemInstance(Tile::sapling)};
    for (int h = 0; h < SELECTION_SIZE; h++) {
        auto stack = std::make_unique<ItemInstance>(palette[h]);
        stack->count = PALETTE_COUNT;
        slots.push_back(std::move(stack));
        links[static_cast<size_t>(h)].inventorySlot = SELECTION_SIZE + h;
    }
}

void Inventory::clearInventoryWithDefault() {
    clearInventory(-1);
    setupDefault();
}

void Inventory::selectSlot(int position) {
    // A position outside 0 to 8 is ignored and the old selection stays.
    if (position >= 0 && position < SELECTION_SIZE) selectedSlot = position;
}

ItemInstance* Inventory::getSelected() {
    if (!isRawIndex(selectedSlot)) return nullptr;
    return getLinked(selectedSlot);
}

bool Inventory::add(ItemInstance* item) {
    // Answers true as if the stack had been taken, but stores nothing and leaves the passed stack
    // unchanged.
    if (isCreative || (player != nullptr && player->discardsAddedItems)) return true;
    return FillingContainer::add(item);
}

void Inventory::doDrop(ItemInstance* item, bool randomly) {
    if (player != nullptr) player->drop(item, randomly);
}

bool Inventory::stillValid(Player* other) {
    if (player == nullptr || player->removed || other == nullptr) return false;
    // The distance is squared, so 64 means 8 tiles. A player 6 tiles off along two axes is at 72
    // and too far, though each offset is below 8.
    return other->distanceToSqr(player) <= 64.0f;
}

int Inventory::getLinkedSlotForItem(int slot) {
    const ItemInstance* shown = getItem(slot);
    for (int h = 0; h < getLinkedSlotsCount(); h++) {
        // Compares addresses, so two equal stacks in different slots are told apart.
        if (getLinked(h) == shown) return h;
    }
    return -1;
}

int Inventory::getLinkedSlotForItemAndAux(int id, int aux) {
    for (int h = 0; h < getLinkedSlotsCount(); h++) {
        const ItemInstance* stack = getLinked(h);
        // The count plays no part, and the lowest matching position wins.
        if (stack != nullptr && stack->getId() == id && stack->getAuxValue() == aux) return h;
    }
    return -1;
}

bool Inventory::removeItemInstance(const ItemInstance* stack) {
    for (int i = getLinkedSlotsCount(); i < static_cast<int>(slots.size()); i++) {
        // Only the very stack object held here matches; an equal copy is not found.
        if (stack != nullptr && slots[static_cast<size_t>(i)].get() == stack) {
            clearSlot(i);
            return true;
        }
    }
    return false;
}

bool Inventory::canDestroy(Tile* tile) {
    // Such a material needs no tool, so the selected stack is consulted only for other tiles.
    if (tile != nullptr && tile->material != nullptr && tile->material->isAlwaysDestroyable()) {
        return true;
    }
    ItemInstance* selected = getSelected();
    return selected != nullptr && selected->canDestroySpecial(tile);
}

int Inventory::getAttackDamage(Entity* target) {
    ItemInstance* selected = getSelected();
    return selected != nullptr ? selected->getAttackDamage(target) : 1;
}

float Inventory::getDestroySpeed(Tile* tile) {
    ItemInstance* selected = getSelected();
    return selected != nullptr ? selected->getDestroySpeed(tile) : 1.0f;
}

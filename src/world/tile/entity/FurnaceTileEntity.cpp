/*
 * Runs the smelting cycle of a three-slot furnace. tick() turns fuel into litTime, counts cookTime
 * up while canBurn() agrees, and has burn() move one input into the result slot. litTime and
 * cookTime are saved with the stacks, while litDuration is worked out again from the fuel slot on
 * load. On clients tick() just counts the fire down; cooking and tile swaps are left to the host.
 */
#include "world/tile/entity/FurnaceTileEntity.h"

#include <algorithm>
#include <memory>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/crafting/FurnaceRecipes.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/FurnaceTile.h"
#include "world/tile/Tile.h"

FurnaceTileEntity::FurnaceTileEntity() : TileEntity(1), Container(TYPE_FURNACE) { rendererId = 0; }

bool FurnaceTileEntity::isEmptyStack(const ItemInstance& stack) {
    return stack.isNull() || stack.item == nullptr || stack.count <= 0;
}

bool FurnaceTileEntity::shouldSave() {
    if (litTime > 0) return true;
    for (const ItemInstance& stack : items) {
        if (!isEmptyStack(stack)) return true;
    }
    return false;
}

void FurnaceTileEntity::setRemoved() {
    // Letting this through would mark a furnace as gone that goes on burning under its new tile.
    if (changingLitState) return;
    TileEntity::setRemoved();
}

ItemInstance* FurnaceTileEntity::getItem(int slot) {
    if (slot < 0 || slot >= SIZE) return nullptr;
    // An empty slot yields a pointer to its empty stack; null means the index is out of range. The
    // pointer leads into items, so a change through it changes the furnace.
    return &items[slot];
}

void FurnaceTileEntity::setItem(int slot, ItemInstance* item) {
    if (slot < 0 || slot >= SIZE) return;
    items[slot] = ItemInstance::cloneSafe(item);
    if (items[slot].count > getMaxStackSize()) items[slot].count = getMaxStackSize();
}

ItemInstance FurnaceTileEntity::removeItem(int slot, int count) {
    if (slot < 0 || slot >= SIZE || isEmptyStack(items[slot])) return ItemInstance();
    if (count < items[slot].count) return items[slot].remove(count);
    // Taking the whole slot hands over the whole stack.
    ItemInstance taken = items[slot];
    items[slot] = ItemInstance();
    return taken;
}

bool FurnaceTileEntity::stillValid(Player* player) {
    // The level must still hold this very entity at its position, and the player must be within 8
    // blocks of the tile's centre (8 * 8 = 64).
    if (level == nullptr || player == nullptr || level->getTileEntity(x, y, z) != this) {
        return false;
    }
    return player->distanceToSqr((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f) <= 64.0f;
}

bool FurnaceTileEntity::isSlotEmpty(int slot) {
    return slot < 0 || slot >= SIZE || isEmptyStack(items[slot]);
}

int FurnaceTileEntity::getBurnDuration(const ItemInstance& stack) {
    if (isEmptyStack(stack)) return 0;
    const int id = stack.getId();
    // Wooden tiles are matched by material, ahead of the single items. At 200 ticks an input,
    // their 300 ticks cook one and a half, and coal's 1600 cook eight.
    if (id > 0 && id < 256 && stack.tile != nullptr && stack.tile->material == Material::wood) {
        return 300;
    }
    const Item* item = stack.item;
    if (item == Item::stick) return 100;
    if (item == Item::coal) return 1600;
    if (item == Item::bucket && Tile::lava != nullptr && stack.getAuxValue() == Tile::lava->id) {
        return 20000;
    }
    if (Tile::sapling != nullptr && id == Tile::sapling->id) return 100;
    if (Tile::coalBlock != nullptr && id == Tile::coalBlock->id) return 16000;
    for (const Item* small : {Item::bow, Item::bowl, Item::shovel_wood, Item::hoe_wood,
                              Item::pickAxe_wood, Item::sword_wood}) {
        if (small != nullptr && item == small) return 200;
    }
    return 0;
}

bool FurnaceTileEntity::isFuel(const ItemInstance& stack) { return getBurnDuration(stack) > 0; }

bool FurnaceTileEntity::canBurn() {
    const ItemInstance& input = items[SLOT_INPUT];
    if (isEmptyStack(input)) return false;
    const ItemInstance result = FurnaceRecipes::getInstance()->getResult(input.getId());
    if (isEmptyStack(result)) return false;
    const ItemInstance& out = items[SLOT_RESULT];
    if (isEmptyStack(out)) return true;
    // An occupied result slot must match in item and aux value and have room: for an item that
    // stacks to 64, 63 still takes one more and 64 stalls the furnace.
    if (!out.sameItemAndAux(&result)) return false;
    if (out.count < getMaxStackSize() && out.count < out.getMaxStackSize()) return true;
    return out.count < result.getMaxStackSize();
}

void FurnaceTileEntity::burn() {
    if (!canBurn()) return;
    const ItemInstance result = FurnaceRecipes::getInstance()->getResult(items[SLOT_INPUT].getId());
    ItemInstance& out = items[SLOT_RESULT];
    if (isEmptyStack(out)) {
        out = result;
    } else if (out.item == result.item) {
        out.count++;
    }
    ItemInstance& input = items[SLOT_INPUT];
    if (--input.count <= 0) input = ItemInstance();
}

int FurnaceTileEntity::getBurnProgress(int scale) const { return scale * cookTime / COOK_TIME; }

int FurnaceTileEntity::getLitProgress(int scale) {
    // An empty fuel slot at load leaves litDuration at 0, which would divide by zero below. The
    // cap matters after a load too: with 1500 ticks left and a stick (100) in the slot, a scale of
    // 12 would give 180 and is held to 12.
    if (litDuration == 0) litDuration = COOK_TIME;
    return std::min(scale, scale * litTime / litDuration);
}

void FurnaceTileEntity::tick() {
    // Taken before the countdown, so a furnace that runs out and refuels in the same tick counts
    // as lit throughout and its tile is not swapped.
    const bool wasLit = litTime > 0;
    if (wasLit) litTime--;
    if (level == nullptr || level->isClientSide) return;
    bool changed = false;
    if (litTime == 0) {
        if (canBurn()) {
            // Fuel is spent only when there is something to cook. Without fuel both values become
            // 0 and the furnace stays out.
            litTime = litDuration = getBurnDuration(items[SLOT_FUEL]);
            if (litTime > 0) {
                items[SLOT_FUEL].useAsFuel();
                if (isEmptyStack(items[SLOT_FUEL])) items[SLOT_FUEL] = ItemInstance();
                changed = true;
            }
        }
        if (litTime == 0) cookTime = 0;
    }
    if (litTime > 0) {
        if (canBurn()) {
            if (++cookTime == COOK_TIME) {
                cookTime = 0;
                burn();
                changed = true;
            }
        } else {
            // With the input gone or the result blocked, the progress is lost while the fire burns
            // on.
            cookTime = 0;
        }
    }
    if (wasLit != (litTime > 0)) {
        FurnaceTile::setLit(litTime > 0, level, x, y, z);
        changed = true;
    }
    if (changed) setChanged();
}

bool FurnaceTileEntity::save(CompoundTag* tag) {
    if (!TileEntity::save(tag)) return false;
    // The longest burn, 20000 ticks, fits a short.
    tag->putShort("BurnTime", (short)litTime);
    tag->putShort("CookTime", (short)cookTime);
    auto list = std::make_unique<ListTag>();
    for (int i = 0; i < SIZE; i++) {
        if (isEmptyStack(items[i])) continue;
        auto entry = std::make_unique<CompoundTag>();
        entry->putByte("Slot", (signed char)i);
        items[i].save(entry.get());
        list->add(std::move(entry));
    }
    tag->put("Items", std::move(list));
    return true;
}

void FurnaceTileEntity::load(CompoundTag* tag) {
    TileEntity::load(tag);
    ListTag* list = tag->getList("Items");
    // Empty slots are left out of the saved list, so old stacks have to be cleared first or they
    // would remain.
    for (ItemInstance& stack : items) stack = ItemInstance();
    for (int e = 0; list != nullptr && e < list->size(); e++) {
        Tag* element = list->get(e);
        if (element == nullptr || element->getId() != Tag::TAG_Compound) continue;
        auto* entry = static_cast<CompoundTag*>(element);
        // The mask turns a negative byte into a large index, -1 into 255, which the range check
        // then drops.
        const int slot = entry->getByte("Slot") & 0xff;
        if (slot >= SIZE) continue;
        std::unique_ptr<ItemInstance> stack(ItemInstance::fromTag(entry));
        if (stack != nullptr) items[slot] = *stack;
    }
    litTime = tag->getShort("BurnTime");
    cookTime = tag->getShort("CookTime");
    // The gauge follows the fuel now in the slot, not the one that burns.
    litDuration = getBurnDuration(items[SLOT_FUEL]);
}

/*
 * Stores stacks in one list whose low indices are hotbar positions and whose remaining indices are
 * storage. A position holds no stack of its own: its link names a storage slot, and getItem
 * follows it. A link is live while it names a storage slot that shows a stack; dead links read as
 * empty and can be reused. Adding fills storage and links new stacks, clearing closes gaps among
 * the links, and save and load write the links as marker stacks among the real ones.
 */
#include "world/inventory/FillingContainer.h"

#include <algorithm>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/entity/player/Player.h"
#include "world/item/crafting/Recipe.h"
#include "world/tile/Tile.h"

namespace {

// Saved hotbar positions are marker stacks of the tile item 255.
constexpr int LINK_MARKER = 255;
// Saved slots beyond this never load.
constexpr int MAX_SAVED_SLOT = 95;

} // namespace

// Negative sizes become 0. With a hotbar present, the starting link 0 names a position and not a
// storage slot, so it is dead.
FillingContainer::FillingContainer(int numSlots, int numLinkedSlots, int type, bool creative)
    : Container(type), isCreative(creative),
      links(static_cast<size_t>(std::max(numLinkedSlots, 0)), LinkedSlot{0}),
      slots(static_cast<size_t>(std::max(numSlots, 0))) {}

FillingContainer::~FillingContainer() = default;

ItemInstance* FillingContainer::shownAt(int slot) const {
    if (!isRawIndex(slot)) return nullptr;
    ItemInstance* stack = slots[static_cast<size_t>(slot)].get();
    // A stack without an item is treated as an empty slot, though its entry still exists.
    return stack != nullptr && stack->item != nullptr ? stack : nullptr;
}

bool FillingContainer::isLive(int link) {
    // The lower bound rejects -1 and links to hotbar positions, so following a link never leads to
    // another link.
    return link >= getLinkedSlotsCount() && link < getContainerSize() && shownAt(link) != nullptr;
}

ItemInstance* FillingContainer::getItem(int slot) {
    if (!isRawIndex(slot)) return nullptr;
    if (isHotbarPosition(slot)) {
        const int link = links[static_cast<size_t>(slot)].inventorySlot;
        return isLive(link) ? shownAt(link) : nullptr;
    }
    return shownAt(slot);
}

void FillingContainer::setItem(int slot, ItemInstance* item) {
    if (!isRawIndex(slot)) return;
    // Stores a clone and frees the old stack, so pointers from an earlier getItem on this slot are
    // no longer valid. The index is raw: unlike getItem, this does not follow a link.
    slots[static_cast<size_t>(slot)].reset(ItemInstance::clone(item));
}

ItemInstance FillingContainer::removeItem(int slot, int count) {
    ItemInstance* stack = getItem(slot);
    if (stack == nullptr) return ItemInstance();
    // Asking for 10 from a stack of 6 takes 6; a negative count takes nothing.
    const int taken = std::max(0, std::min(count, stack->count));
    stack->count -= taken;
    ItemInstance removed = taken > 0 ? ItemInstance(stack->getId(), taken, stack->getAuxValue())
                                     : ItemInstance();
    // Clearing frees the stack, so the removed part had to be built first.
    if (stack->count < 1) clearSlot(slot);
    return removed;
}

bool FillingContainer::stillValid(Player* player) {
    return player != nullptr && !player->removed;
}

// Returns true when nothing is left to store. On false, item->count may still have shrunk, because
// what fitted stays stored. A creative container accepts the item without storing it or changing
// its count.
bool FillingContainer::add(ItemInstance* item) {
    // A stack without an item holds nothing to store.
    if (isCreative || item == nullptr || item->isNull() || item->item == nullptr) return true;
    // A damaged item is never merged: it needs a free slot of its own.
    if (item->isDamaged()) {
        const int slot = getFreeSlot();
        if (slot < 0) return false;
        setItem(slot, item);
        linkEmptySlot(slot);
        // A count of 0 tells the caller that the whole stack was taken.
        item->count = 0;
        return true;
    }
    int remaining = item->count;
    int before;
    // Each pass fills at most one slot. With limits of 64, 100 items and one matching stack of 40,
    // the passes leave 76, then 12, then 0, given two free slots. A pass without progress ends the
    // loop, since no further slot would take more.
    do {
        before = remaining;
        remaining = addResource(item);
        item->count = remaining;
    } while (remaining > 0 && remaining < before);
    return remaining == 0;
}

// Does nothing with the stack here. The callers free it right after the call, so code in this
// place must copy whatever it wants to keep.
void FillingContainer::doDrop(ItemInstance*, bool) {}

ItemInstance* FillingContainer::getLinked(int position) {
    if (!isHotbarPosition(position)) return nullptr;
    return getItem(position);
}

int FillingContainer::getLinkedSlot(int position) const {
    // -1 means either that the index is no hotbar position or that the position is unlinked.
    return isHotbarPosition(position) ? links[static_cast<size_t>(position)].inventorySlot : -1;
}

// True only when the link really changed. The storage slot may be empty; the position then shows
// nothing until it is filled.
bool FillingContainer::linkSlot(int position, int slot) {
    if (!isHotbarPosition(position)) return false;
    if (slot < getLinkedSlotsCount() || slot >= getContainerSize()) return false;
    LinkedSlot& link = links[static_cast<size_t>(position)];
    if (link.inventorySlot == slot) return false;
    link.inventorySlot = slot;
    return true;
}

void FillingContainer::unlinkSlot(int position) {
    if (isHotbarPosition(position)) links[static_cast<size_t>(position)].inventorySlot = -1;
}

// Shows a storage slot in the hotbar, reusing the first dead link. Despite the name, callers fill
// the slot first, as add does; otherwise the new link would itself be dead.
bool FillingContainer::linkEmptySlot(int slot) {
    if (isCreative || links.empty()) return false;
    if (slot < getLinkedSlotsCount() || slot >= getContainerSize()) return false;
    for (const LinkedSlot& link : links) {
        // One link is enough, so a slot already shown is not linked a second time.
        if (link.inventorySlot == slot) return true;
    }
    for (LinkedSlot& link : links) {
        if (!isLive(link.inventorySlot)) {
            link.inventorySlot = slot;
            return true;
        }
    }
    return false;
}

// Moves live links forward in order from the given position and sets the rest to -1: with 12 and
// 15 filled and 14 empty, {12, 14, 15} becomes {12, 15, -1}. A storage index lies past the links
// and returns at once, leaving them unchanged.
void FillingContainer::compressLinkedSlotList(int first) {
    if (isCreative || first >= getLinkedSlotsCount()) return;
    size_t write = static_cast<size_t>(std::max(first, 0));
    for (size_t read = write; read < links.size(); read++) {
        if (isLive(links[read].inventorySlot)) links[write++] = links[read];
    }
    for (; write < links.size(); write++) links[write].inventorySlot = -1;
}

int FillingContainer::getFreeSlot() {
    // The search starts behind the hotbar positions, since those hold links and not stacks.
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack == nullptr || stack->isNull()) return i;
    }
    return -1;
}

int FillingContainer::getEmptySlotsCount() {
    int n = 0;
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack == nullptr || stack->isNull()) n++;
    }
    return n;
}

// Skips stacks with no items left, which getSlot would still answer. The loop in removeResource
// relies on this: an empty stack would give it nothing and be found again forever.
int FillingContainer::getNonEmptySlot(int id) {
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack != nullptr && stack->getId() == id && stack->count > 0) return i;
    }
    return -1;
}

int FillingContainer::getNonEmptySlot(int id, int aux) {
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack != nullptr && stack->getId() == id && stack->getAuxValue() == aux &&
            stack->count > 0) {
            return i;
        }
    }
    return -1;
}

int FillingContainer::getSlot(int id) {
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack != nullptr && stack->getId() == id) return i;
    }
    return -1;
}

int FillingContainer::getSlot(int id, int aux) {
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack != nullptr && stack->getId() == id && stack->getAuxValue() == aux) return i;
    }
    return -1;
}

bool FillingContainer::hasResource(int id) {
    // A creative container counts as having every item.
    return isCreative || getSlot(id) >= 0;
}

int FillingContainer::getSlotWithRemainingSpace(const ItemInstance* item) {
    if (item == nullptr || item->item == nullptr) return -1;
    // Starts at 0, so stacks shown in the hotbar are topped up before others. The answer can
    // therefore be a hotbar position.
    for (int i = 0; i < getContainerSize(); i++) {
        const ItemInstance* stack = getItem(i);
        if (stack == nullptr || stack->item != item->item || !stack->isStackable()) continue;
        if (stack->count >= stack->getMaxStackSize() || stack->count >= getMaxStackSize()) continue;
        // The aux value matters only for items that stack by data; others may merge with a
        // different one.
        if (stack->isStackedByData() && stack->getAuxValue() != item->getAuxValue()) continue;
        return i;
    }
    return -1;
}

bool FillingContainer::contains(const ItemInstance* item) const {
    // Looks at the raw entries, not through the links.
    for (const auto& stack : slots) {
        if (stack != nullptr && stack->matches(item)) return true;
    }
    return false;
}

// Makes one step of an add and returns how many items are left over. The caller's stack is not
// changed; add writes the remainder back.
int FillingContainer::addResource(const ItemInstance* item) {
    const int count = item->count;
    if (item->item == nullptr) return count;
    // A stack that cannot grow goes whole into a free slot and, unlike the path below, gets no
    // link here.
    if (item->getMaxStackSize() == 1) {
        const int slot = getFreeSlot();
        if (slot < 0) return count;
        setItem(slot, const_cast<ItemInstance*>(item));
        return 0;
    }
    int slot = getSlotWithRemainingSpace(item);
    if (slot < 0) slot = getFreeSlot();
    if (slot < 0) return count;

    if (slot >= getLinkedSlotsCount()) {
        // A storage slot takes the incoming kind; a stack found through a
        // hotbar position is grown where it is stored and keeps its aux.
        const ItemInstance* shown = getItem(slot);
        // The fresh stack starts with the count already there, or 0 in a free slot; the incoming
        // items are added at the end.
        ItemInstance fresh(item->getId(), shown != nullptr ? shown->count : 0,
                           item->getAuxValue());
        setItem(slot, &fresh);
        if (!isCreative) {
            bool linked = false;
            for (const LinkedSlot& link : links) linked = linked || link.inventorySlot == slot;
            // A stack that no position shows yet takes the first position that shows nothing. When
            // all are taken it stays in storage only.
            for (size_t h = 0; !linked && h < links.size(); h++) {
                if (getLinked(static_cast<int>(h)) == nullptr) {
                    links[h].inventorySlot = slot;
                    linked = true;
                }
            }
        }
    }

    // Fetched again because setItem replaced the stack object.
    ItemInstance* stack = getItem(slot);
    if (stack == nullptr) return count;
    // The item's and the container's limits both apply: 30 items onto a stack of 50 with limits of
    // 64 move 14 and return 16.
    const int moved = std::max(0, std::min({count, stack->getMaxStackSize() - stack->count,
                                            getMaxStackSize() - stack->count}));
    stack->count += moved;
    return count - moved;
}

// Returns how many items could not be found. What was taken stays taken: asking for 10 with stacks
// of 6 and 3 empties both and returns 1.
int FillingContainer::removeResource(const ItemInstance& item, bool exactAux) {
    if (isCreative || item.count <= 0) return 0;
    const int id = item.getId();
    const int aux = item.getAuxValue();
    // Without exactAux, an aux of -1, or an item recipes accept with any aux, matches by id alone.
    const bool anyAux = !exactAux && (Recipe::isAnyAuxValue(id) || aux == -1);
    int remaining = item.count;
    while (remaining > 0) {
        const int slot = anyAux ? getNonEmptySlot(id) : getNonEmptySlot(id, aux);
        if (slot < 0) return remaining;
        ItemInstance* stack = getItem(slot);
        const int taken = std::min(remaining, stack->count);
        stack->count -= taken;
        remaining -= taken;
        if (stack->count <= 0) clearSlot(slot);
    }
    return 0;
}

bool FillingContainer::removeResource(const ItemInstance& item) {
    // False can still mean that part of the count was removed.
    return removeResource(item, false) == 0;
}

bool FillingContainer::removeResource(int id) {
    if (isCreative) return true;
    const int slot = getSlot(id);
    if (slot < 0) return false;
    ItemInstance* stack = getItem(slot);
    // getSlot answers storage slots only, so the raw entry can be reset directly. A link to it
    // stays and is dead until the slot is filled again.
    if (--stack->count <= 0) slots[static_cast<size_t>(slot)].reset();
    return true;
}

// For a hotbar position, this frees the stack behind its link and closes the gap: with all three
// filled, clearing position 1 of {12, 15, 20} leaves {12, 20, -1}.
void FillingContainer::clearSlot(int slot) {
    if (slot < 0) return;
    if (isHotbarPosition(slot)) {
        LinkedSlot& link = links[static_cast<size_t>(slot)];
        if (link.inventorySlot >= 0 && shownAt(link.inventorySlot) != nullptr &&
            link.inventorySlot >= getLinkedSlotsCount()) {
            slots[static_cast<size_t>(link.inventorySlot)].reset();
        }
        link.inventorySlot = -1;
    } else if (shownAt(slot) != nullptr) {
        slots[static_cast<size_t>(slot)].reset();
    }
    if (!isCreative) compressLinkedSlotList(slot);
}

void FillingContainer::dropSlot(int slot, bool onlyClear, bool randomly) {
    // Works on the storage slot behind the position; an unlinked position gives -1 and stops at
    // the next check.
    if (isHotbarPosition(slot)) slot = links[static_cast<size_t>(slot)].inventorySlot;
    if (!isRawIndex(slot)) return;
    std::unique_ptr<ItemInstance>& entry = slots[static_cast<size_t>(slot)];
    if (entry == nullptr || entry->count == 0) return;
    // The stack must be handed over before its count is zeroed and it is freed.
    if (!onlyClear) doDrop(entry.get(), randomly);
    entry->count = 0;
    entry.reset();
    if (!isCreative) compressLinkedSlotList(slot);
}

void FillingContainer::dropAll(bool onlyClear) {
    // Only storage is emptied. The links keep their numbers and show nothing until their slots are
    // filled.
    for (size_t i = links.size(); i < slots.size(); i++) {
        std::unique_ptr<ItemInstance>& entry = slots[i];
        if (entry == nullptr || entry->count == 0) continue;
        if (!onlyClear) doDrop(entry.get(), true);
        entry->count = 0;
        entry.reset();
    }
}

void FillingContainer::clearInventory(int size) {
    // Linking each position to its own index makes it dead, since that index is below the storage
    // range.
    for (size_t h = 0; h < links.size(); h++) links[h].inventorySlot = static_cast<int>(h);
    for (size_t i = links.size(); i < slots.size(); i++) slots[i].reset();
    // A negative size keeps the current one; a smaller size frees the stacks beyond it.
    slots.resize(static_cast<size_t>(size < 0 ? std::max(getContainerSize(), 0) : size));
}

void FillingContainer::replaceSlot(int slot, const ItemInstance* item) {
    if (!isRawIndex(slot)) return;
    if (item != nullptr) {
        // Assigns into the existing stack where there is one, so pointers to it stay valid, unlike
        // with setItem.
        std::unique_ptr<ItemInstance>& entry = slots[static_cast<size_t>(slot)];
        if (entry == nullptr) entry = std::make_unique<ItemInstance>();
        *entry = *item;
    } else if (getItem(slot) != nullptr) {
        setItem(slot, nullptr);
    }
}

// Puts a copy of the whole stack into the first empty storage slot and returns that slot, or -1
// when full. It neither merges nor links.
int FillingContainer::addItem(const ItemInstance* item) {
    for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
        if (getItem(i) == nullptr) {
            setItem(i, const_cast<ItemInstance*>(item));
            return i;
        }
    }
    return -1;
}

void FillingContainer::replace(const std::vector<ItemInstance>& items, int max) {
    clearInventory(-1);
    int n = static_cast<int>(items.size());
    if (max >= 0 && max < n) n = max;
    // The list starts at the first storage slot: with 9 positions, entry 3 goes to slot 12. Null
    // entries are skipped but keep their place, and a negative max means no limit.
    n = std::min(n, getContainerSize() - getLinkedSlotsCount());
    for (int i = 0; i < n; i++) {
        const ItemInstance& stack = items[static_cast<size_t>(i)];
        if (stack.isNull()) continue;
        setItem(getLinkedSlotsCount() + i, const_cast<ItemInstance*>(&stack));
    }
}

void FillingContainer::swapSlots(int a, int b) {
    if (!isRawIndex(a) || !isRawIndex(b)) return;
    // Links hold slot numbers, not stacks, so a position linked to either slot now shows the other
    // stack.
    std::swap(slots[static_cast<size_t>(a)], slots[static_cast<size_t>(b)]);
}

// Hands out the list itself, so changes made through it bypass the link compaction.
std::vector<std::unique_ptr<ItemInstance>>& FillingContainer::getSlotList(int&) { return slots; }

void FillingContainer::fixBackwardCompabilityItem(ItemInstance& item) {
    if (Tile::stoneSlabHalf != nullptr && item.tile == Tile::stoneSlabHalf) {
        // Keeps the low three bits, so a half slab with aux 11 becomes 3.
        item.setAuxValue(item.getAuxValue() & 7);
    }
}

void FillingContainer::save(ListTag* list) {
    for (size_t i = 0; i < slots.size(); i++) {
        if (i < links.size()) {
            auto tag = std::make_unique<CompoundTag>();
            tag->putByte("Slot", static_cast<signed char>(i));
            tag->putShort("id", LINK_MARKER);
            // 255 wraps to -1 in the byte; load accepts the marker only if the count reads back as
            // 255.
            tag->putByte("Count", static_cast<signed char>(LINK_MARKER));
            // The link travels in the damage field, even when it is -1 or dead; load sorts those
            // out.
            tag->putShort("Damage", static_cast<short>(links[i].inventorySlot));
            list->add(std::move(tag));
            continue;
        }
        ItemInstance* stack = slots[i].get();
        if (stack == nullptr) continue;
        // The count is stored in a byte, so it is limited first. This changes the live stack too.
        stack->count = std::clamp(stack->count, 0, 255);
        auto tag = std::make_unique<CompoundTag>();
        tag->putByte("Slot", static_cast<signed char>(i));
        stack->save(tag.get());
        list->add(std::move(tag));
    }
}

void FillingContainer::load(ListTag* list) {
    if (list == nullptr) return;
    // A creative container keeps its contents, and the saved slots are laid over them.
    if (!isCreative) clearInventory(-1);
    const int linked = getLinkedSlotsCount();
    // Runs from the back, so when two elements name the same slot, the one nearer the front is
    // stored last and stays.
    for (int e = list->size() - 1; e >= 0; e--) {
        Tag* element = list->get(e);
        if (element == nullptr || element->getId() != Tag::TAG_Compound) continue;
        CompoundTag* tag = static_cast<CompoundTag*>(element);
        const int slot = tag->getByte("Slot");
        std::unique_ptr<ItemInstance> stack(ItemInstance::fromTag(tag));
        if (stack == nullptr) continue;
        if (slot >= 0 && slot < linked) {
            // Only the range of the link is checked here, because the stack it names may not be
            // loaded yet.
            const int target = stack->getAuxValue();
            if (!isCreative && isRawIndex(slot) && stack->getId() == LINK_MARKER &&
                stack->count == LINK_MARKER && target >= linked &&
                target < static_cast<int>(slots.size())) {
                links[static_cast<size_t>(slot)].inventorySlot = target;
            }
            // Nothing saved under a hotbar index becomes a stack, marker or not.
            continue;
        }
        if (slot > MAX_SAVED_SLOT || stack->count == 0) continue;
        // Negative slots (saved values 128..255 read back signed) lie
        // outside every container.
        if (isRawIndex(slot)) {
            fixBackwardCompabilityItem(*stack);
            slots[static_cast<size_t>(slot)] = std::move(stack);
        } else if (!isCreative) {
            // A stack whose slot does not exist here is offered to doDrop before it is freed.
            doDrop(stack.get(), true);
        }
    }
    // With all stacks in place, links to empty slots can be told apart and removed.
    if (!isCreative) compressLinkedSlotList(0);
}

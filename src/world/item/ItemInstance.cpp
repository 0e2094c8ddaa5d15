/*
 * Implements a stack as a count, an aux value and raw pointers to a registered item and its tile.
 * Ids are turned into those pointers by _setItem, which also decides between the three states:
 * holding an item, valid but empty, and invalid. Most behaviour is passed on to the item, and
 * those forwarders dereference it unchecked, so callers must first know that the stack holds one.
 * Saving writes the id rather than the pointer, and loading resolves it again against the current
 * registry.
 */
#include "world/item/ItemInstance.h"

#include "nbt/CompoundTag.h"
#include "nbt/Tag.h"
#include "world/entity/Mob.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

ItemInstance::ItemInstance() = default;

// Sets only the flag, so a stack made with false has count and aux 0 rather than -1.
ItemInstance::ItemInstance(bool isValid) : valid(isValid) {}

ItemInstance::ItemInstance(const Item* i) : ItemInstance(i, 1, 0) {}

ItemInstance::ItemInstance(const Item* i, int c) : ItemInstance(i, c, 0) {}

// Goes through the id, so the stack points at whichever item is registered under it now, which
// need not be i if a later item took the id. A null item becomes id 0.
ItemInstance::ItemInstance(const Item* i, int c, int aux)
    : ItemInstance(i != nullptr ? i->id : 0, c, aux) {}

ItemInstance::ItemInstance(const Tile* t) : ItemInstance(t, 1, 0) {}

ItemInstance::ItemInstance(const Tile* t, int c) : ItemInstance(t, c, 0) {}

ItemInstance::ItemInstance(const Tile* t, int c, int aux)
    : ItemInstance(t != nullptr ? t->id : 0, c, aux) {}

// Count and aux are stored before _setItem runs, because an unknown id makes it overwrite both
// with -1.
ItemInstance::ItemInstance(int id, int c, int aux) : count(c), auxValue(aux) { _setItem(id); }

// A copy keeps the item and tile it was made with; the copy of an invalid
// stack is the invalid stack.
ItemInstance::ItemInstance(const ItemInstance& other)
    : count(other.count), auxValue(other.auxValue), item(other.item), tile(other.tile),
      valid(other.valid) {
    // Brings count and aux to -1 even when the source was made with ItemInstance(false).
    if (!valid) _setItem(-1);
}

bool ItemInstance::_setItem(int id) {
    // A registered item wins, for id 0 too; the empty case below applies only when slot 0 has
    // none.
    if (id >= 0 && id < Item::MAX_ITEMS && Item::items[id] != nullptr) {
        item = Item::items[id];
        valid = true;
        // The bound keeps ids of non-tile items from indexing past the tile table.
        tile = id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
        return true;
    }
    if (id == 0) {
        item = nullptr;
        valid = true;
        tile = Tile::tiles[0];
        return true;
    }
    valid = false;
    item = nullptr;
    tile = nullptr;
    count = -1;
    auxValue = -1;
    return false;
}

void ItemInstance::init(int id, int c, int aux) {
    count = c;
    auxValue = aux;
    _setItem(id);
}

// The caller owns the returned copy.
ItemInstance* ItemInstance::clone(const ItemInstance* stack) {
    return stack != nullptr ? new ItemInstance(*stack) : nullptr;
}

ItemInstance ItemInstance::cloneSafe(const ItemInstance* stack) {
    return stack != nullptr ? ItemInstance(*stack) : ItemInstance();
}

int ItemInstance::getId() const {
    if (!valid) return -1;
    return item != nullptr ? item->id : 0;
}

bool ItemInstance::isNull() const {
    if (!valid) return true;
    // A used-up stack that still points at its item is not null, even with count 0.
    return count == 0 && item == nullptr && auxValue == 0;
}

// Leaves valid as it was; isNull answers true in either case.
void ItemInstance::setNull() {
    count = 0;
    auxValue = 0;
    item = nullptr;
}

int ItemInstance::getMaxStackSize() const { return item->getMaxStackSize(this); }

int ItemInstance::getMaxDamage() const { return item->getMaxDamage(); }

bool ItemInstance::isStackedByData() const { return item->isStackedByData(); }

int ItemInstance::getMaxUseDuration() const { return item->getMaxUseDuration(); }

int ItemInstance::getUseAnimation() const { return item->getUseAnimation(); }

std::string ItemInstance::getName() const { return item->getName(this); }

std::string ItemInstance::getDescriptionId() const {
    if (item != nullptr) return item->getDescriptionId(this);
    if (tile != nullptr) return tile->getDescriptionId(this);
    return {};
}

const TextureUVCoordinateSet* ItemInstance::getIcon(int frame, bool stillIcon) const {
    return item->getIcon(auxValue, frame, stillIcon);
}

bool ItemInstance::isDamageableItem() const {
    return item != nullptr && item->getMaxDamage() > 0;
}

bool ItemInstance::isDamaged() const { return isDamageableItem() && auxValue > 0; }

bool ItemInstance::isStackable() const {
    // A wearing item stacks only while unworn: aux 1 on an item with a maximum damage gives false.
    return item->getMaxStackSize(this) > 1 && (item->getMaxDamage() <= 0 || auxValue <= 0);
}

bool ItemInstance::isLiquidClipItem() const {
    return item != nullptr && item->isLiquidClipItem(auxValue);
}

std::string ItemInstance::toString() const {
    const std::string name = item != nullptr ? getDescriptionId() : std::string("(no item)");
    return std::to_string(count) + " x " + name + "(" + std::to_string(getId()) + ")@" +
           std::to_string(auxValue);
}

bool ItemInstance::isItem(const ItemInstance* stack) {
    return stack != nullptr && stack->item != nullptr;
}

bool ItemInstance::isArmorItem(const ItemInstance* stack) {
    return isItem(stack) && stack->item->isArmor();
}

// Compares the item by pointer and ignores the tile and the valid flag.
bool ItemInstance::matches(const ItemInstance* other) const {
    return other != nullptr && item == other->item && count == other->count &&
           auxValue == other->auxValue;
}

bool ItemInstance::operator==(const ItemInstance& other) const { return matches(&other); }

bool ItemInstance::matches(const ItemInstance* a, const ItemInstance* b) {
    if (a == nullptr) return b == nullptr;
    return b != nullptr && a->matches(b);
}

// Treats a null pointer, an empty stack and an invalid stack as the same absence, whereas the
// two-argument matches tells a null pointer from an empty stack.
bool ItemInstance::matchesNulls(const ItemInstance* a, const ItemInstance* b) {
    const bool aAbsent = a == nullptr || a->isNull();
    const bool bAbsent = b == nullptr || b->isNull();
    if (aAbsent || bAbsent) return aAbsent == bAbsent;
    return a->matches(b);
}

// Two stacks without an item are not the same item.
bool ItemInstance::sameItem(const ItemInstance* other) const {
    return other != nullptr && item != nullptr && item == other->item;
}

bool ItemInstance::sameItemAndAux(const ItemInstance* other) const {
    return sameItem(other) && auxValue == other->auxValue;
}

// Counts are not looked at, so whether the sum fits is for the caller to check. For items stacked
// by data, aux 1 and aux 2 stay apart.
bool ItemInstance::isStackable(const ItemInstance* a, const ItemInstance* b) {
    if (a == nullptr || b == nullptr || a->item == nullptr || a->item != b->item) return false;
    const Item* it = a->item;
    if (it->getMaxStackSize(b) <= 1) return false;
    if (it->getMaxDamage() > 0 && b->auxValue > 0) return false;
    return !it->isStackedByData() || a->auxValue == b->auxValue;
}

ItemInstance* ItemInstance::use(Level* level, Player* player) {
    return item->use(this, level, player);
}

bool ItemInstance::useOn(Player* player, Level* level, int x, int y, int z, int face,
                         float clickX, float clickY, float clickZ) {
    return item->useOn(this, player, level, x, y, z, face, clickX, clickY, clickZ);
}

ItemInstance ItemInstance::useTimeDepleted(Level* level, Player* player) {
    return item->useTimeDepleted(this, level, player);
}

void ItemInstance::releaseUsing(Level* level, Player* player, int ticksLeft) {
    item->releaseUsing(this, level, player, ticksLeft);
}

float ItemInstance::getDestroySpeed(Tile* t) { return item->getDestroySpeed(this, t); }

bool ItemInstance::canDestroySpecial(Tile* t) { return item->canDestroySpecial(t); }

int ItemInstance::getAttackDamage(Entity* target) { return item->getAttackDamage(target); }

void ItemInstance::hurtEnemy(Mob* target, Mob* attacker) {
    item->hurtEnemy(this, target, attacker);
}

void ItemInstance::interactEnemy(Mob* target, Player* player) {
    item->interactEnemy(this, target, player);
}

bool ItemInstance::mineBlock(int tileId, int x, int y, int z, Mob* miner) {
    return item->mineBlock(this, tileId, x, y, z, miner);
}

// Removing 3 from 10 leaves 7 and returns 3 with the same aux. At count 0 the item pointer
// remains, so the stack is not null yet.
ItemInstance ItemInstance::remove(int n) {
    count -= n;
    return ItemInstance(getId(), n, auxValue);
}

void ItemInstance::hurtAndBreak(int amount, Mob* owner) {
    if (item == nullptr || item->getMaxDamage() <= 0) return;
    auxValue += amount;
    // Wear equal to the maximum still holds: with a maximum of 59, the item survives at 59 and
    // breaks at 60.
    if (auxValue <= item->getMaxDamage()) return;
    count = count > 0 ? count - 1 : 0;
    // The next item of the stack starts unworn; wear beyond the maximum is dropped.
    auxValue = 0;
    if (owner != nullptr && owner->level != nullptr) {
        owner->level->playSound(owner->x, owner->y, owner->z, "random.break", 1.0f, 0.9f);
    }
}

ItemInstance* ItemInstance::useAsFuel() {
    if (count != 1) {
        count--;
    } else if (item != nullptr && item == Item::bucket && Tile::lava != nullptr &&
               auxValue == Tile::lava->id) {
        auxValue = 0;
    } else {
        count = 0;
        auxValue = 0;
        item = nullptr;
    }
    return this;
}

void ItemInstance::save(CompoundTag* tag) const {
    tag->putShort("id", static_cast<short>(getId()));
    // Only the low 8 bits are kept. A count of 200 is stored as -56, and the mask in load turns it
    // back into 200.
    tag->putByte("Count", static_cast<signed char>(count & 0xff));
    tag->putShort("Damage", static_cast<short>(auxValue & 0xffff));
}

void ItemInstance::load(CompoundTag* tag) {
    // Has to come first, since an unknown id sets count and aux to -1; the values from the tag
    // then replace them.
    _setItem(tag->getShort("id"));
    count = tag->contains("Count", Tag::TAG_Byte) ? (tag->getByte("Count") & 0xff) : 0;
    auxValue = tag->getShort("Damage");
}

ItemInstance* ItemInstance::fromTag(CompoundTag* tag) {
    if (tag == nullptr) return nullptr;
    ItemInstance* stack = new ItemInstance();
    stack->load(tag);
    // Tests the item and not the count, so a known item saved with count 0 is still returned. The
    // caller owns the result.
    if (stack->item == nullptr) {
        delete stack;
        return nullptr;
    }
    return stack;
}

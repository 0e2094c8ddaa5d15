/*
 * Stores a chest's items and joins two neighbouring chests into one container. Each half keeps its
 * own slots, while the master half comes first in slot order and holds the viewer count for both.
 * Pairs form when a neighbour changes, or in tick from a saved position once the other chest is
 * present. The viewer count travels through tile events to triggerEvent, and tickLid moves the lid
 * by it.
 */
#include "world/tile/entity/ChestTileEntity.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

ChestTileEntity::ChestTileEntity() : TileEntity(2), FillingContainer(SIZE, 0, TYPE_CHEST, false) {
    rendererId = 1;
}

// The halves point at each other, so the partner's pointer must be cleared before this object goes
// away.
ChestTileEntity::~ChestTileEntity() { unpair(); }

std::string ChestTileEntity::getName() {
    return partner != nullptr ? "container.largechest" : "container.chest";
}

// Maps a slot of the joined container to a half and its own slot: SIZE + 3 is slot 3 of the
// master's partner. Null means out of range or no such half.
ChestTileEntity* ChestTileEntity::halfFor(int slot, int& ownSlot) {
    if (slot < 0 || slot >= getContainerSize()) return nullptr;
    ChestTileEntity& first = masterHalf();
    if (slot < SIZE) {
        ownSlot = slot;
        return &first;
    }
    ownSlot = slot - SIZE;
    return first.partner;
}

ItemInstance* ChestTileEntity::getOwnItem(int slot) { return shownAt(slot); }

ItemInstance* ChestTileEntity::getItem(int slot) {
    int own = 0;
    ChestTileEntity* half = halfFor(slot, own);
    return half != nullptr ? half->getOwnItem(own) : nullptr;
}

void ChestTileEntity::setItem(int slot, ItemInstance* item) {
    int own = 0;
    ChestTileEntity* half = halfFor(slot, own);
    if (half == nullptr) return;
    std::unique_ptr<ItemInstance>& stored = half->slots[(size_t)own];
    // Copied before the slot is written, so passing in the stack already stored there works.
    const ItemInstance copy = ItemInstance::cloneSafe(item);
    if (stored != nullptr) {
        *stored = copy;
    } else {
        stored = std::make_unique<ItemInstance>(copy);
    }
}

ItemInstance ChestTileEntity::removeItem(int slot, int count) {
    int own = 0;
    ChestTileEntity* half = halfFor(slot, own);
    ItemInstance* stack = half != nullptr ? half->getOwnItem(own) : nullptr;
    if (stack == nullptr) return ItemInstance();
    // Clamped to what is there: asking for 10 of 4 takes 4, and a negative count takes none.
    const int taken = std::max(0, std::min(count, stack->count));
    stack->count -= taken;
    ItemInstance removed = taken > 0 ? ItemInstance(stack->getId(), taken, stack->getAuxValue())
                                     : ItemInstance();
    // A used-up stack is freed, leaving the slot null.
    if (stack->count < 1) half->slots[(size_t)own].reset();
    return removed;
}

bool ChestTileEntity::stillValid(Player* player) {
    // The chest must still be the one registered at its position, or a screen could go on using a
    // removed chest.
    if (level == nullptr || player == nullptr || level->getTileEntity(x, y, z) != this) {
        return false;
    }
    // A squared distance: 64 means within 8 tiles of the cell's centre.
    return player->distanceToSqr((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f) <= 64.0f;
}

void ChestTileEntity::startOpen() {
    // Opening either half counts on the master, so both halves share one total.
    ChestTileEntity& m = masterHalf();
    m.openCount++;
    if (m.level != nullptr) m.level->tileEvent(m.x, m.y, m.z, 1, m.openCount);
}

void ChestTileEntity::stopOpen() {
    ChestTileEntity& m = masterHalf();
    m.openCount--;
    if (m.level != nullptr) m.level->tileEvent(m.x, m.y, m.z, 1, m.openCount);
}

bool ChestTileEntity::blockedAbove() {
    if (level == nullptr) return false;
    const Material* above = level->getMaterial(x, y + 1, z);
    return above != nullptr && above->isSolidBlocking() &&
           level->getTileObstructsChests(x, y + 1, z);
}

bool ChestTileEntity::canOpen() {
    if (blockedAbove()) return false;
    // A blocked half keeps the whole double chest shut.
    return partner == nullptr || !partner->blockedAbove();
}

void ChestTileEntity::openBy(Player* player) {
    ChestTileEntity& m = masterHalf();
    // One opening is handled at a time; further requests are ignored until tickOpener clears
    // openerId.
    if (m.openerId != -1 || player == nullptr) return;
    m.openerId = player->entityId;
    m.openCountdown = OPEN_DELAY;
    m.startOpen();
}

// Checks type, height, data and whether the other chest is free, but not distance or this chest's
// own partner; callers must check those.
bool ChestTileEntity::canPairWith(TileEntity* other) {
    if (!TileEntity::isType(other, 2) || other == this) return false;
    auto* chest = static_cast<ChestTileEntity*>(other);
    if (chest->y != y || chest->partner != nullptr) return false;
    const int d = getData();
    if (chest->getData() != d) return false;
    // Chests in line along z cannot pair with data 2 or 3, and those in line along x cannot with 4
    // or 5.
    if (chest->x == x) return d != 2 && d != 3;
    return d != 4 && d != 5;
}

// Sets up this side only, so callers make a second call on the other chest with the opposite
// asMaster.
void ChestTileEntity::pairWith(ChestTileEntity* other, bool asMaster) {
    master = asMaster;
    partner = other;
    pairedAlongZ = x == other->x;
    if (asMaster) bb = bb.merge(other->bb);
}

void ChestTileEntity::unpair() {
    if (partner == nullptr) return;
    // The partner is released first, while the pointer to it is still held; each half then is its
    // own master.
    partner->partner = nullptr;
    partner->master = true;
    partner = nullptr;
    master = true;
    resetBox();
}

float ChestTileEntity::getModelOffsetX() const {
    // Only the master is shifted, half a tile towards its partner, which centres it on the pair.
    if (partner == nullptr || !master) return 0.0f;
    if (!pairedAlongZ) return partner->x < x ? -0.5f : 0.5f;
    return partner->z < z ? -0.5f : 0.5f;
}

void ChestTileEntity::onNeighborChanged(int nx, int ny, int nz) {
    if (partner != nullptr || level == nullptr || level->isClientSide) return;
    TileEntity* other = level->getTileEntity(nx, ny, nz);
    if (!canPairWith(other)) return;
    auto* chest = static_cast<ChestTileEntity*>(other);
    // The chest that was already there becomes master; the notified one takes the second half of
    // the slots.
    pairWith(chest, false);
    chest->pairWith(this, true);
}

void ChestTileEntity::resolvePendingPair() {
    if (!pendingPair || level == nullptr) return;
    TileEntity* other = level->getTileEntity(pairX, y, pairZ);
    if (!TileEntity::isType(other, 2)) return; // wait for the partner's chunk
    pendingPair = false;
    // Saved data may name any position; only a chest beside this one that
    // is free to pair is taken, so no third chest loses its partner.
    if (std::abs(pairX - x) + std::abs(pairZ - z) != 1 || partner != nullptr ||
        !canPairWith(other)) {
        return;
    }
    auto* chest = static_cast<ChestTileEntity*>(other);
    // The half that held the saved position becomes master again, matching what save writes.
    pairWith(chest, true);
    chest->pairWith(this, false);
}

void ChestTileEntity::tick() {
    resolvePendingPair();
    if (level == nullptr) return;
    // The count is sent again every 80 ticks, besides each time it changes through startOpen and
    // stopOpen.
    if (++tickCount > 79) {
        level->tileEvent(x, y, z, 1, openCount);
        tickCount = 0;
    }
    tickOpener();
    tickLid();
}

void ChestTileEntity::tickOpener() {
    // With no opener the test stops at the first part, so the countdown does not run.
    if (openerId == -1 || --openCountdown > 0) return;
    if (level->getLevelData()->getGameType() != 1) {
        for (Player* p : level->players) {
            if (p->entityId == openerId && !p->removed) {
                p->openContainer(this);
                break;
            }
        }
    }
    // Cleared even if the player was not found, so that the chest can be opened again.
    openerId = -1;
    openCount--; // the viewer openBy added
}

void ChestTileEntity::tickLid() {
    oOpenness = openness;
    // Plays only from a fully shut lid; the clamp to exactly 0 below makes this comparison
    // dependable.
    if (openCount > 0 && openness == 0.0f) playLidSound("random.chestopen");
    if ((openCount > 0 && openness < 1.0f) || (openCount == 0 && openness > 0.0f)) {
        const float old = openness;
        openness += openCount > 0 ? 0.1f : -0.1f;
        if (openness > 1.0f) openness = 1.0f;
        // Compares the values before and after the step, so the sound plays once as the lid falls
        // past the middle.
        if (openness < 0.5f && old >= 0.5f) playLidSound("random.chestclosed");
        if (openness < 0.0f) openness = 0.0f;
    }
}

void ChestTileEntity::playLidSound(const char* name) {
    float cx = (float)x + 0.5f, cz = (float)z + 0.5f;
    if (partner != nullptr) {
        // The sound comes from the middle of the pair: halves at x 4 and 5 give 5.0, their shared
        // edge.
        cx = (float)(x + partner->x) / 2.0f + 0.5f;
        cz = (float)(z + partner->z) / 2.0f + 0.5f;
    }
    level->playSound(cx, (float)y + 0.5f, cz, name, 0.5f, 0.9f + 0.1f * level->random.nextFloat());
}

void ChestTileEntity::triggerEvent(int id, int value) {
    if (id == 1) openCount = value;
}

void ChestTileEntity::setRemoved() {
    clearCache();
    TileEntity::setRemoved();
}

bool ChestTileEntity::save(CompoundTag* tag) {
    if (!TileEntity::save(tag)) return false;
    // Only the master records the pair, so after loading just one side sets it up.
    if (partner != nullptr && master) {
        tag->putInt("pairx", partner->x);
        tag->putInt("pairz", partner->z);
    }
    auto list = std::make_unique<ListTag>();
    for (int i = 0; i < SIZE; i++) {
        ItemInstance* stack = getOwnItem(i);
        // Empty slots are left out; the Slot value puts each remaining stack back in its place.
        if (stack == nullptr || stack->count <= 0) continue;
        auto entry = std::make_unique<CompoundTag>();
        entry->putByte("Slot", (signed char)i);
        stack->save(entry.get());
        list->add(std::move(entry));
    }
    tag->put("Items", std::move(list));
    return true;
}

void ChestTileEntity::load(CompoundTag* tag) {
    TileEntity::load(tag);
    // The partner may not be loaded yet, so the position is only noted here and tick resolves it.
    pendingPair = tag->contains("pairx");
    if (pendingPair) {
        pairX = tag->getInt("pairx");
        pairZ = tag->getInt("pairz");
    }
    if (!tag->contains("Items")) return;
    ListTag* list = tag->getList("Items");
    for (int e = 0; list != nullptr && e < list->size(); e++) {
        Tag* element = list->get(e);
        if (element == nullptr || element->getId() != Tag::TAG_Compound) continue;
        auto* entry = static_cast<CompoundTag*>(element);
        // The mask turns a negative byte into a positive index, -1 into 255, so one upper bound
        // check is enough.
        const int slot = entry->getByte("Slot") & 0xff;
        if (slot >= SIZE) continue;
        std::unique_ptr<ItemInstance>& stored = slots[(size_t)slot];
        if (stored == nullptr) stored = std::make_unique<ItemInstance>();
        stored->load(entry);
    }
}

// Takes only the pair position from the packet; the items stay as they are, and the next tick does
// the pairing.
void ChestTileEntity::onUpdatePacket(CompoundTag* tag) {
    pendingPair = tag->contains("pairx");
    if (pendingPair) {
        pairX = tag->getInt("pairx");
        pairZ = tag->getInt("pairz");
    }
}

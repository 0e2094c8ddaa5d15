/*
 * Keeps a flat entity attached to a wall tile and takes it down when its support goes or something
 * disturbs it. The tile position and direction are the source data; setDir derives yaw, position
 * and box from them and from the subclass's size in pixels. survives then tests that box and the
 * wall behind it. Removal runs on the host, and the removed flag keeps later calls from dropping
 * the item again.
 */
#include "world/entity/decoration/HangingEntity.h"

#include <vector>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

HangingEntity::HangingEntity(Level* level) : Entity(level) { init(); }

// The direction goes unused because setDir calls getWidth and getHeight, which are pure virtual
// while this constructor runs. The subclass calls setDir once its size is known.
HangingEntity::HangingEntity(Level* level, int x, int y, int z, int) : Entity(level) {
    init();
    setPosition(x, y, z);
}

void HangingEntity::init() {
    positionHeight = 0.0f;
    setSize(0.5f, 0.5f);
    dir = 0;
    checkTicks = 0;
}

void HangingEntity::setPosition(int x, int y, int z) {
    xTile = x;
    yTile = y;
    zTile = z;
}

float HangingEntity::offs(int size) const { return size == 32 || size == 64 ? 0.5f : 0.0f; }

void HangingEntity::setDir(int d) {
    dir = d;
    // Directions 0, 1, 2 and 3 give a yaw of 180, 90, 0 and 270.
    yaw = prevYaw = (float)((d == 1 || d == 3 ? d : (d + 2) % 4) * 90);
    const float w = (float)getWidth();
    const float h = (float)getHeight();
    float cx = (float)xTile + 0.5f;
    float cy = (float)yTile + 0.5f;
    float cz = (float)zTile + 0.5f;
    const float along = offs(getWidth());
    // 0.5625 is half a tile plus a sixteenth, which puts the centre just outside the tile's face.
    // For direction 0 at tile (10, 64, 20) and 32 by 16 pixels, the centre is (11, 64.5, 21.0625).
    switch (d) {
    case 0: cz += 0.5625f; cx += along; break;
    case 1: cx -= 0.5625f; cz += along; break;
    case 2: cz -= 0.5625f; cx -= along; break;
    default: cx += 0.5625f; cz -= along; break;
    }
    cy += offs(getHeight());
    setPos(cx, cy, cz);
    const float halfAlong = w / 32.0f;
    const float halfUp = h / 32.0f;
    const float halfAcross = 0.0625f;
    const float hx = d == 0 || d == 2 ? halfAlong : halfAcross;
    const float hz = d == 0 || d == 2 ? halfAcross : halfAlong;
    // Shrinking the box by 1/32 on every side leaves a gap to the wall and to neighbours, so
    // touching them does not count as overlap in survives.
    const float inset = 0.03125f;
    box = AABB(cx - hx + inset, cy - halfUp + inset, cz - hz + inset, cx + hx - inset,
               cy + halfUp - inset, cz + hz - inset);
}

bool HangingEntity::survives() {
    if (level == nullptr) return false;
    if (!level->getCubes(this, box, nullptr).empty()) return false;
    const int w = getWidth();
    const int h = getHeight();
    const int columns = w / 16 > 0 ? w / 16 : 1;
    const int rows = h / 16 > 0 ? h / 16 : 1;
    const bool alongX = dir == 0 || dir == 2;
    // Steps back half the width to the first tile covered: a 32 pixel picture centred on 11 starts
    // at floor(11 - 1) = 10 and covers columns 10 and 11.
    const int firstColumn = Mth::floor((alongX ? x : z) - (float)w / 32.0f);
    const int firstRow = Mth::floor(y - (float)h / 32.0f);
    for (int c = 0; c < columns; c++) {
        for (int r = 0; r < rows; r++) {
            const int wx = alongX ? firstColumn + c : xTile;
            const int wz = alongX ? zTile : firstColumn + c;
            const Material* m = level->getMaterial(wx, firstRow + r, wz);
            if (m == nullptr || !m->isSolid()) return false;
        }
    }
    for (Entity* e : *level->getEntities(this, box)) {
        if (e != nullptr && e != this && e->isHangingEntity()) return false;
    }
    return true;
}

void HangingEntity::tick() {
    if (checkTicks++ != CHECK_INTERVAL) return;
    if (level == nullptr || level->isClientSide) return;
    checkTicks = 0;
    if (removed || survives()) return;
    remove();
    dropItem();
}

void HangingEntity::move(float dx, float dy, float dz) {
    if (level == nullptr || level->isClientSide || removed) return;
    // The squared length is enough to tell a real move from a zero one, which leaves the entity
    // hanging.
    if (dx * dx + dy * dy + dz * dz > 0.0f) {
        dropItem();
        remove();
    }
}

void HangingEntity::push(float dx, float dy, float dz) { move(dx, dy, dz); }

void HangingEntity::breakBy(Player* breaker) {
    remove();
    markHurt();
    if (breaker == nullptr || !breaker->abilities.instabuild) dropItem();
}

// The damage amount is ignored: one hit on the host breaks it. A source that is not a player is
// passed on as null, which still drops the item.
bool HangingEntity::hurt(Entity* source, int) {
    if (level == nullptr || level->isClientSide || removed) return true;
    Player* breaker = source != nullptr && source->isPlayer() ? static_cast<Player*>(source) : nullptr;
    breakBy(breaker);
    return true;
}

bool HangingEntity::interactWithPlayer(Player* player) {
    if (level == nullptr || level->isClientSide || removed) return false;
    if (player == nullptr) {
        remove();
        markHurt();
        return true;
    }
    const ItemInstance* held = player->inventory->getSelected();
    // A held bow is let through, so using it on the entity does not break it.
    if (held != nullptr && Item::bow != nullptr && held->item == Item::bow) return false;
    breakBy(player);
    return true;
}

float HangingEntity::getBrightness(float) {
    if (level == nullptr) return 0.0f;
    const int tx = Mth::floor(x);
    const int tz = Mth::floor(z);
    // The chunk is checked first, so a position without one reads as dark instead of being looked
    // up.
    if (!level->hasChunkAt(tx, 0, tz)) return 0.0f;
    return level->getBrightness(tx, Mth::floor(y), tz);
}

bool HangingEntity::isPickable() { return true; }
bool HangingEntity::isHangingEntity() const { return true; }

void HangingEntity::addAdditonalSaveData(CompoundTag* tag) {
    // The older numbering swaps 0 and 2 and keeps 1 and 3. The table is its own inverse, so
    // loading uses the same values.
    static const signed char OLD_DIR[4] = {2, 1, 0, 3};
    tag->putByte("Direction", (signed char)dir);
    tag->putInt("TileX", xTile);
    tag->putInt("TileY", yTile);
    tag->putInt("TileZ", zTile);
    tag->putByte("Dir", OLD_DIR[dir & 3]);
}

void HangingEntity::readAdditionalSaveData(CompoundTag* tag) {
    static const int FROM_OLD_DIR[4] = {2, 1, 0, 3};
    int d;
    if (tag->contains("Direction")) {
        d = tag->getByte("Direction");
    } else {
        d = FROM_OLD_DIR[tag->getByte("Dir") & 3];
    }
    // A broken file must not turn the picture into a direction that
    // indexes nothing.
    d &= 3;
    xTile = tag->getInt("TileX");
    yTile = tag->getInt("TileY");
    zTile = tag->getInt("TileZ");
    // Comes last because it computes the position and box from the tile read just above.
    setDir(d);
}

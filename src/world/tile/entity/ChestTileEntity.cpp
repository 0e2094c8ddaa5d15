#include "world/tile/entity/ChestTileEntity.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"

ChestTileEntity::ChestTileEntity() : TileEntity(2), items(SIZE) { rendererId = 1; }

bool ChestTileEntity::shouldSave() { return true; }

ItemInstance* ChestTileEntity::getItem(int slot) {
    if (slot < 0 || slot >= SIZE || items[slot].isNull() || items[slot].count <= 0) return nullptr;
    return &items[slot];
}

void ChestTileEntity::setItem(int slot, const ItemInstance& stack) {
    if (slot >= 0 && slot < SIZE) items[slot] = stack;
}

bool ChestTileEntity::canOpen() {
    return level == nullptr || !level->getTileObstructsChests(x, y + 1, z);
}

void ChestTileEntity::openBy(Player* player) {
    if (opener != nullptr) return;
    opener = player;
    if (player != nullptr) player->openContainer(this);
}

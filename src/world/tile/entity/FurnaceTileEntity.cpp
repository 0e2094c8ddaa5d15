#include "world/tile/entity/FurnaceTileEntity.h"

FurnaceTileEntity::FurnaceTileEntity() : TileEntity(1), items(SIZE) { rendererId = 0; }

bool FurnaceTileEntity::shouldSave() { return litTime > 0; }

void FurnaceTileEntity::setRemoved() {
    if (keepOnRemove) return;
    TileEntity::setRemoved();
}

ItemInstance* FurnaceTileEntity::getItem(int slot) {
    if (slot < 0 || slot >= SIZE || items[slot].isNull() || items[slot].count <= 0) return nullptr;
    return &items[slot];
}

void FurnaceTileEntity::setItem(int slot, const ItemInstance& stack) {
    if (slot >= 0 && slot < SIZE) items[slot] = stack;
}

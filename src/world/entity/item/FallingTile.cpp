#include "world/entity/item/FallingTile.h"

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/item/ItemInstance.h"
#include "world/entity/item/ItemEntity.h"
#include "world/level/Level.h"
#include "world/tile/HeavyTile.h"
#include "world/tile/Tile.h"

FallingTile::FallingTile(Level* lvl, float px, float py, float pz, int id, int data)
    : tileId(id), tileData(data) {
    level = lvl;
    setPos(px, py, pz);
    xo = px;
    yo = py;
    zo = pz;
}

void FallingTile::tick() {
    if (removed) return;
    const int x = Mth::floor(this->x), y = Mth::floor(this->y), z = Mth::floor(this->z);
    if (tileId <= 0) {
        remove();
        return;
    }
    if (fallTime++ == 0) {
        if (level->getTile(x, y, z) != tileId) {
            remove();
            return;
        }
        level->setTile(x, y, z, 0, 3);
    }
    xo = this->x;
    yo = this->y;
    zo = this->z;
    yd -= 0.04f;
    yd *= 0.98f;
    float ny = this->y + yd;
    const int below = Mth::floor(ny);
    if (below < 0) {
        remove();
        return;
    }
    // Land on the first cell that does not let the tile fall through.
    if (!HeavyTile::isFree(level, x, below, z)) {
        onGround = true;
        ny = (float)(below + 1) + 0.5f;
    }
    setPos(this->x, ny, this->z);
    if (onGround) {
        remove();
        if (level->isClientSide) return;
        const int ly = Mth::floor(ny);
        Tile* tile = tileId > 0 && tileId < Tile::NUM_TILES ? Tile::tiles[tileId] : nullptr;
        if (tile != nullptr && tile->mayPlace(level, x, ly, z) &&
            level->setTileAndData(x, ly, z, tileId, tileData, 3)) {
            return;
        }
        if (tile != nullptr) {
            auto* drop = new ItemEntity(level, this->x, this->y, this->z, ItemInstance(tileId, 1, 0));
            level->addEntity(drop);
        }
    } else if (fallTime > 100 && !level->isClientSide) {
        remove();
    }
}

void FallingTile::addAdditonalSaveData(CompoundTag* tag) const {
    tag->putByte("Tile", (signed char)tileId);
    tag->putByte("Data", (signed char)tileData);
    tag->putByte("Time", (signed char)fallTime);
}

void FallingTile::readAdditionalSaveData(const CompoundTag* tag) {
    const int id = (unsigned char)tag->getByte("Tile");
    tileId = id < Tile::NUM_TILES && Tile::tiles[id] != nullptr ? id : 0;
    tileData = tag->getByte("Data") & 15;
    fallTime = (unsigned char)tag->getByte("Time");
}

/*
 * Carries one tile through the world as an entity and writes it back into the grid. tick applies
 * gravity, moves, then damps the motion; past that point the client stops, and the server alone
 * edits tiles or drops items. A tileId of 0 means nothing is carried, which tick checks before
 * anything else.
 */
#include "world/entity/item/FallingTile.h"

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

FallingTile::FallingTile(Level* lvl) : Entity(lvl) { initShape(); }

FallingTile::FallingTile(Level* lvl, float px, float py, float pz, int id, int data)
    : Entity(lvl), tileId(id), tileData(data) {
    initShape();
    setPos(px, py, pz);
    prevX = lastTickX = px;
    prevY = lastTickY = py;
    prevZ = lastTickZ = pz;
}

void FallingTile::initShape() {
    setSize(0.98f, 0.98f);
    positionHeight = boxHeight * 0.5f;
    blocksBuilding = true;
    makesStepSounds = false;
    rendererId = 20;
}

void FallingTile::tick() {
    if (tileId == 0) {
        remove();
        return;
    }
    prevX = x;
    prevY = y;
    prevZ = z;
    fallTime++;
    motionY -= 0.04f;
    move(motionX, motionY, motionZ);
    motionX *= 0.98f;
    motionY *= 0.98f;
    motionZ *= 0.98f;
    if (level == nullptr || level->isClientSide) return;

    const int tx = Mth::floor(x), ty = Mth::floor(y), tz = Mth::floor(z);
    // Time is saved, so an entity loaded mid-fall resumes above 1 and does not clear a cell again.
    // The cell is read after the move, but the first drop is just 0.04.
    if (fallTime == 1) {
        // The tile this stands for was replaced before the first tick.
        if (level->getTile(tx, ty, tz) != tileId) {
            remove();
            return;
        }
        level->setTile(tx, ty, tz, 0, 3);
    }
    if (onGround) {
        motionX *= 0.7f;
        motionZ *= 0.7f;
        motionY *= -0.5f;
        remove();
        if (!level->mayPlace(tileId, tx, ty, tz, true, 1) ||
            !level->setTileAndData(tx, ty, tz, tileId, tileData, 3)) {
            spawnAtLocation(tileId, 1);
        }
    } else if (fallTime > 100) {
        remove();
    }
}

void FallingTile::addAdditonalSaveData(CompoundTag* tag) {
    tag->putByte("Tile", (signed char)tileId);
    tag->putByte("Data", (signed char)tileData);
    tag->putByte("Time", (signed char)fallTime);
}

void FallingTile::readAdditionalSaveData(CompoundTag* tag) {
    // The unsigned cast undoes the signed byte written on saving: id 200 is stored as -56 and
    // reads back as 200. The range test must precede the table lookup.
    const int id = (unsigned char)tag->getByte("Tile");
    tileId = id < Tile::NUM_TILES && Tile::tiles[id] != nullptr ? id : 0;
    tileData = tag->getByte("Data") & 15;
    fallTime = (unsigned char)tag->getByte("Time");
}

/*
 * Implements the lit and unlit furnace as two tiles that share one class and differ in the lit
 * field. The data value holds the front face and steers both the pictures and the flame particles.
 * setLit swaps one tile for the other while the tile entity with the contents stays the same; the
 * static noDrop flag links it to onRemove, which would otherwise scatter those contents.
 */
#include "world/tile/FurnaceTile.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/material/Material.h"
#include "world/tile/ChestTile.h"
#include "world/tile/entity/FurnaceTileEntity.h"

bool FurnaceTile::noDrop = false;

FurnaceTile::FurnaceTile(int tileId, bool isLit)
    : EntityTile(tileId, Material::stone), lit(isLit ? 1 : 0) {
    const TextureAtlasTextureItem& item = getTextureItem("furnace");
    frontTexture = item.getUV(0);
    frontLitTexture = item.getUV(1);
    sideTexture = item.getUV(2);
    topTexture = item.getUV(3);
    tex = sideTexture;
}

// With no cell to read a facing from, face 3 stands in as the front, and the unlit picture is used
// even for the lit tile.
const TextureUVCoordinateSet& FurnaceTile::getTexture(int face) {
    if (face == 0 || face == 1) return topTexture;
    return face == 3 ? frontTexture : sideTexture;
}

const TextureUVCoordinateSet& FurnaceTile::getTexture(LevelSource* source, int x, int y, int z,
                                                      int face) {
    if (face == 0 || face == 1) return topTexture;
    if (face != source->getData(x, y, z)) return sideTexture;
    return lit != 0 ? frontLitTexture : frontTexture;
}

int FurnaceTile::getTileEntityType() { return 1; }

void FurnaceTile::animateTick(Level* level, int x, int y, int z, Random* rnd) {
    if (lit == 0) return;
    const float h = rnd->nextFloat();
    const float o = rnd->nextFloat();
    // Particles start in the lowest 6/16 of the cell, up to 0.3 to either side of the middle and
    // 0.02 in front of the face: data 5 gives x + 1.02.
    const float py = (float)y + h * 6.0f / 16.0f;
    const float off = o * 0.6f - 0.3f;
    const float cx = (float)x + 0.5f, cz = (float)z + 0.5f;
    float px, pz;
    switch (level->getData(x, y, z)) {
    case 2: px = cx + off; pz = cz - 0.52f; break;
    case 3: px = cx + off; pz = cz + 0.52f; break;
    case 4: px = cx - 0.52f; pz = cz + off; break;
    case 5: px = cx + 0.52f; pz = cz + off; break;
    // Other data values name no front, and px and pz would be unset.
    default: return;
    }
    level->addParticle((ParticleType)3, px, py, pz, 0, 0, 0, 0);
    level->addParticle((ParticleType)5, px, py, pz, 0, 0, 0, 0);
}

void FurnaceTile::onRemove(Level* level, int x, int y, int z) {
    // Contents are scattered on the server side only, and before the base class does its own
    // removal.
    if (!noDrop && !level->isClientSide) {
        TileEntity* te = level->getTileEntity(x, y, z);
        if (TileEntity::isType(te, 1)) {
            auto* furnace = static_cast<FurnaceTileEntity*>(te);
            for (int i = 0; i < furnace->getContainerSize(); i++) {
                ItemInstance* stack = furnace->getItem(i);
                if (stack != nullptr) ChestTile::scatter(level, x, y, z, random, stack);
            }
        }
    }
    EntityTile::onRemove(level, x, y, z);
}

// Both variants drop the unlit furnace.
int FurnaceTile::getResource(int, Random*) {
    return Tile::furnace != nullptr ? Tile::furnace->id : id;
}

bool FurnaceTile::use(Level* level, int x, int y, int z, Player* player) {
    // The client reports the click as handled and leaves opening the furnace to the server.
    if (level->isClientSide) return true;
    TileEntity* te = level->getTileEntity(x, y, z);
    if (TileEntity::isType(te, 1)) player->openFurnace(static_cast<FurnaceTileEntity*>(te));
    return true;
}

int FurnaceTile::getPlacementDataValue(Level*, int, int, int, int, float, float, float,
                                       Mob* placer, int itemValue) {
    // The facing is ORed with itemValue, so the result is the plain facing only if itemValue adds
    // no bits. Without a placer, yaw 0 is used.
    return itemValue | ChestTile::facingForYaw(placer != nullptr ? placer->yaw : 0.0f);
}

void FurnaceTile::setLit(bool isLit, Level* level, int x, int y, int z) {
    Tile* target = isLit ? Tile::furnace_lit : Tile::furnace;
    if (target == nullptr) return;
    // Read before the swap, since the facing has to be written back at the end. Both early returns
    // come before any change, so a failed call leaves the cell as it was.
    const int data = level->getData(x, y, z);
    TileEntity* te = level->getTileEntity(x, y, z);
    if (!TileEntity::isType(te, 1)) return;
    auto* furnace = static_cast<FurnaceTileEntity*>(te);

    // The furnace's own tile entity is put back in its cell explicitly after
    // the swap: whatever the new tile's placement stored there (at once, or
    // deferred while the level ticks its tile entities) is displaced, and
    // the contents never depend on the order of the level's bookkeeping.
    LevelChunk* chunk = level->getChunkAt(x, z);
    furnace->changingLitState = true;
    // The flag is shared by all furnaces, so it is up for this one setTile call only; left on,
    // later broken furnaces would lose their contents.
    noDrop = true;
    level->setTile(x, y, z, target->id, 2);
    noDrop = false;
    // The mask turns world coordinates into chunk ones, also below zero: -3 & 15 is 13.
    if (chunk != nullptr) chunk->setTileEntity(x & 15, y, z & 15, furnace);
    furnace->changingLitState = false;
    furnace->clearCache();
    level->setData(x, y, z, data, 2);
}

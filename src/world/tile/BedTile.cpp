/*
 * A bed is two tiles that depend on each other: each half finds the other through the direction in
 * its data and disappears when the other is gone. Using either half is redirected to the head,
 * which holds the occupied bit and is the position compared with a sleeper's bedPosition. Textures
 * are chosen by first turning a world face into a side relative to the bed.
 */
#include "world/tile/BedTile.h"

#include <cstdlib>

#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

const int BedTile::HEAD_DIRECTION_OFFSETS[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
// Relative side 2 is the head end, 3 the foot end, 4 and 5 the long sides. Direction 1 puts the
// head towards -x, so its row maps face 4 to 2 and face 5 to 3.
const int BedTile::RELATIVE_DIRECTION_FACING[4][6] = {
    {0, 1, 3, 2, 5, 4}, {0, 1, 5, 4, 2, 3}, {0, 1, 2, 3, 4, 5}, {0, 1, 4, 5, 3, 2}};

BedTile::BedTile(int tileId) : DirectionalTile(tileId, Material::cloth) {
    const TextureAtlasTextureItem& item = getTextureItem("bed");
    for (int i = 0; i < 6; i++) frames[i] = item.getUV(i);
    tex = frames[0];
    _setShape();
}

void BedTile::_setShape() { setShape(0, 0, 0, 1, 0.5625f, 1); }

bool BedTile::isCubeShaped() { return false; }

int BedTile::getRenderShape() { return 14; }

void BedTile::updateShape(LevelSource*, int, int, int) { _setShape(); }

const TextureUVCoordinateSet& BedTile::getTexture(int face, int data) {
    if (face == 0) return Tile::wood != nullptr ? Tile::wood->getTexture(0, 0) : tex;
    if (face < 0 || face > 5) return frames[0];
    const int r = RELATIVE_DIRECTION_FACING[data & 3][face];
    if (isHeadPiece(data)) {
        if (r == 2) return frames[4];
        if (r == 4 || r == 5) return frames[5];
        return frames[3];
    }
    if (r == 3) return frames[1];
    if (r == 4 || r == 5) return frames[2];
    return frames[0];
}

bool BedTile::isSolidRender() { return false; }

// With direction 1, a foot at x = 5 expects its head at x = 4, and the head subtracts the same
// offset to get back to 5. Only the foot drops an item here, so a head left alone vanishes without
// adding a second bed.
void BedTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    const int data = level->getData(x, y, z);
    const int dx = HEAD_DIRECTION_OFFSETS[data & 3][0];
    const int dz = HEAD_DIRECTION_OFFSETS[data & 3][1];
    if (isHeadPiece(data)) {
        if (level->getTile(x - dx, y, z - dz) != id) level->setTile(x, y, z, 0, 3);
    } else if (level->getTile(x + dx, y, z + dz) != id) {
        level->setTile(x, y, z, 0, 3);
        if (!level->isClientSide && Item::bed != nullptr)
            popResource(level, x, y, z, ItemInstance(Item::bed));
    }
}

int BedTile::getResource(int data, Random*) {
    if (isHeadPiece(data) || Item::bed == nullptr) return 0;
    return Item::bed->id;
}

void BedTile::spawnResources(Level* level, int x, int y, int z, int data, float) {
    if (!isHeadPiece(data) && Item::bed != nullptr)
        popResource(level, x, y, z, ItemInstance(Item::bed));
}

int BedTile::getRenderLayer() { return 1; }

void BedTile::setOccupied(Level* level, int x, int y, int z, bool occupied) {
    const int data = level->getData(x, y, z);
    level->setData(x, y, z, occupied ? (data | 4) : (data & ~4), 2);
}

bool BedTile::use(Level* level, int x, int y, int z, Player* player) {
    // Two zero differences mean the clicked cell lies on one axis with the bed position; within
    // two blocks of it the click wakes the player. This comes before the client check, so it runs
    // on both sides.
    if (player->isSleeping()) {
        const int ax = std::abs(x - player->bedPosition.x), ay = std::abs(y - player->bedPosition.y),
                  az = std::abs(z - player->bedPosition.z);
        const int zeros = (int)(ax == 0) + (int)(ay == 0) + (int)(az == 0);
        if (zeros >= 2 && ax <= 2 && ay <= 2 && az <= 2) {
            player->stopSleepInBed(false, true, true);
            return true;
        }
    }
    if (level->isClientSide) return true;

    int data = level->getData(x, y, z);
    if (!isHeadPiece(data)) {
        x += HEAD_DIRECTION_OFFSETS[data & 3][0];
        z += HEAD_DIRECTION_OFFSETS[data & 3][1];
        if (level->getTile(x, y, z) != id) return true;
        data = level->getData(x, y, z);
    }

    // The bit alone does not refuse the player: a sleeper whose bedPosition is this head must be
    // found too. Otherwise the bit is stale, and it is cleared before going on.
    if (isOccupied(data)) {
        for (Player* other : level->players) {
            if (other->isSleeping() && other->bedPosition == Pos(x, y, z)) {
                player->displayClientMessage("This bed is occupied");
                return true;
            }
        }
        setOccupied(level, x, y, z, false);
    }

    switch (player->startSleepInBed(x, y, z)) {
    case 0: setOccupied(level, x, y, z, true); break;
    case 2: player->displayClientMessage("You can only sleep at night"); break;
    case 5: player->displayClientMessage("You may not rest now, there are monsters nearby"); break;
    default: break;
    }
    return true;
}

// Searches the 3x3 square around the head, then the one around the foot. A place needs a solid
// tile below and two empty cells. Cells in both squares count towards skip in each pass, and out
// is left untouched when the result is false.
bool BedTile::findStandUpPosition(Level* level, int x, int y, int z, int skip, Pos& out) {
    const int data = level->getData(x, y, z);
    const int dx = HEAD_DIRECTION_OFFSETS[data & 3][0];
    const int dz = HEAD_DIRECTION_OFFSETS[data & 3][1];
    for (int pass = 0; pass < 2; pass++) {
        const int cx = pass == 0 ? x : x - dx;
        const int cz = pass == 0 ? z : z - dz;
        for (int xx = cx - 1; xx <= cx + 1; xx++) {
            for (int zz = cz - 1; zz <= cz + 1; zz++) {
                if (!level->isSolidBlockingTile(xx, y - 1, zz) || !level->isEmptyTile(xx, y, zz) ||
                    !level->isEmptyTile(xx, y + 1, zz))
                    continue;
                if (skip > 0) {
                    skip--;
                    continue;
                }
                out = Pos(xx, y, zz);
                return true;
            }
        }
    }
    return false;
}

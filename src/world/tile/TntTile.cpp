/*
 * Turns the TNT block into a PrimedTnt entity at the centre of its cell. use and neighborChanged
 * light it by calling destroy with data 1 and then setting the tile to 0. wasExploded makes the
 * entity itself, with a shorter fuse and no sound.
 */
#include "world/tile/TntTile.h"

#include "math/Random.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

TntTile::TntTile(int id, const std::string&)
    : Tile(id, Material::explosive), sideTexture(getTextureUVCoordinateSet("tnt", 0)),
      topTexture(getTextureUVCoordinateSet("tnt", 1)),
      bottomTexture(getTextureUVCoordinateSet("tnt", 2)) {
    tex = sideTexture;
    // The registry does not list this tile among its randomized ones, so this value stays.
    randomizedFaces = 3;
}

const TextureUVCoordinateSet& TntTile::getTexture(int face) {
    if (face == 0) return bottomTexture;
    if (face == 1) return topTexture;
    return sideTexture;
}

int TntTile::getResourceCount(Random*) { return 1; }

void TntTile::destroy(Level* level, int x, int y, int z, int data) {
    // Only bit 0 of data lights the block, so a call with an even value spawns nothing.
    if (level->isClientSide || (data & 1) == 0) return;
    auto* primed = new PrimedTnt(level, (float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f);
    level->addEntity(primed);
    level->playSound(primed->x, primed->y, primed->z, "random.fuse", 1.0f, 1.0f);
}

void TntTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int changedId) {
    if (changedId <= 0 || changedId >= NUM_TILES) return;
    Tile* changed = Tile::tiles[changedId];
    if (changed == nullptr || !changed->isSignalSource()) return;
    if (!level->hasNeighborSignal(x, y, z)) return;
    destroy(level, x, y, z, 1);
    level->setTile(x, y, z, 0, 3);
}

void TntTile::wasExploded(Level* level, int x, int y, int z) {
    auto* primed = new PrimedTnt(level, (float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f);
    const int fuse = primed->fuse;
    // A fuse of 80 gives 10 plus 0 to 19, so 10 to 29, which spreads out a chain of blasts. The
    // fuse must be at least 4, or the remainder would divide by 0.
    primed->fuse = fuse / 8 + (int)(level->random.genrand_int32() % (unsigned)(fuse / 4));
    level->addEntity(primed);
}

bool TntTile::use(Level* level, int x, int y, int z, Player* player) {
    ItemInstance* held = player != nullptr ? player->getSelectedItem() : nullptr;
    if (held != nullptr && Item::flintAndSteel != nullptr && held->getId() == Item::flintAndSteel->id) {
        if (!player->abilities.instabuild) held->hurtAndBreak(1, player);
        destroy(level, x, y, z, 1);
        level->setTile(x, y, z, 0, 3);
        return true;
    }
    return Tile::use(level, x, y, z, player);
}

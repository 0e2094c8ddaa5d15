/*
 * Gives leaves their textures, tints, drops and decay. Decay runs in two stages: onRemove sets bit
 * 4 on the leaves around a removed leaf, and a later tick spreads outward from nearby trunks to
 * see whether the marked leaf is still connected. A connected leaf loses the mark; otherwise it
 * drops its loot through spawnResources and becomes air. The low two data bits carry the tree kind
 * into textures, tint and drops, so code that changes the other bits has to preserve them.
 */
#include "world/tile/LeafTile.h"

#include <algorithm>

#include "math/Random.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {
// Packs an offset of -16 to 15 per axis into an index of the 32 x 32 x 32 buffer: cell(0, 0, 0) is
// 16912, and one step in x moves it by 1024.
int cell(int dx, int dy, int dz) { return (dx + 16) * 1024 + (dy + 16) * 32 + (dz + 16); }
} // namespace

LeafTile::LeafTile(int id, const std::string& texture)
    : TransparentTile(id, texture, Material::leaves) {
    for (int i = 0; i < 4; i++) {
        fastTextures[i] = getTextureUVCoordinateSet("leaves_opaque", i);
        carriedTextures[i] = getTextureUVCoordinateSet("leaves", 4 + i);
        fancyTextures[i] = getTextureUVCoordinateSet("leaves", i);
    }
    setTicking(true);
    randomizedFaces = 3;
}

LeafTile::~LeafTile() = default;

bool LeafTile::isSolidRender() { return false; }

int LeafTile::getRenderLayer() { return 3; }

void LeafTile::onGraphicsModeChanged(bool fancy) {
    drawSameFaces = fancy;
    fancyLeaves = fancy;
    fancyGraphics = fancy;
}

const TextureUVCoordinateSet& LeafTile::getTexture(int, int data) {
    return fancyLeaves ? fancyTextures[data & 3] : fastTextures[data & 3];
}

const TextureUVCoordinateSet& LeafTile::getCarriedTexture(int, int data) {
    return carriedTextures[data & 3];
}

// Kind 3 has no tint of its own and falls through to the one for kind 0.
int LeafTile::getColor(LevelSource* source, int x, int y, int z) {
    const int kind = source->getData(x, y, z) & 3;
    if (kind == 1) return 0x619961;
    if (kind == 2) return 0x80A755;
    return 0x48B518;
}

int LeafTile::getResource(int, Random*) { return Tile::sapling != nullptr ? Tile::sapling->id : 0; }

int LeafTile::getResourceCount(Random* random) { return random->genrand_int32() % 20u == 0 ? 1 : 0; }

int LeafTile::getSpawnResourcesAuxValue(int data) { return data & 3; }

// The two rolls are independent, so one leaf can give both a sapling and an apple. The chance
// argument is ignored, which is why tick can pass 0 and still get drops.
void LeafTile::spawnResources(Level* level, int x, int y, int z, int data, float) {
    if (level->isClientSide) return;
    if (level->random.genrand_int32() % 20u == 0) {
        const int sapling = getResource(data, &level->random);
        popResource(level, x, y, z, ItemInstance(sapling, 1, data & 3));
    }
    if ((data & 3) == 0 && level->random.genrand_int32() % 200u == 0 && Item::apple != nullptr) {
        popResource(level, x, y, z, ItemInstance(Item::apple, 1, 0));
    }
}

// Marks nothing unless the chunks within 2 blocks are loaded. The 4 is ORed in, so the kind and
// bit 8 survive: data 1 becomes 5.
void LeafTile::onRemove(Level* level, int x, int y, int z) {
    if (level->isClientSide) return;
    if (!level->hasChunksAt(x - 2, y - 2, z - 2, x + 2, y + 2, z + 2)) return;
    const int leafId = Tile::leaves != nullptr ? Tile::leaves->id : id;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            for (int dz = -1; dz <= 1; dz++) {
                if (level->getTile(x + dx, y + dy, z + dz) != leafId) continue;
                const int data = level->getData(x + dx, y + dy, z + dz);
                level->setDataNoUpdate(x + dx, y + dy, z + dz, data | 4);
            }
        }
    }
}

void LeafTile::tick(Level* level, int x, int y, int z, Random*) {
    if (level->isClientSide) return;
    const int data = level->getData(x, y, z);
    // Goes on only with bit 4 set and bit 8 clear: 5 & 12 is 4 and passes, while 13 & 12 is 12 and
    // stops.
    if ((data & 12) != 4) return;
    if (checkBuffer == nullptr) {
        // The margin around the 9 x 9 x 9 cube is never written and stays -1,
        // so nothing spreads in from outside.
        checkBuffer = std::make_unique<int[]>(BUFFER_SIZE);
        std::fill(checkBuffer.get(), checkBuffer.get() + BUFFER_SIZE, -1);
    }
    // Returning here leaves the mark in place, so a later tick tries again.
    if (!level->hasChunksAt(x - 5, y - 5, z - 5, x + 5, y + 5, z + 5)) return;
    int* buf = checkBuffer.get();
    const int trunk = Tile::treeTrunk != nullptr ? Tile::treeTrunk->id : -1;
    const int leafId = Tile::leaves != nullptr ? Tile::leaves->id : id;
    for (int dx = -4; dx <= 4; dx++) {
        for (int dy = -4; dy <= 4; dy++) {
            for (int dz = -4; dz <= 4; dz++) {
                const int t = level->getTile(x + dx, y + dy, z + dz);
                // 0 is a trunk, -2 a leaf not reached yet, and -1 stops the spread.
                buf[cell(dx, dy, dz)] = t == trunk ? 0 : (t == leafId ? -2 : -1);
            }
        }
    }
    // Pass d extends from cells at distance d to the leaves touching them, so a leaf up to four
    // steps from a trunk ends with 1 to 4. Only -2 is overwritten, which keeps the shortest
    // distance.
    for (int d = 0; d < 4; d++) {
        for (int dx = -4; dx <= 4; dx++) {
            for (int dy = -4; dy <= 4; dy++) {
                for (int dz = -4; dz <= 4; dz++) {
                    if (buf[cell(dx, dy, dz)] != d) continue;
                    const int n[6] = {cell(dx - 1, dy, dz), cell(dx + 1, dy, dz),
                                      cell(dx, dy - 1, dz), cell(dx, dy + 1, dz),
                                      cell(dx, dy, dz - 1), cell(dx, dy, dz + 1)};
                    for (int k : n) {
                        if (buf[k] == -2) buf[k] = d + 1;
                    }
                }
            }
        }
    }
    // Clearing bit 4 makes further ticks stop at the early return until the leaf is marked again.
    if (buf[cell(0, 0, 0)] >= 0) {
        level->setDataNoUpdate(x, y, z, data & ~4);
    } else {
        spawnResources(level, x, y, z, data & 3, 0.0f);
        level->setTile(x, y, z, 0, 3);
    }
}

// Shears yield the leaf block with its kind and skip the base class handling altogether.
void LeafTile::playerDestroy(Level* level, Player* player, int x, int y, int z, int data) {
    if (!level->isClientSide && player != nullptr) {
        ItemInstance* held = player->getSelectedItem();
        if (held != nullptr && Item::shears != nullptr && held->getId() == Item::shears->id) {
            popResource(level, x, y, z, ItemInstance(id, 1, data & 3));
            return;
        }
    }
    Tile::playerDestroy(level, player, x, y, z, data);
}

#include "world/tile/TreeTile.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

TreeTile::TreeTile(int id) : RotatedPillarTile(id, Material::wood) {
    for (int i = 0; i < 8; i++) textures[i] = getTextureUVCoordinateSet("log", i);
}

const TextureUVCoordinateSet& TreeTile::getDirTexture(int dir, int data) {
    // Side and end set of each wood type: oak 0/1, spruce 4/5, birch 2/3,
    // jungle 6/7. The stored set is returned, so a later call with another
    // type does not change what an earlier caller holds.
    static const int side[4] = {0, 4, 2, 6};
    const int base = side[data & 3];
    return textures[dir < 2 ? base + 1 : base];
}

int TreeTile::getResource(int, Random*) {
    return Tile::treeTrunk != nullptr ? Tile::treeTrunk->id : id;
}

int TreeTile::getResourceCount(Random*) { return 1; }

int TreeTile::getSpawnResourcesAuxValue(int data) { return data & 3; }

std::string TreeTile::getTypeDescriptionId(int data) {
    const int type = data & 7;
    return WOOD_NAMES[type < 4 ? type : 0];
}

void TreeTile::onRemove(Level* level, int x, int y, int z) {
    if (level->isClientSide || Tile::leaves == nullptr) return;
    if (!level->hasChunksAt(x - 5, y - 5, z - 5, x + 5, y + 5, z + 5)) return;
    const int leafId = Tile::leaves->id;
    for (int dx = -4; dx <= 4; dx++) {
        for (int dy = -4; dy <= 4; dy++) {
            for (int dz = -4; dz <= 4; dz++) {
                if (level->getTile(x + dx, y + dy, z + dz) != leafId) continue;
                const int data = level->getData(x + dx, y + dy, z + dz);
                if ((data & 4) == 0) level->setDataNoUpdate(x + dx, y + dy, z + dz, data | 4);
            }
        }
    }
}

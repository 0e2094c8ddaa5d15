/*
 * Grows, kills and decorates grass. The tick reads the light above the tile and either turns the
 * tile to dirt or tries to turn one nearby dirt tile into grass. onFertilized sends out random
 * walks and plants tall grass or flowers where they end. The texture methods swap in a snowy side
 * when snow lies on top.
 */
#include "world/tile/GrassTile.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/PlantWalk.h"

GrassTile::GrassTile(int id)
    : Tile(id, Material::dirt), bottomTexture(getTextureUVCoordinateSet("dirt", 0)),
      topTexture(getTextureUVCoordinateSet("grass", 0)),
      sideTexture(getTextureUVCoordinateSet("grass", 1)),
      snowySideTexture(getTextureUVCoordinateSet("grass", 2)),
      carriedTopTexture(getTextureUVCoordinateSet("grass", 3)) {
    setTicking(true);
    randomizedFaces = 3;
}

const TextureUVCoordinateSet& GrassTile::getTexture(int face, int) {
    if (face == 1) return topTexture;
    if (face == 0) return bottomTexture;
    return sideTexture;
}

const TextureUVCoordinateSet& GrassTile::getTexture(LevelSource* source, int x, int y, int z,
                                                    int face) {
    if (face == 1) return topTexture;
    if (face == 0) return bottomTexture;
    const Material* above = source->getMaterial(x, y + 1, z);
    return above == Material::topSnow || above == Material::snow ? snowySideTexture : sideTexture;
}

// An item's top has its own picture, while its other faces match the placed tile.
const TextureUVCoordinateSet& GrassTile::getCarriedTexture(int face, int data) {
    return face == 1 ? carriedTopTexture : getTexture(face, data);
}

int GrassTile::getColor(int) { return 0x87CD49; }

int GrassTile::getColor(LevelSource*, int, int, int) { return 0x87CD49; }

int GrassTile::getResource(int, Random* random) {
    return Tile::dirt != nullptr ? Tile::dirt->getResource(0, random) : 0;
}

void GrassTile::tick(Level* level, int x, int y, int z, Random* random) {
    if (level->isClientSide) return;
    const int light = level->getRawBrightness(x, y + 1, z);
    // Darkness alone does not kill grass; the tile above must block light too, so open grass
    // survives the night. Even then it turns to dirt only one tick in four.
    if (light <= 3 && level->getMaterial(x, y + 1, z)->blocksLight()) {
        if ((random->genrand_int32() & 3u) == 0 && Tile::dirt != nullptr) {
            level->setTile(x, y, z, Tile::dirt->id, 2);
        }
        return;
    }
    // Light from 4 to 8 neither kills nor spreads.
    if (light >= 9) {
        const int xx = x - 1 + (int)(random->genrand_int32() % 3u);
        // Remainders 0 to 4 give y - 3 to y + 1, so grass spreads further down than up. One cell
        // is tried per tick.
        const int yy = y - 3 + (int)(random->genrand_int32() % 5u);
        const int zz = z - 1 + (int)(random->genrand_int32() % 3u);
        // The target needs light of only 4, less than the 9 required here, and nothing above it
        // that would kill the new grass.
        if (Tile::dirt != nullptr && level->getTile(xx, yy, zz) == Tile::dirt->id &&
            level->getRawBrightness(xx, yy + 1, zz) >= 4 &&
            !level->getMaterial(xx, yy + 1, zz)->blocksLight()) {
            level->setTile(xx, yy, zz, id, 2);
        }
    }
}

bool GrassTile::_randomWalk(Level* level, int& x, int& y, int& z, int steps) {
    return PlantWalk::walk(level, x, y, z, steps);
}

bool GrassTile::onFertilized(Level* level, int x, int y, int z) {
    // Makes 48 tries, each walking from the cell above with its own copy of the position; a failed
    // walk or an occupied end cell just uses up a try.
    for (int i = 16; i < 64; i++) {
        int xx = x, yy = y + 1, zz = z;
        if (!_randomWalk(level, xx, yy, zz, i)) continue;
        if (level->getTile(xx, yy, zz) != 0) continue;
        // Of 16 equal draws, 0 gives a flower, 1 a rose, 2 tall grass with data 2, and the other
        // 13 tall grass with data 1.
        const unsigned r = level->random.genrand_int32() & 15u;
        Tile* plant = Tile::tallgrass;
        int data = 1;
        if (r == 0) {
            plant = Tile::flower;
            data = 0;
        } else if (r == 1) {
            plant = Tile::rose;
            data = 0;
        } else if (r == 2) {
            data = 2;
        }
        if (plant != nullptr && plant->canSurvive(level, xx, yy, zz)) {
            level->setTileAndData(xx, yy, zz, plant->id, data, 3);
        }
    }
    return true;
}

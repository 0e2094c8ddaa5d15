/*
 * Grows in two stages: a tick with enough light above and a 1 in 7 draw first sets bit 8 in data,
 * and a later such tick calls growTree. Fertilizing skips both stages and tries to grow at once.
 */
#include "world/tile/Sapling.h"

#include <memory>

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/levelgen/feature/BirchFeature.h"
#include "world/level/levelgen/feature/SpruceFeature.h"
#include "world/level/levelgen/feature/TreeFeature.h"

Sapling::Sapling(int id, const std::string& texture) : Bush(id, texture) {
    setShape(0.1f, 0, 0.1f, 0.9f, 0.8f, 0.9f);
    for (int i = 0; i < 4; i++) kindTextures[i] = getTextureUVCoordinateSet("sapling", i);
}

const TextureUVCoordinateSet& Sapling::getTexture(int, int data) {
    // Kinds 1 and 2 trade places in the atlas order.
    static const int picture[4] = {0, 2, 1, 3};
    return kindTextures[picture[data & 3]];
}

int Sapling::getSpawnResourcesAuxValue(int data) { return data & 3; }

void Sapling::tick(Level* level, int x, int y, int z, Random* random) {
    if (level->isClientSide) return;
    if (!checkAlive(level, x, y, z)) return;
    if (level->getRawBrightness(x, y + 1, z) >= 9 && random->genrand_int32() % 7u == 0) {
        const int data = level->getData(x, y, z);
        if ((data & 8) != 0) growTree(level, x, y, z, random);
        else level->setDataNoUpdate(x, y, z, data | 8);
    }
}

void Sapling::growTree(Level* level, int x, int y, int z, Random* random) {
    // Has to be read before the cell is cleared below. Kind 3 grows the same tree as kind 0.
    const int kind = level->getData(x, y, z) & 3;
    std::unique_ptr<Feature> feature;
    if (kind == 1) feature = std::make_unique<SpruceFeature>(true);
    else if (kind == 2) feature = std::make_unique<BirchFeature>(true);
    else feature = std::make_unique<TreeFeature>(true, 0);
    level->setTileNoUpdate(x, y, z, 0);
    // A failed attempt puts the sapling back with its kind alone, so data 9 returns as 1 and has
    // to pass both stages again.
    if (!feature->place(level, random, x, y, z)) level->setTileAndDataNoUpdate(x, y, z, id, kind);
}

bool Sapling::onFertilized(Level* level, int x, int y, int z) {
    growTree(level, x, y, z, &level->random);
    return true;
}

/*
 * Runs a wheat-like crop whose data value is its growth stage, 0 to 7. Random ticks raise the
 * stage at odds set by getGrowthSpeed, while onFertilized jumps several stages at once. The stage
 * also picks the texture, decides whether the plant itself drops and sets the odds for extra
 * seeds. getBaseSeed and getBasePlantId supply the items, so a subclass can change them and keep
 * the growth rules.
 */
#include "world/tile/CropTile.h"

#include <algorithm>

#include "math/Random.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

CropTile::CropTile(int id, const std::string& texture)
    : Bush(id, texture, Material::plant), stageTextures(getTextureItem("wheat_stage_x")) {
    setTicking(true);
    setShape(0, 0, 0, 1, 0.25f, 1);
}

int CropTile::getRenderShape() { return 6; }

bool CropTile::mayPlaceOn(int tileId) {
    return Tile::farmland != nullptr && tileId == Tile::farmland->id;
}

const TextureUVCoordinateSet& CropTile::getTexture(int, int data) {
    return stageTextures.getUV(std::max(data, 0));
}

const TextureUVCoordinateSet& CropTile::getTexture(LevelSource* source, int x, int y, int z,
                                                   int face) {
    return getTexture(face, source->getData(x, y, z));
}

// Only a mature crop yields the plant; -1 stands for no drop at earlier stages.
int CropTile::getResource(int data, Random*) { return data == 7 ? getBasePlantId() : -1; }

int CropTile::getResourceCount(Random*) { return 1; }

Item* CropTile::getBaseSeed() { return Item::seeds_wheat; }

int CropTile::getBasePlantId() { return Item::wheat != nullptr ? Item::wheat->id : 0; }

bool CropTile::onFertilized(Level* level, int x, int y, int z) {
    // Adds 2 to 4 stages, capped at 7: from stage 4 the result is 6 or 7.
    const int stage = level->getData(x, y, z) + 2 + (int)(level->random.genrand_int32() % 3u);
    level->setData(x, y, z, std::min(stage, 7), 2);
    return true;
}

float CropTile::getGrowthSpeed(Level* level, int x, int y, int z) {
    return getGrowthSpeed(level, x, y, z, id);
}

// Nine moist farmland tiles give 1 + 3 + 8 * 0.75 = 10, the highest speed; no farmland and
// crowding give 0.5, the lowest.
float CropTile::getGrowthSpeed(Level* level, int x, int y, int z, int plantId) {
    float speed = 1.0f;
    const int farm = Tile::farmland != nullptr ? Tile::farmland->id : -1;
    for (int xx = x - 1; xx <= x + 1; xx++) {
        for (int zz = z - 1; zz <= z + 1; zz++) {
            if (level->getTile(xx, y - 1, zz) != farm) continue;
            const bool moist = level->getData(xx, y - 1, zz) > 0;
            if (xx == x && zz == z) speed += moist ? 3.0f : 1.0f;
            else speed += moist ? 0.75f : 0.25f;
        }
    }
    auto same = [&](int xx, int zz) { return level->getTile(xx, y, zz) == plantId; };
    const bool alongX = same(x - 1, z) || same(x + 1, z);
    const bool alongZ = same(x, z - 1) || same(x, z + 1);
    const bool diagonal =
        same(x - 1, z - 1) || same(x + 1, z - 1) || same(x + 1, z + 1) || same(x - 1, z + 1);
    // A single straight row keeps full speed; a diagonal neighbour, or neighbours on both axes,
    // halves it.
    if (diagonal || (alongX && alongZ)) speed /= 2.0f;
    return speed;
}

void CropTile::tick(Level* level, int x, int y, int z, Random* random) {
    if (!checkAlive(level, x, y, z)) return;
    const int stage = level->getData(x, y, z);
    if (level->getRawBrightness(x, y, z) < 9 || stage >= 7) return;
    // Speed 10 gives n = 2 and speed 0.5 gives n = 50. As speed cannot pass 10, n never reaches 0,
    // which the modulo below relies on.
    const int n = (int)(25.0f / getGrowthSpeed(level, x, y, z));
    if (random->genrand_int32() % (unsigned)n == 0) level->setData(x, y, z, stage + 1, 2);
}

void CropTile::spawnResources(Level* level, int x, int y, int z, int data, float chance) {
    Tile::spawnResources(level, x, y, z, data, chance);
    if (level->isClientSide) return;
    Item* seed = getBaseSeed();
    for (int i = 0; i < 3; i++) {
        // The roll is 0 to 14, so a seed passes with 8 chances in 15 at stage 7 and 1 in 15 at
        // stage 0.
        if ((int)(level->random.genrand_int32() % 15u) > data) continue;
        const float a = level->random.nextFloat();
        const float b = level->random.nextFloat();
        const float c = level->random.nextFloat();
        auto* e = new ItemEntity(level, (float)x + a * 0.7f + 0.15f, (float)y + b * 0.7f + 0.15f,
                                 (float)z + c * 0.7f + 0.15f, ItemInstance(seed, 1, 0));
        e->pickupDelay = 10;
        level->addEntity(e);
    }
}

/*
 * Grows a stem through data 0 to 7 and, once at 7, sets a fruit tile beside it. Height, colour and
 * seed drops are all computed from that same stage, and getConnectDir looks for the fruit afresh
 * on each call, so the link between stem and fruit is stored nowhere. One class serves both
 * fruits; a comparison with Tile::melon picks the texture and the seed.
 */
#include "world/tile/StemTile.h"

#include <algorithm>

#include "math/Random.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/CropTile.h"

StemTile::StemTile(int id, Tile* fruitTile)
    : Bush(id, "melon_stem", Material::plant), fruit(fruitTile) {
    // Tile::melon must already be set when the melon stem is built, or the comparison falls
    // through to the pumpkin texture.
    const std::string name =
        fruit != nullptr && fruit == Tile::melon ? "melon_stem" : "pumpkin_stem";
    connectedTexture = getTextureUVCoordinateSet(name, 1);
    stemTexture = getTextureUVCoordinateSet(name, 0);
    setTicking(true);
    setShape(0.375f, 0, 0.375f, 0.625f, 0.25f, 0.625f);
}

int StemTile::getRenderShape() { return 19; }

void StemTile::updateShape(LevelSource* source, int x, int y, int z) {
    // Stage 0 is 0.125 high, stage 7 a full 1.0.
    const float h = (float)(source->getData(x, y, z) + 1) / 8.0f;
    setShape(0.375f, 0, 0.375f, 0.625f, h, 0.625f);
}

void StemTile::updateDefaultShape() { setShape(0.375f, 0, 0.375f, 0.625f, 0.25f, 0.625f); }

const TextureUVCoordinateSet& StemTile::getTexture(int, int) { return stemTexture; }

int StemTile::getResource(int, Random*) { return -1; }

int StemTile::getResourceCount(Random*) { return 1; }

int StemTile::getColor(int data) {
    // Shifts from green towards yellow: stage 0 gives 0x00FF00, stage 7 gives 0xE0C71C.
    return ((data * 32) << 16) | ((255 - data * 8) << 8) | (data * 4);
}

int StemTile::getColor(LevelSource* source, int x, int y, int z) {
    return getColor(source->getData(x, y, z));
}

bool StemTile::mayPlaceOn(int tileId) {
    return Tile::farmland != nullptr && tileId == Tile::farmland->id;
}

bool StemTile::onFertilized(Level* level, int x, int y, int z) {
    const int stage = level->getData(x, y, z) + 2 + (int)(level->random.genrand_int32() % 3u);
    // The roll adds 2 to 4 stages, so from stage 5 on the result is 7 whatever the roll.
    level->setData(x, y, z, std::min(stage, 7), 2);
    return true;
}

int StemTile::getConnectDir(LevelSource* source, int x, int y, int z) {
    if (source->getData(x, y, z) <= 6 || fruit == nullptr) return -1;
    if (source->getTile(x - 1, y, z) == fruit->id) return 0;
    if (source->getTile(x + 1, y, z) == fruit->id) return 1;
    if (source->getTile(x, y, z - 1) == fruit->id) return 2;
    if (source->getTile(x, y, z + 1) == fruit->id) return 3;
    return -1;
}

void StemTile::tick(Level* level, int x, int y, int z, Random* random) {
    if (!checkAlive(level, x, y, z)) return;
    if (level->getRawBrightness(x, y + 1, z) < 9) return;
    // A higher growth speed shortens the wait: speed 1 gives a 1 in 26 chance per tick, speed 10
    // gives 1 in 3.
    const int n = (int)(25.0f / CropTile::getGrowthSpeed(level, x, y, z, id)) + 1;
    if (random->genrand_int32() % (unsigned)n != 0) return;
    const int stage = level->getData(x, y, z);
    if (stage < 7) {
        level->setData(x, y, z, stage + 1, 2);
        return;
    }
    if (fruit == nullptr) return;
    static const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : sides) {
        // The four sides are checked before one is filled, so a stem with its fruit still beside
        // it makes no second one.
        if (level->getTile(x + s[0], y, z + s[1]) == fruit->id) return;
    }
    for (const auto& s : sides) {
        const int xx = x + s[0], zz = z + s[1];
        // The first fit wins, in the order -x, +x, -z, +z.
        if (level->getTile(xx, y, zz) != 0) continue;
        const int below = level->getTile(xx, y - 1, zz);
        if ((Tile::farmland != nullptr && below == Tile::farmland->id) ||
            (Tile::dirt != nullptr && below == Tile::dirt->id) ||
            (Tile::grass != nullptr && below == Tile::grass->id)) {
            level->setTile(xx, y, zz, fruit->id, 3);
            return;
        }
    }
}

void StemTile::spawnResources(Level* level, int x, int y, int z, int data, float chance) {
    Tile::spawnResources(level, x, y, z, data, chance);
    if (level->isClientSide) return;
    Item* seed = fruit != nullptr && fruit == Tile::melon ? Item::seeds_melon : Item::seeds_pumpkin;
    for (int i = 0; i < 3; i++) {
        // Three separate rolls, each with a chance of data + 1 in 15: 1 in 15 at stage 0, 8 in 15
        // at stage 7.
        if (data >= (int)(level->random.genrand_int32() % 15u)) {
            popResource(level, x, y, z, ItemInstance(seed, 1, 0));
        }
    }
}

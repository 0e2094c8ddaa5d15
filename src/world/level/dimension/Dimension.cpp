/*
 * Supplies the world-dependent parts of a level: biome source, terrain generator, spawn test, sky
 * colours and light ramp. init(Level*) has to run before the generator or the spawn test is asked
 * for, since both go through the level pointer stored there. The two colour methods depend only on
 * the time of day they are given.
 */
#include "world/level/dimension/Dimension.h"

#include <algorithm>

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"
#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/dimension/NormalDayCycleDimension.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/level/storage/LevelData.h"

Dimension::Dimension() = default;

Dimension::~Dimension() = default;

// The pointer is stored first because the virtual init() hands it to the biome source.
void Dimension::init(Level* owner) {
    level = owner;
    init();
    updateLightRamp();
}

void Dimension::init() { biomeSource = std::make_unique<BiomeSource>(level); }

std::unique_ptr<ChunkSource> Dimension::createRandomLevelSource() {
    LevelData* data = level->getLevelData();
    return std::make_unique<RandomLevelSource>(level, static_cast<int>(level->getSeed()),
                                               data->getGeneratorVersion(),
                                               !level->isClientSide && data->getSpawnMobs());
}

bool Dimension::isValidSpawn(int x, int z) {
    const int id = level->getTopTile(x, z);
    if (id == 0 || (Tile::invisible_bedrock != nullptr && id == Tile::invisible_bedrock->id)) {
        return false;
    }
    Tile* tile = Tile::tiles[id];
    return tile != nullptr && tile->isSolidRender();
}

float Dimension::getTimeOfDay(int, float) { return 1.0f; }

// The cosine is 1 at noon and -1 at midnight, and the glow exists only while it lies within 0.4 of
// zero. That band maps to x from 0 to 1: a cosine of 0 gives x 0.5 and alpha 1, while either edge
// gives alpha of about 0.0001.
Color4 Dimension::getSunriseColor(float timeOfDay, float) {
    const float c = Mth::cos((float)(timeOfDay * 3.1416) * 2.0f);
    if ((double)c < -0.4 || (double)c > 0.4) return Color4(0, 0, 0, 0);
    const float x = c / 0.4f * 0.5f + 0.5f;
    float a = 1.0f - (1.0f - Mth::sin((float)(x * 3.1416))) * 0.99f;
    a *= a;
    return Color4(x * 0.3f + 0.7f, x * x * 0.7f + 0.2f, x * x * 0.0f + 0.2f, a);
}

// Full colour from a cosine of 0.25 upwards, and 6 percent of it from -0.25 downwards.
Color4 Dimension::getFogColor(float timeOfDay, float) {
    const float b = std::clamp(Mth::cos((float)(timeOfDay * 3.1416) * 2.0f) * 2.0f + 0.5f, 0.0f,
                               1.0f);
    const float k = b * 0.94f + 0.06f;
    return Color4(k * 0.50196f, k * 0.8549f, k, 1.0f);
}

void Dimension::updateLightRamp() {
    static const float RAMP[16] = {0.15f,       0.16557378f, 0.18275862f, 0.20181818f,
                                   0.22307692f, 0.24693878f, 0.27391306f, 0.30465117f,
                                   0.34f,       0.38108107f, 0.42941177f, 0.48709676f,
                                   0.55714285f, 0.644f,      0.75454545f, 0.9f};
    for (int i = 0; i < 16; i++) brightnessRamp[i] = RAMP[i];
}

std::unique_ptr<Dimension> Dimension::getNew(int id) {
    if (id == 10) return std::make_unique<NormalDayCycleDimension>();
    if (id == 0) return std::make_unique<Dimension>();
    return nullptr;
}

#include "client/renderer/SkyColumnColours.h"

#include <cstdint>

#include "world/level/Level.h"

namespace {

struct Column {
    const Level* level = nullptr;
    long long seed = 0;
    int x = 0, z = 0;
    Biome* biome = nullptr;
};

struct Sky {
    const Level* level = nullptr;
    long long seed = 0;
    Biome* biome = nullptr;
    float sunAngle = 0.0f;
    Color4 colour = Color4(0, 0, 0, 0);
};

// Small tables: a crowd of mobs stands on a few hundred columns and a few
// biomes. A slot taken by another column or biome is simply worked out again.
Column columns[256];
Sky skies[8];

} // namespace

Color4 SkyColumnColours::over(Level* level, int x, int z, float partialTick) {
    const long long seed = level->getSeed();
    Column& column = columns[(static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u) % 256u];
    if (column.level != level || column.seed != seed || column.x != x || column.z != z)
        column = Column{level, seed, x, z, level->getBiome(x, z)};
    const float sunAngle = level->getSunAngle(partialTick);
    Sky& sky = skies[(reinterpret_cast<std::uintptr_t>(column.biome) / 64u) % 8u];
    if (sky.level != level || sky.seed != seed || sky.biome != column.biome || sky.sunAngle != sunAngle)
        sky = Sky{level, seed, column.biome, sunAngle, level->getSkyColor(x, z, partialTick)};
    return sky.colour;
}

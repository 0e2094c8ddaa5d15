#include "world/level/dimension/Dimension.h"

#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/dimension/NormalDayCycleDimension.h"

Dimension::Dimension() = default;

Dimension::~Dimension() = default;

void Dimension::init(Level* owner) {
    level = owner;
    init();
    updateLightRamp();
}

void Dimension::init() { biomeSource = std::make_unique<BiomeSource>(level); }

std::unique_ptr<ChunkSource> Dimension::createRandomLevelSource() { return nullptr; }

float Dimension::getTimeOfDay(int, float) { return 1.0f; }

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

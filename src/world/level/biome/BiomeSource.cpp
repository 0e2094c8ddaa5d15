#include "world/level/biome/BiomeSource.h"

BiomeSource::BiomeSource(Level* owner) : level(owner) {}

BiomeSource::~BiomeSource() = default;

Biome* BiomeSource::getBiome(int, int) { return nullptr; }

/*
 * Defines the destructor that runs when teardownBiomes() deletes savanna, desert, plains and
 * iceDesert.
 */
#include "world/level/biome/FlatBiome.h"

FlatBiome::~FlatBiome() = default;

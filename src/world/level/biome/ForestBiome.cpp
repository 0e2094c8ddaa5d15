/*
 * Defines the destructor reached when teardownBiomes() deletes Biome::forest.
 */
#include "world/level/biome/ForestBiome.h"

ForestBiome::~ForestBiome() = default;

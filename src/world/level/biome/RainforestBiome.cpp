/*
 * Defines the destructor reached through Biome's virtual one when rainForest is deleted.
 */
#include "world/level/biome/RainforestBiome.h"

RainforestBiome::~RainforestBiome() = default;

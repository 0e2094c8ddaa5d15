/*
 * Defines the destructor that teardownBiomes() reaches through the swampland pointer.
 */
#include "world/level/biome/SwampBiome.h"

SwampBiome::~SwampBiome() = default;

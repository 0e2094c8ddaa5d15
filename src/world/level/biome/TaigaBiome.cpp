/*
 * Defines the destructor that runs when the taiga entry is torn down.
 */
#include "world/level/biome/TaigaBiome.h"

TaigaBiome::~TaigaBiome() = default;

#pragma once

#include "world/level/biome/Biome.h"

// A biome kind of its own; its trees differ once features are placed.
class RainforestBiome : public Biome {
public:
    ~RainforestBiome() override;
};

#pragma once

#include "world/level/biome/Biome.h"

// A biome kind of its own; its trees differ once features are placed.
class TaigaBiome : public Biome {
public:
    ~TaigaBiome() override;
};

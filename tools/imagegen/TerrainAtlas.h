#pragma once

#include "AtlasBuilder.h"

// The terrain atlas: every tile picture the world, the GUI block icons, the
// crack overlay and the liquid and fire animations draw from.
class TerrainAtlas {
public:
    static constexpr int kSize = 256;
    static AtlasBuilder build();
};

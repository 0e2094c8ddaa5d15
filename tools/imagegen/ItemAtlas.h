#pragma once

#include "AtlasBuilder.h"

// The items atlas: icons, dropped sprites and held-item pictures.
class ItemAtlas {
public:
    static constexpr int kSize = 256;
    static AtlasBuilder build();
};

#pragma once

#include "world/material/Material.h"

// Air and fire: nothing solid, nothing blocked.
class GasMaterial : public Material {
public:
    bool isSolid() const override { return false; }
    bool blocksLight() const override { return false; }
    bool blocksMotion() const override { return false; }
};

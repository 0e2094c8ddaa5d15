#pragma once

#include "world/material/Material.h"

// Water and lava: liquid, not solid, passable, but still dimming light.
class LiquidMaterial : public Material {
public:
    bool isLiquid() const override { return true; }
    bool isSolid() const override { return false; }
    bool blocksMotion() const override { return false; }
};

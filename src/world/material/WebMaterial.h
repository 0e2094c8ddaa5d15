#pragma once

#include "world/material/Material.h"

// Webs slow what passes through them instead of stopping it.
class WebMaterial : public Material {
public:
    WebMaterial();
    bool blocksMotion() const override { return false; }
};

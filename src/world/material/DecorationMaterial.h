#pragma once

#include "world/material/Material.h"

// Plants, torches and other small things that neither block light nor stop
// anything moving.
class DecorationMaterial : public Material {
public:
    bool isSolid() const override { return false; }
    bool blocksLight() const override { return false; }
    bool blocksMotion() const override { return false; }
};

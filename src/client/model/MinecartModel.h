#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// An open box on rails: a floor, four sides and an inner panel that the
// renderer raises by its bob value.
class MinecartModel : public Model {
public:
    using Model::render;
    static constexpr int PART_COUNT = 6;
    // Where the inner panel's texels start. Its 18 × 14 × 1 box takes a
    // 38 × 15 texel region, so this is the furthest right it fits on the
    // 64-wide texture; its back face lands on the inner panel's painting.
    static constexpr int INNER_TEX_U = 64 - 38;
    static constexpr int INNER_TEX_V = 10;

    MinecartModel();

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;

    ModelPart bottom, side0, side1, side2, side3, inner;

private:
    ModelPart* drawOrder[PART_COUNT];
};

#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// The chicken: head with beak and wattle, body, two thin legs and two
// wings that flap by the renderer's bob value.
class ChickenModel : public Model {
public:
    using Model::render;
    ChickenModel();

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

    ModelPart head, beak, wattle, body, leg0, leg1, wing0, wing1;
};

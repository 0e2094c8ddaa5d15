#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// A four-legged animal: head, a body lying along z, and four legs that
// swing in diagonal pairs. Babies keep a full-size head on a half-size body.
class QuadrupedModel : public Model {
public:
    using Model::render;
    QuadrupedModel(int legSize, float grow, int texW, int texH);

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

    ModelPart head, body, leg0, leg1, leg2, leg3;
    float babyHeadY = 8.0f;
    float babyHeadZ = 4.0f;
};

#pragma once

#include "client/model/Model.h"
#include "client/model/ModelPart.h"

// The creeper: head on a tall body over four short legs.
class CreeperModel : public Model {
public:
    using Model::render;
    explicit CreeperModel(float grow = 0.0f);

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

    ModelPart head, body, leg0, leg1, leg2, leg3;
};

#pragma once

#include "client/model/QuadrupedModel.h"

// The sheep, woolly or shorn, on a 64 × 64 texture; grazing lowers the
// head and replaces its pitch.
class SheepModel : public QuadrupedModel {
public:
    using Model::render;
    explicit SheepModel(bool shorn);

    void prepareMobModel(Mob* mob, float time, float r, float a) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;

    float grazeAngle = 0.0f;
};

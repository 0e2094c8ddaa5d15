#pragma once

#include "client/model/HumanoidModel.h"

// A humanoid that holds its arms forward while its hands are empty.
class ZombieModel : public HumanoidModel {
public:
    using Model::render;
    ZombieModel();

    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;
};

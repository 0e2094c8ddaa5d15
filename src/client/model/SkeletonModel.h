#pragma once

#include "client/model/ZombieModel.h"

// A zombie with thin limbs and a see-through body that always aims a bow.
class SkeletonModel : public ZombieModel {
public:
    using Model::render;
    SkeletonModel();

    void render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) override;
    void setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) override;
};

#include "client/model/MinecartModel.h"

namespace {

constexpr float PI = 3.1416f;
constexpr float HALF_PI = 1.5708f;

} // namespace

MinecartModel::MinecartModel() : drawOrder{&bottom, &side0, &side1, &side2, &side3, &inner} {
    // Every part is registered, so that a lost GL context drops the cart's
    // meshes too and none is drawn from a dead buffer.
    makePart(bottom, 0, 10, 64, 32).addBox(-10, -8, -1, 20, 16, 2, 0.0f);
    bottom.setPos(0, 4, 0);
    bottom.xRot = HALF_PI;

    ModelPart* sides[4] = {&side0, &side1, &side2, &side3};
    const float pivots[4][2] = {{-9, 0}, {9, 0}, {0, -7}, {0, 7}};
    const float turns[4] = {4.7124f, HALF_PI, PI, 0.0f};
    for (int i = 0; i < 4; ++i) {
        makePart(*sides[i], 0, 0, 64, 32).addBox(-8, -9, -1, 16, 8, 2, 0.0f);
        sides[i]->setPos(pivots[i][0], 4, pivots[i][1]);
        sides[i]->yRot = turns[i];
    }

    makePart(inner, INNER_TEX_U, INNER_TEX_V, 64, 32).addBox(-9, -7, -1, 18, 14, 1, 0.0f);
    inner.setPos(0, 4, 0);
    inner.xRot = -HALF_PI;
}

void MinecartModel::render(Entity*, float, float, float bob, float, float, float scale) {
    inner.y = 4.0f - bob;
    for (ModelPart* part : drawOrder) part->render(scale);
}

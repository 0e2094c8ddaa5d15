/*
 * Builds a creeper from six boxes, then poses and draws them, with the angles set just before each
 * draw.
 */
#include "client/model/CreeperModel.h"

#include "math/Mth.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.295647f;

} // namespace

// Passing grow to each box swells it on every side without moving its pivot: a grow of 2 makes the
// 8 wide head 12 wide.
CreeperModel::CreeperModel(float grow) {
    makePart(head, 0, 0, 64, 32).addBox(-4, -8, -4, 8, 8, 8, grow);
    head.setPos(0, 4, 0);
    makePart(body, 16, 16, 64, 32).addBox(-4, 0, -2, 8, 12, 4, grow);
    body.setPos(0, 4, 0);
    ModelPart* legs[4] = {&leg0, &leg1, &leg2, &leg3};
    const float pivots[4][2] = {{-2, 4}, {2, 4}, {-2, -4}, {2, -4}};
    for (int i = 0; i < 4; ++i) {
        makePart(*legs[i], 0, 16, 64, 32).addBox(-2, 0, -2, 4, 6, 4, grow);
        legs[i]->setPos(pivots[i][0], 16, pivots[i][1]);
    }
}

void CreeperModel::setupAnim(float time, float r, float, float yRot, float xRot, float) {
    head.yRot = yRot / DEGREES_PER_RADIAN;
    head.xRot = xRot / DEGREES_PER_RADIAN;
    const float w = Mth::cos(time * 0.6662f) * 1.4f * r;
    // Diagonally opposite legs swing together, the other pair against them.
    leg0.xRot = leg3.xRot = w;
    leg1.xRot = leg2.xRot = -w;
}

void CreeperModel::render(Entity*, float time, float r, float bob, float yRot, float xRot, float scale) {
    setupAnim(time, r, bob, yRot, xRot, scale);
    for (ModelPart* part : {&head, &body, &leg0, &leg1, &leg2, &leg3}) part->render(scale);
}

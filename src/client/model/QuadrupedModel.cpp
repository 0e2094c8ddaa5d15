/*
 * Builds six parts around a given leg length and poses them afresh before each render. render()
 * calls the virtual setupAnim() first, so a subclass can change the pose without its own drawing
 * code.
 */
#include "client/model/QuadrupedModel.h"

#include <epoxy/gl.h>

#include "math/Mth.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.295647f;
constexpr float HALF_PI = 1.5708f;

} // namespace

QuadrupedModel::QuadrupedModel(int legSize, float grow, int texW, int texH) {
    // The feet stand at y = 24 and y grows downwards: legs of 6 start at 18, with the head pivot
    // at 12 and the body pivot at 11.
    const float legTop = static_cast<float>(24 - legSize);
    makePart(head, 0, 0, texW, texH).addBox(-4, -4, -8, 8, 8, 8, grow);
    head.setPos(0, static_cast<float>(18 - legSize), -6);
    makePart(body, 28, 8, texW, texH).addBox(-5, -10, -7, 10, 16, 8, grow);
    body.setPos(0, static_cast<float>(17 - legSize), 2);
    ModelPart* legs[4] = {&leg0, &leg1, &leg2, &leg3};
    const float pivots[4][2] = {{-3, 7}, {3, 7}, {-3, -5}, {3, -5}};
    for (int i = 0; i < 4; ++i) {
        makePart(*legs[i], 0, 16, texW, texH).addBox(-2, 0, -2, 4, legSize, 4, grow);
        legs[i]->setPos(pivots[i][0], legTop, pivots[i][1]);
    }
}

void QuadrupedModel::setupAnim(float time, float r, float, float yRot, float xRot, float) {
    // The body box is built upright, 16 units along y; this quarter turn lays it along z.
    body.xRot = HALF_PI;
    head.yRot = yRot / DEGREES_PER_RADIAN;
    head.xRot = xRot / DEGREES_PER_RADIAN;
    const float w = Mth::cos(time * 0.6662f) * 1.4f * r;
    leg0.xRot = leg3.xRot = w;
    leg1.xRot = leg2.xRot = -w;
}

void QuadrupedModel::render(Entity*, float time, float r, float bob, float yRot, float xRot, float scale) {
    setupAnim(time, r, bob, yRot, xRot, scale);
    if (!baby) {
        for (ModelPart* part : {&head, &body, &leg0, &leg1, &leg2, &leg3}) part->render(scale);
        return;
    }
    glPushMatrix();
    glTranslatef(0.0f, babyHeadY * scale, babyHeadZ * scale);
    head.render(scale);
    glPopMatrix();
    glPushMatrix();
    glScalef(0.5f, 0.5f, 0.5f);
    // Applied inside the halving, this keeps the feet on the ground: y = 24 becomes (24 + 24) / 2
    // = 24, while y = 12 becomes 18.
    glTranslatef(0.0f, 24.0f * scale, 0.0f);
    for (ModelPart* part : {&body, &leg0, &leg1, &leg2, &leg3}) part->render(scale);
    glPopMatrix();
}

/*
 * Builds a chicken from eight boxes, poses them and draws them in adult or baby proportions.
 * render() poses first, because the parts keep the angles they are drawn with, and it switches
 * two-sided lighting back off at the end.
 */
#include "client/model/ChickenModel.h"

#include <epoxy/gl.h>

#include "math/Mth.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.295647f;
constexpr float HALF_PI = 1.5708f;

} // namespace

ChickenModel::ChickenModel() {
    // Head, beak and wattle share one pivot, so equal angles turn them as one piece.
    makePart(head, 0, 0, 64, 32).addBox(-2, -6, -2, 4, 6, 3, 0.0f);
    head.setPos(0, 15, -4);
    makePart(beak, 14, 0, 64, 32).addBox(-2, -4, -4, 4, 2, 2, 0.0f);
    beak.setPos(0, 15, -4);
    makePart(wattle, 14, 4, 64, 32).addBox(-1, -2, -3, 2, 2, 2, 0.0f);
    wattle.setPos(0, 15, -4);
    makePart(body, 0, 9, 64, 32).addBox(-3, -4, -3, 6, 8, 6, 0.0f);
    body.setPos(0, 16, 0);
    makePart(leg0, 26, 0, 64, 32).addBox(-1, 0, -3, 3, 5, 3);
    leg0.setPos(-2, 19, 1);
    leg0.seeThrough = true;
    makePart(leg1, 26, 0, 64, 32).addBox(-1, 0, -3, 3, 5, 3);
    leg1.setPos(1, 19, 1);
    leg1.seeThrough = true;
    makePart(wing0, 24, 13, 64, 32).addBox(0, 0, -3, 1, 4, 6);
    wing0.setPos(-4, 13, 0);
    makePart(wing1, 24, 13, 64, 32).addBox(-1, 0, -3, 1, 4, 6);
    wing1.setPos(4, 13, 0);
}

void ChickenModel::setupAnim(float time, float r, float bob, float yRot, float xRot, float) {
    // The chicken's pitch runs the other way round.
    for (ModelPart* part : {&head, &beak, &wattle}) {
        part->yRot = yRot / DEGREES_PER_RADIAN;
        part->xRot = -(xRot / DEGREES_PER_RADIAN);
    }
    // The body box is built upright, and a quarter turn lays it down.
    body.xRot = HALF_PI;
    // The legs swing in opposition by at most 1.4 * r radians, and hang still when r is 0.
    const float w = Mth::cos(time * 0.6662f) * 1.4f * r;
    leg0.xRot = w;
    leg1.xRot = -w;
    wing0.zRot = bob;
    wing1.zRot = -bob;
}

void ChickenModel::render(Entity*, float time, float r, float bob, float yRot, float xRot, float scale) {
    setupAnim(time, r, bob, yRot, xRot, scale);
    lightWholeModelBothSides(true);
    if (baby) {
        glPushMatrix();
        glTranslatef(0.0f, 5.0f * scale, 2.0f * scale);
        for (ModelPart* part : {&head, &beak, &wattle}) part->render(scale);
        glPopMatrix();
        glPushMatrix();
        // The shift is halved too, as it comes after the scale. Feet at y 24 land at (24 + 24) / 2
        // = 24, so they stay on the ground.
        glScalef(0.5f, 0.5f, 0.5f);
        glTranslatef(0.0f, 24.0f * scale, 0.0f);
        for (ModelPart* part : {&body, &leg0, &leg1, &wing0, &wing1}) part->render(scale);
        glPopMatrix();
    } else {
        for (ModelPart* part : {&head, &beak, &wattle, &body, &leg0, &leg1, &wing0, &wing1}) part->render(scale);
    }
    lightWholeModelBothSides(false);
}

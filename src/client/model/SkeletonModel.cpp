/*
 * Replaces the limbs with boxes two units thick and draws the whole figure in the bow-aiming pose.
 * render() sets the pose, draws the parts with both sides lit, then clears the flag that
 * setupAnim() raises again on the next call.
 */
#include "client/model/SkeletonModel.h"

SkeletonModel::SkeletonModel() {
    makePart(rightArm, 40, 16, 64, 32).addBox(-1, -2, -1, 2, 12, 2, 0.0f);
    rightArm.setPos(-5, 2, 0);
    makePart(leftArm, 40, 16, 64, 32).mirror = true;
    leftArm.addBox(-1, -2, -1, 2, 12, 2, 0.0f);
    leftArm.setPos(5, 2, 0);
    makePart(rightLeg, 0, 16, 64, 32).addBox(-1, 0, -1, 2, 12, 2, 0.0f);
    rightLeg.setPos(-2, 12, 0);
    makePart(leftLeg, 0, 16, 64, 32).mirror = true;
    leftLeg.addBox(-1, 0, -1, 2, 12, 2, 0.0f);
    leftLeg.setPos(2, 12, 0);
    body.seeThrough = true;
}

void SkeletonModel::setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) {
    aimingBow = true;
    ZombieModel::setupAnim(time, r, bob, yRot, xRot, scale);
}

void SkeletonModel::render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) {
    if (isDrawingBow(e)) aimingBow = true;
    setupAnim(time, r, bob, yRot, xRot, scale);
    lightWholeModelBothSides(true);
    renderParts(scale);
    // Has to follow renderParts(), or the two-sided setting would outlast this model.
    lightWholeModelBothSides(false);
    aimingBow = false;
}

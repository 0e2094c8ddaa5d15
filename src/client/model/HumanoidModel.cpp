/*
 * Builds a body from six boxes on a 64 by 32 texture and sets its pose again before each draw.
 * render looks for a drawn bow, has setupAnim write the parts' angles and pivots, then draws the
 * parts; renderHorrible does the same without the bow check. setupAnim works in layers: the walk
 * swing assigns the limbs' angles and later steps add to them or replace them, so the order of the
 * steps decides the pose.
 */
#include "client/model/HumanoidModel.h"

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/item/ItemInstance.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.295647f;
constexpr float PI = 3.1416f;
constexpr float HALF_PI = 1.5708f;
constexpr int BOW_USE_ANIMATION = 4;

} // namespace

HumanoidModel::HumanoidModel(float grow, float yOffset) {
    makePart(head, 0, 0, 64, 32).addBox(-4, -8, -4, 8, 8, 8, grow);
    head.setPos(0, yOffset, 0);
    makePart(body, 16, 16, 64, 32).addBox(-4, 0, -2, 8, 12, 4, grow);
    body.setPos(0, yOffset, 0);
    makePart(rightArm, 40, 16, 64, 32).addBox(-3, -2, -2, 4, 12, 4, grow);
    rightArm.setPos(-5, 2 + yOffset, 0);
    // mirror is set before addBox, since a box takes its mirroring from the part while it is
    // constructed.
    makePart(leftArm, 40, 16, 64, 32).mirror = true;
    leftArm.addBox(-1, -2, -2, 4, 12, 4, grow);
    leftArm.setPos(5, 2 + yOffset, 0);
    makePart(rightLeg, 0, 16, 64, 32).addBox(-2, 0, -2, 4, 12, 4, grow);
    rightLeg.setPos(-2, 12 + yOffset, 0);
    makePart(leftLeg, 0, 16, 64, 32).mirror = true;
    leftLeg.addBox(-2, 0, -2, 4, 12, 4, grow);
    leftLeg.setPos(2, 12 + yOffset, 0);
}

bool HumanoidModel::isDrawingBow(Entity* e) {
    if (e == nullptr || !e->isMob()) return false;
    Mob* mob = static_cast<Mob*>(e);
    const ItemInstance* carried = mob->getCarriedItem();
    return carried != nullptr && carried->item != nullptr && mob->getUseItemDuration() > 0 &&
           carried->getUseAnimation() == BOW_USE_ANIMATION;
}

void HumanoidModel::render(Entity* e, float time, float r, float bob, float yRot, float xRot, float scale) {
    // Only raised here, so a caller that set aimingBow itself gets the pose for this one draw.
    if (isDrawingBow(e)) aimingBow = true;
    setupAnim(time, r, bob, yRot, xRot, scale);
    renderParts(scale);
    aimingBow = false;
}

void HumanoidModel::renderParts(float scale) {
    head.render(scale);
    body.render(scale);
    rightArm.render(scale);
    leftArm.render(scale);
    rightLeg.render(scale);
    leftLeg.render(scale);
}

void HumanoidModel::renderHorrible(float time, float r, float bob, float yRot, float xRot, float scale) {
    setupAnim(time, r, bob, yRot, xRot, scale);
    for (ModelPart* part : {&head, &body, &rightArm, &leftArm, &rightLeg, &leftLeg}) part->renderHorrible(scale);
}

float HumanoidModel::swayZ(float bob) {
    return Mth::cos(bob * 0.09f) * 0.05f + 0.05f;
}

float HumanoidModel::swayX(float bob) {
    return Mth::sin(bob * 0.067f) * 0.05f;
}

void HumanoidModel::setupAnim(float time, float r, float bob, float yRot, float xRot, float) {
    head.yRot = yRot / DEGREES_PER_RADIAN;
    head.xRot = xRot / DEGREES_PER_RADIAN;

    // Each arm swings with the opposite leg: at time 0 and r 1 the right arm and left leg are at
    // about -1 and -1.4, the left arm and right leg at 1 and 1.4.
    rightArm.xRot = Mth::cos(time * 0.6662f + PI) * r;
    leftArm.xRot = Mth::cos(time * 0.6662f) * r;
    rightArm.zRot = leftArm.zRot = 0.0f;
    rightLeg.xRot = Mth::cos(time * 0.6662f) * 1.4f * r;
    leftLeg.xRot = Mth::cos(time * 0.6662f + PI) * 1.4f * r;
    rightLeg.yRot = leftLeg.yRot = 0.0f;

    if (riding) {
        rightArm.xRot -= 0.62832f;
        leftArm.xRot -= 0.62832f;
        rightLeg.xRot = leftLeg.xRot = -1.25664f;
        rightLeg.yRot = 0.31416f;
        leftLeg.yRot = -0.31416f;
    }
    if (leftHandHolds) leftArm.xRot = leftArm.xRot * 0.5f - 0.31416f;
    if (rightHandHolds) rightArm.xRot = rightArm.xRot * 0.5f - 0.31416f;
    rightArm.yRot = leftArm.yRot = 0.0f;

    if (attackAnim > NO_ATTACK) {
        // An attackAnim of 0 gets here too: s is then 0, which turns the body straight and puts
        // the arm pivots back at x -5 and 5.
        const float s = Mth::sin(Mth::sqrt(attackAnim) * PI * 2.0f) * 0.2f;
        body.yRot = s;
        rightArm.z = Mth::sin(s) * 5.0f;
        rightArm.x = -Mth::cos(s) * 5.0f;
        leftArm.z = -Mth::sin(s) * 5.0f;
        leftArm.x = Mth::cos(s) * 5.0f;
        rightArm.yRot += s;
        leftArm.yRot += s;
        leftArm.xRot += s;
        // The fourth power makes h peak near an attackAnim of 0.16, while j peaks at 0.5, so the
        // arm strikes fast and returns slowly.
        float q = 1.0f - attackAnim;
        q *= q;
        const float h = Mth::sin((1.0f - q * q) * PI);
        const float j = Mth::sin(attackAnim * PI);
        rightArm.xRot -= h * 1.2f - j * (head.xRot - 0.7f) * 0.75f;
        rightArm.yRot += s * 2.0f;
        rightArm.zRot = j * -0.4f;
    }

    if (crouching) {
        body.xRot = 0.5f;
        rightArm.xRot += 0.4f;
        leftArm.xRot += 0.4f;
        rightLeg.z = leftLeg.z = 4.0f;
        rightLeg.y = leftLeg.y = 9.0f;
        head.y = 1.0f;
    } else {
        // Parts keep their values between calls, so standing must undo each field that crouching
        // assigned.
        body.xRot = 0.0f;
        rightLeg.z = leftLeg.z = 0.0f;
        rightLeg.y = leftLeg.y = 12.0f;
        head.y = 0.0f;
    }

    const float c = swayZ(bob), t = swayX(bob);
    rightArm.zRot += c;
    leftArm.zRot -= c;
    rightArm.xRot += t;
    leftArm.xRot -= t;

    if (aimingBow) {
        // Replaces the arm angles gathered so far with ones that follow the head; the sway is put
        // in again because the assignment drops it.
        rightArm.yRot = head.yRot - 0.1f;
        leftArm.yRot = head.yRot + 0.1f + 0.4f;
        rightArm.xRot = head.xRot - HALF_PI + t;
        leftArm.xRot = head.xRot - HALF_PI - t;
        rightArm.zRot = c;
        leftArm.zRot = -c;
    }
}

/*
 * Lets the humanoid pose stand while a hand holds something; otherwise overwrites the arms with a
 * forward reach, an attack swing and a slight sway.
 */
#include "client/model/ZombieModel.h"

#include "math/Mth.h"

namespace {

constexpr float PI = 3.1416f;
constexpr float HALF_PI = 1.5708f;

} // namespace

ZombieModel::ZombieModel() : HumanoidModel(0.0f, 0.0f) {}

void ZombieModel::setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) {
    HumanoidModel::setupAnim(time, r, bob, yRot, xRot, scale);
    if (leftHandHolds || rightHandHolds) return;
    const float g = Mth::sin(attackAnim * PI);
    const float rest = 1.0f - attackAnim;
    const float h = Mth::sin((1.0f - rest * rest) * PI);
    rightArm.zRot = leftArm.zRot = 0.0f;
    leftArm.yRot = 0.1f - g * 0.6f;
    rightArm.yRot = -(0.1f - g * 0.6f);
    // Without an attack both arms point straight ahead at -1.5708. Halfway, g is 1 and h about
    // 0.707, which gives about -2.488.
    rightArm.xRot = leftArm.xRot = -HALF_PI - (g * 1.2f - h * 0.4f);
    const float c = swayZ(bob), t = swayX(bob);
    rightArm.zRot = c;
    leftArm.zRot = -c;
    rightArm.xRot += t;
    leftArm.xRot -= t;
}

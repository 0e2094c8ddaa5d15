/*
 * Builds a spider whose eight legs are posed from a rest table plus a walking swing, and a
 * separate eyes model that repeats the head. Both models build the head through buildHead() and
 * turn it by the same angles, so the eyes stay on the head's faces. Each render() runs setupAnim()
 * first, and the legs array lets one loop handle the named leg parts.
 */
#include "client/model/SpiderModel.h"

#include <cmath>

#include <epoxy/gl.h>

#include "client/renderer/EnableState.h"
#include "math/Mth.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.295647f;

// The head of the spider and of its eyes: one box, one pivot.
void buildHead(ModelPart& head) {
    head.addBox(-4, -4, -8, 8, 8, 8, 0.0f);
    head.setPos(0, 15, -3);
}

} // namespace

SpiderModel::SpiderModel()
    : legs{&leg0, &leg1, &leg2, &leg3, &leg4, &leg5, &leg6, &leg7} {
    buildHead(makePart(head, 32, 4, 64, 32));
    makePart(frontBody, 0, 0, 64, 32).addBox(-3, -3, -3, 6, 6, 6, 0.0f);
    frontBody.setPos(0, 15, 0);
    makePart(rearBody, 0, 12, 64, 32).addBox(-5, -4, -6, 10, 8, 12, 0.0f);
    rearBody.setPos(0, 15, 9);
    // Even legs reach out to −x, odd ones to +x, front pair first.
    for (int i = 0; i < LEG_COUNT; ++i) {
        const bool left = i % 2 == 0;
        makePart(*legs[i], 18, 0, 64, 32).addBox(left ? -15.0f : -1.0f, -1, -1, 16, 2, 2, 0.0f);
        // Both legs of a pair share a z, as i / 2 drops the remainder: leg 5 pivots at (4, 15, 0).
        legs[i]->setPos(left ? -4.0f : 4.0f, 15, static_cast<float>(2 - i / 2));
    }
}

void SpiderModel::setupAnim(float time, float r, float, float yRot, float xRot, float) {
    head.yRot = yRot / DEGREES_PER_RADIAN;
    head.xRot = xRot / DEGREES_PER_RADIAN;

    constexpr float P = 0.7854f, Q = 0.3927f, R = 0.7854f * 0.74f;
    // Tilts and turns in radians, opposite in sign within each pair. With r = 0 the legs rest at
    // exactly these angles.
    const float restZ[LEG_COUNT] = {-P, P, -R, R, -R, R, -P, P};
    const float restY[LEG_COUNT] = {P, -P, Q, -Q, -Q, Q, -P, P};
    const float t = time * 0.6662f;
    const float phase[4] = {0.0f, 3.1416f, 1.5708f, 4.7124f};
    for (int i = 0; i < LEG_COUNT; ++i) {
        const int pair = i / 2;
        // Even legs turn one way, odd legs the mirror of it.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        // The swing runs at twice the angle of the lift, but the absolute value below halves the
        // lift's period, so both repeat together.
        const float c = Mth::cos(t * 2.0f + phase[pair]) * 0.4f;
        const float s = std::fabs(Mth::sin(t + phase[pair]) * 0.4f);
        // For leg 0 at time 0 with r = 1, c is 0.4 and s is 0: yRot is 0.7854 - 0.4 = 0.3854, and
        // leg 1 gets -0.3854.
        legs[i]->yRot = restY[i] - sign * c * r;
        legs[i]->zRot = restZ[i] + sign * s * r;
    }
}

void SpiderModel::render(Entity*, float time, float r, float bob, float yRot, float xRot, float scale) {
    setupAnim(time, r, bob, yRot, xRot, scale);
    head.render(scale);
    frontBody.render(scale);
    rearBody.render(scale);
    for (ModelPart* leg : legs) leg->render(scale);
}

SpiderModel::Eyes::Eyes() {
    buildHead(makePart(head, 32, 4, 64, 32));
    glowing = true;
}

void SpiderModel::Eyes::setupAnim(float, float, float, float yRot, float xRot, float) {
    head.yRot = yRot / DEGREES_PER_RADIAN;
    head.xRot = xRot / DEGREES_PER_RADIAN;
}

void SpiderModel::Eyes::render(Entity*, float time, float r, float bob, float yRot, float xRot, float scale) {
    setupAnim(time, r, bob, yRot, xRot, scale);
    // The eyes share the head's surface, so without a depth offset the two would flicker through
    // each other.
    EnableState offset(GL_POLYGON_OFFSET_FILL);
    head.render(scale);
}

/*
 * Turns the chicken's interpolated flap angle and flap speed into the bob value.
 */
#include "client/renderer/entity/ChickenRenderer.h"

#include <cmath>

#include "world/entity/animal/Chicken.h"

float ChickenRenderer::getBob(Mob* mob, float a) {
    auto* chicken = dynamic_cast<Chicken*>(mob);
    if (chicken == nullptr) return MobRenderer::getBob(mob, a);
    const float flap = chicken->oFlap + (chicken->flap - chicken->oFlap) * a;
    const float flapSpeed = chicken->oFlapSpeed + (chicken->flapSpeed - chicken->oFlapSpeed) * a;
    // Adding 1 lifts the sine to 0..2, so flapSpeed alone sets the sign.
    return (std::sin(flap) + 1.0f) * flapSpeed;
}

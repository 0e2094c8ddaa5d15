#pragma once

#include "util/Color4.h"

// The numbers a mob is drawn with, kept apart from the GL calls so they can
// be checked on their own: body yaw, death tilt, walk cycle and the colour
// overlays for burning, hurting and the creeper's flash.
class MobRenderMaths {
public:
    // Degrees a yaw is interpolated by, across the ±180 seam.
    static float lerpYaw(float previous, float current, float a);
    // The body yaw kept within 85 degrees of the head (a rider's body
    // follows its mount's; past the limit it is pulled back by 17).
    static float clampBodyYaw(float bodyRot, float headRot);
    // The toppling angle of a dying mob: 0 while alive, reaching flipDegrees
    // once deathTime + a passes 13.5.
    static float deathTilt(int deathTime, float a, float flipDegrees);
    // The walk-cycle position; babies run through theirs three times as fast.
    static float walkPos(float walkAnimPos, float walkAnimSpeed, float a, bool baby);
    static float walkSpeed(float speedO, float speed, float a);
    // The tint of a burning mob, stronger the longer it burns.
    static Color4 fireTint(int fireTicks);
    // The red of a hurt or dying mob, as bright as the mob is lit.
    static Color4 hurtTint(float brightness);
    // 0xAARRGGBB as a colour.
    static Color4 fromARGB(int argb);
    // White with an alpha up to 51 on every other tenth of the swelling,
    // else 0 (no flash).
    static int creeperFlash(float swelling);
    // The creeper's swelling stretch, x/z and y.
    static float creeperWidthScale(float swelling);
    static float creeperHeightScale(float swelling);
};

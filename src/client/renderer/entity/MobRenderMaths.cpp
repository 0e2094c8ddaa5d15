/*
 * Works out angles, walk cycle, tints and swelling scales from plain numbers, without shared
 * state. MobRenderer feeds the results to its GL calls.
 */
#include "client/renderer/entity/MobRenderMaths.h"

#include <algorithm>
#include <cmath>

#include "math/Mth.h"

float MobRenderMaths::lerpYaw(float previous, float current, float a) {
    // From 170 to -170 the wrapped difference is 20, so halfway gives 180 and not 0.
    return previous + Mth::wrapDegrees(current - previous) * a;
}

float MobRenderMaths::clampBodyYaw(float bodyRot, float headRot) {
    const float d = Mth::wrapDegrees(headRot - bodyRot);
    // Past the limit the body ends up 68 degrees from the head: body 0 and head 100 give 32.
    if (d < -85.0f) return headRot + 85.0f - 17.0f;
    if (d >= 85.0f) return headRot - 85.0f + 17.0f;
    float result = headRot - d;
    // Beyond 50 degrees a fifth of the difference is taken back: body 0 and head 60 give 12.
    if (d * d > 2500.0f) result += d * 0.2f;
    return result;
}

float MobRenderMaths::deathTilt(int deathTime, float a, float flipDegrees) {
    if (deathTime <= 0) return 0.0f;
    // The max keeps the root's argument from going negative.
    const float f = std::sqrt(std::max(0.0f, (static_cast<float>(deathTime) + a - 1.0f) / 20.0f * 1.6f));
    return std::min(f, 1.0f) * flipDegrees;
}

float MobRenderMaths::walkPos(float walkAnimPos, float walkAnimSpeed, float a, bool baby) {
    // Steps back by the part of the tick still to come; a of 1 gives the current position.
    const float pos = walkAnimPos - walkAnimSpeed * (1.0f - a);
    return baby ? pos * 3.0f : pos;
}

float MobRenderMaths::walkSpeed(float speedO, float speed, float a) {
    return std::min(speedO + (speed - speedO) * a, 1.0f);
}

Color4 MobRenderMaths::fireTint(int fireTicks) {
    const float f = static_cast<float>(fireTicks) / 100.0f * 0.5f;
    // The max keeps a negative fireTicks out of the fractional power, which would give NaN. 100
    // ticks give an alpha of about 0.7.
    return Color4(0.8f, 0.256f, 0.0f, (std::pow(std::max(f, 0.0f), 0.3f) + 0.25f + 0.1f) * 0.6f);
}

Color4 MobRenderMaths::hurtTint(float brightness) {
    return Color4(brightness, 0.0f, 0.0f, 0.6f);
}

Color4 MobRenderMaths::fromARGB(int argb) {
    const auto c = static_cast<unsigned>(argb);
    return Color4(static_cast<float>((c >> 16) & 255u) / 255.0f, static_cast<float>((c >> 8) & 255u) / 255.0f,
                  static_cast<float>(c & 255u) / 255.0f, static_cast<float>((c >> 24) & 255u) / 255.0f);
}

int MobRenderMaths::creeperFlash(float swelling) {
    // A swelling of 0.25 truncates to 2, which is even, so no flash; 0.15 gives 1 and an alpha of
    // 7.
    if (static_cast<int>(swelling * 10.0f) % 2 == 0) return 0;
    const int alpha = std::clamp(static_cast<int>(swelling * 0.2f * 255.0f), 0, 255);
    return static_cast<int>((static_cast<unsigned>(alpha) << 24) | 0xFFFFFFu);
}

namespace {
float swellGrowth(float swelling) {
    const float g = std::clamp(swelling, 0.0f, 1.0f);
    return g * g * g * g;
}
float wobble(float swelling) {
    // Width is multiplied by this and height divided by it, so the creeper narrows as it
    // stretches.
    return 1.0f + std::sin(swelling * 100.0f) * swelling * 0.01f;
}
} // namespace

float MobRenderMaths::creeperWidthScale(float swelling) {
    return (1.0f + swellGrowth(swelling) * 0.4f) * wobble(swelling);
}

float MobRenderMaths::creeperHeightScale(float swelling) {
    return (1.0f + swellGrowth(swelling) * 0.1f) / wobble(swelling);
}

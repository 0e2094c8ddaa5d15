/*
 * Computes camera values purely from the arguments: nothing is stored, so callers carry state such
 * as the current fog brightness between calls. Render-distance options are clamped to 0..3 before
 * they index a table or enter a divisor. A larger option means a shorter distance.
 */
#include "client/renderer/CameraMaths.h"

#include <cmath>

namespace {
constexpr float RENDER_DISTANCES[4] = {192.0f, 128.0f, 64.0f, 32.0f};
constexpr float PI = 3.1416f;

int clampOption(int option) {
    return option < 0 ? 0 : (option > 3 ? 3 : option);
}
} // namespace

float CameraMaths::renderDistance(int option, bool powerVR) {
    float d = RENDER_DISTANCES[clampOption(option)];
    // This tests the unclamped option, so a negative one is scaled too: option 2 gives 64 * 0.8 =
    // 51.2, option 3 stays at 32.
    if (powerVR && option <= 2) d *= 0.8f;
    return d;
}

Vec3 CameraMaths::eyeOfModelview(const float m[16]) {
    // Solves A e + t = 0 for the upper 3 x 3 block A and the translation t
    // by Cramer's rule.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    // Negated because the system solved is A e = -t.
    const float tx = -m[12], ty = -m[13], tz = -m[14];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (det == 0.0f) return Vec3(0.0f, 0.0f, 0.0f);
    const float x = tx * (e * i - f * h) - b * (ty * i - f * tz) + c * (ty * h - e * tz);
    const float y = a * (ty * i - f * tz) - tx * (d * i - f * g) + c * (d * tz - ty * g);
    const float z = a * (e * tz - ty * h) - b * (d * tz - ty * g) + tx * (d * h - e * g);
    return Vec3(x / det, y / det, z / det);
}

float CameraMaths::fov(float modifier, bool applyModifier, bool inWater, int health, int deathTime,
                       float partialTick) {
    float f = 70.0f;
    if (applyModifier) f *= modifier;
    if (inWater) f = 60.0f;
    if (health <= 0) {
        const float t = static_cast<float>(deathTime) + partialTick;
        // The divisor grows from 1 towards 3: at t = 20 it is 20 / 520 * 2 + 1, about 1.077,
        // turning 70 into 65.
        f /= (1.0f - 500.0f / (t + 500.0f)) * 2.0f + 1.0f;
    }
    return f;
}

float CameraMaths::deathTilt(int deathTime, float partialTick) {
    return 40.0f - 8000.0f / (static_cast<float>(deathTime) + partialTick + 200.0f);
}

float CameraMaths::hurtTilt(int hurtTime, int hurtDuration, float partialTick) {
    if (hurtTime <= 0 || hurtDuration <= 0) return 0.0f;
    float t = (static_cast<float>(hurtTime) - partialTick) / static_cast<float>(hurtDuration);
    // The fourth power makes the shake rise fast and fade slowly: t falls from 1, and the sine
    // peaks near t = 0.84.
    t = t * t * t * t;
    return -14.0f * std::sin(t * PI);
}

CameraMaths::Fog CameraMaths::fog(int mode, float renderDistance, bool inWater, bool inLava) {
    Fog f;
    if (inWater || inLava) {
        f.exponential = true;
        f.density = inWater ? 0.1f : 2.0f;
        f.liquid = true;
        return f;
    }
    f.start = mode >= 0 ? renderDistance * 0.7f : 0.0f;
    f.end = renderDistance;
    return f;
}

float CameraMaths::skyWeight(int option) {
    // The clamp keeps the divisor within 1..4; option 0 gives a weight of about 0.29, option 3
    // gives 0, the plain fog colour.
    const float base = 1.0f / static_cast<float>(4 - clampOption(option));
    return 1.0f - std::pow(base, 0.25f);
}

Color4 CameraMaths::fogColour(const Color4& sky, const Color4& fog, int option, float brightness) {
    const float w = skyWeight(option);
    return Color4((fog.r + (sky.r - fog.r) * w) * brightness, (fog.g + (sky.g - fog.g) * w) * brightness,
                  (fog.b + (sky.b - fog.b) * w) * brightness, fog.a);
}

Color4 CameraMaths::clearColour(const Color4& fogColour, const Color4& sunrise, float sunIntensity) {
    const float s = sunrise.a * sunIntensity;
    return Color4(sunrise.r * s + fogColour.r * (1.0f - s), sunrise.g * s + fogColour.g * (1.0f - s),
                  sunrise.b * s + fogColour.b * (1.0f - s), 1.0f);
}

float CameraMaths::turnScale(float sensitivity) {
    const float s = sensitivity * 0.6f + 0.2f;
    return s * s * s * 8.0f;
}

float CameraMaths::turnPerTick(float accumulated, int index) {
    // The sign is split off because pow of a negative base with exponent 1.2 is NaN.
    const float sign = accumulated < 0.0f ? -1.0f : 1.0f;
    return sign * std::pow(std::fabs(accumulated), 1.2f) * 0.4f / static_cast<float>(index + 1);
}

float CameraMaths::easeFogBrightness(float current, float lightAtCamera, int renderOption) {
    // At option 0 this is 1 and the target is full brightness whatever the light; at option 3 it
    // is 0 and the target is the light itself.
    const float o = static_cast<float>(3 - clampOption(renderOption)) / 3.0f;
    return current + (lightAtCamera * (1.0f - o) + o - current) * 0.1f;
}

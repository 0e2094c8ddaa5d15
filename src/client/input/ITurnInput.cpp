/*
 * Gives turn inputs a per-object timer and a dead-zone curve.
 */
#include "client/input/ITurnInput.h"

#include <cmath>

#include "util/Clock.h"

float ITurnInput::getDeltaTime() {
    const double now = getTimeS();
    // A negative lastTime marks the first call, whose delta is then 0 and not the whole clock
    // reading.
    if (lastTime < 0) lastTime = now;
    const float delta = static_cast<float>(now - lastTime);
    lastTime = now;
    return delta;
}

float ITurnInput::linearTransform(float value, float deadZone, float scale, bool clamp) {
    if (value < 0) deadZone = -deadZone;
    if (std::fabs(deadZone) >= std::fabs(value)) return 0.0f;
    // For example, 0.5 with zone 0.1 and scale 2 gives 0.8.
    const float result = (value - deadZone) * scale;
    if (clamp && std::fabs(result) > 1.0f) return result > 0 ? 1.0f : -1.0f;
    return result;
}

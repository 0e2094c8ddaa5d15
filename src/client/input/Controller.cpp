/*
 * Keeps the latest state of both sticks in static arrays that feed writes and the getters read, at
 * the stick number minus 1. Invalid stick numbers change nothing and read as 0 or untouched. The
 * transformed getters pass the stored value through linearTransform.
 */
#include "client/input/Controller.h"

#include <algorithm>
#include <cmath>

float Controller::stickValuesX[Controller::STICK_COUNT] = {};
float Controller::stickValuesY[Controller::STICK_COUNT] = {};
unsigned char Controller::isTouchedValues[Controller::STICK_COUNT] = {};

namespace {
constexpr float PAD_HALF_CENTRE = 0.64f;
constexpr float PAD_HALF_SCALE = 2.78f;
}

void Controller::feed(int stick, int touched, float x, float y) {
    if (!isValidStick(stick)) return;
    // The half of the pad that was touched decides the stick, not the caller.
    const int chosen = x >= 0 ? 2 : 1;
    const int i = chosen - 1;
    isTouchedValues[i] = touched != 0 ? 1 : 0;
    // Recentres the touched half on 0 and stretches it: x = 0.82 gives about 0.5 on stick 2, while
    // x = 0 gives about -1.78, which the clamp below turns into -1.
    float value = chosen == 2 ? (x - PAD_HALF_CENTRE) * PAD_HALF_SCALE : (x + PAD_HALF_CENTRE) * PAD_HALF_SCALE;
    stickValuesX[i] = std::clamp(value, -1.0f, 1.0f);
    stickValuesY[i] = y;
}

float Controller::getX(int stick) {
    return isValidStick(stick) ? stickValuesX[stick - 1] : 0.0f;
}

float Controller::getY(int stick) {
    return isValidStick(stick) ? stickValuesY[stick - 1] : 0.0f;
}

bool Controller::isTouched(int stick) {
    return isValidStick(stick) && isTouchedValues[stick - 1] != 0;
}

float Controller::linearTransform(float value, float deadZone, float scale, bool clamp) {
    // The dead zone takes the value's sign, so subtracting it moves towards 0: -0.6 with zone 0.2
    // and scale 2 gives -0.8.
    const float zone = value < 0 ? -deadZone : deadZone;
    if (std::fabs(zone) >= std::fabs(value)) return 0.0f;
    float result = (value - zone) * scale;
    if (clamp && std::fabs(result) > 1.0f) result = result < 0 ? -1.0f : 1.0f;
    return result;
}

float Controller::getTransformedX(int stick, float deadZone, float scale, bool clamp) {
    return isValidStick(stick) ? linearTransform(getX(stick), deadZone, scale, clamp) : 0.0f;
}

float Controller::getTransformedY(int stick, float deadZone, float scale, bool clamp) {
    return isValidStick(stick) ? linearTransform(getY(stick), deadZone, scale, clamp) : 0.0f;
}

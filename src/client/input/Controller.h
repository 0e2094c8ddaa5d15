#pragma once

// Two analogue sticks, numbered 1 and 2, fed from a touch pad split into
// two halves: the sign of x picks the stick.
class Controller {
public:
    static constexpr int STICK_COUNT = 2;

    static void feed(int stick, int touched, float x, float y);

    static float getX(int stick);
    static float getY(int stick);
    static bool isTouched(int stick);
    static bool isValidStick(int stick) { return stick == 1 || stick == 2; }

    static float linearTransform(float value, float deadZone, float scale, bool clamp);
    static float getTransformedX(int stick, float deadZone, float scale, bool clamp);
    static float getTransformedY(int stick, float deadZone, float scale, bool clamp);

    static float stickValuesX[STICK_COUNT];
    static float stickValuesY[STICK_COUNT];
    static unsigned char isTouchedValues[STICK_COUNT];
};

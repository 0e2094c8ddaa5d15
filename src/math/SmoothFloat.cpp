/*
 * Releases accumulated input gradually: a running average limits each step, and the amount held
 * back remains as inputSum minus outputSum.
 */
#include "math/SmoothFloat.h"

float SmoothFloat::getNewDeltaValue(float delta, float acceleration) {
    inputSum += delta;
    float d = (inputSum - outputSum) * acceleration;
    smoothedDelta = smoothedDelta + (d - smoothedDelta) * 0.5f;
    if (d > 0) {
        d = d < smoothedDelta ? d : smoothedDelta;
    } else if (d < 0) {
        d = d > smoothedDelta ? d : smoothedDelta;
    }
    outputSum += d;
    return d;
}

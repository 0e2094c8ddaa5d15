#pragma once

// Smooths a stream of deltas (the local player's flight turning): each call
// hands out part of what was put in, never more than the running average.
class SmoothFloat {
public:
    float getNewDeltaValue(float delta, float acceleration);

    float inputSum = 0;
    float outputSum = 0;
    float smoothedDelta = 0;
};

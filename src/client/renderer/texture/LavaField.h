#pragma once

#include "client/renderer/texture/DynamicTexture.h"

// The lava automaton shared by the still and the flowing lava: a 16 x 16
// field blurred over a sine-shifted neighbourhood and fed by random hot
// spots that flare up and cool down.
class LavaField {
public:
    static constexpr int SIZE = 16;

    // One step: the new field from the old one and the heat, then the heat.
    void step();
    float value(int i) const { return current[i & (SIZE * SIZE - 1)]; }

    // The colour of a lava cell: v = twice the cell's value.
    static DynamicTexture::Texel colour(float v);

    float current[SIZE * SIZE] = {};
    float next[SIZE * SIZE] = {};
    float heat[SIZE * SIZE] = {};
    float heatRate[SIZE * SIZE] = {};
};

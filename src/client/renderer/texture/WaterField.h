#pragma once

#include "client/renderer/texture/DynamicTexture.h"

// The water automaton of the still and the flowing water: each cell is the
// blurred sum of three neighbours along one direction plus its heat, and heat
// sources flare up at random and cool.
class WaterField {
public:
    static constexpr int SIZE = 16;

    // How one kind of water spreads and cools.
    struct Flow {
        int dx[3], dy[3];   // the three cells summed, relative to the cell
        float divisor;      // the sum is divided by this
        float cooling;      // taken off the heat rate every step
        unsigned flare;     // a random word at most this restarts the heat
    };
    // Still water blurs along its row; flowing water along its column,
    // from the two cells above.
    static const Flow STILL;
    static const Flow FLOWING;

    void step(const Flow& flow);
    float value(int i) const { return current[i & (SIZE * SIZE - 1)]; }

    // The colour of a water cell of value a.
    static DynamicTexture::Texel colour(float a);

    float current[SIZE * SIZE] = {};
    float next[SIZE * SIZE] = {};
    float heat[SIZE * SIZE] = {};
    float heatRate[SIZE * SIZE] = {};
};

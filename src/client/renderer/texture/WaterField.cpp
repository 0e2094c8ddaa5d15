/*
 * Advances a 16 by 16 wrapping grid of water levels by one step and maps a level to a colour. Heat
 * feeds the levels and random flares feed the heat.
 */
#include "client/renderer/texture/WaterField.h"

#include <algorithm>
#include <utility>

#include "math/Mth.h"

const WaterField::Flow WaterField::STILL = {{-1, 0, 1}, {0, 0, 0}, 3.3f, 0.1f, 214748364u};
const WaterField::Flow WaterField::FLOWING = {{0, 0, 0}, {-2, -1, 0}, 3.2f, 0.3f, 858993458u};

void WaterField::step(const Flow& flow) {
    for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
            float sum = 0.0f;
            // The mask wraps both axes, so -1 becomes 15 and the edges tile.
            for (int k = 0; k < 3; k++) sum += current[((x + flow.dx[k]) & 15) + ((y + flow.dy[k]) & 15) * SIZE];
            next[x + y * SIZE] = sum / flow.divisor + heat[x + y * SIZE] * 0.8f;
        }
    }
    for (int i = 0; i < SIZE * SIZE; i++) {
        heat[i] = std::max(0.0f, heat[i] + heatRate[i] * 0.05f);
        heatRate[i] -= flow.cooling;
        if (static_cast<unsigned>(Mth::fastRandom()) <= flow.flare) heatRate[i] = 0.5f;
    }
    // Cells read only the old levels; swapping before the loop ends would mix steps.
    std::swap(current, next);
}

DynamicTexture::Texel WaterField::colour(float a) {
    // Beyond 1 the formula would overflow a byte: a = 2 gives green 306.
    if (a > 1.0f) return {64, 114, 255, 196};
    if (a < 0.0f) return {32, 50, 255, 146};
    const float s = a * a;
    const auto byte = [](float c) { return static_cast<unsigned char>(static_cast<int>(c)); };
    return {byte(s * 32.0f + 32.0f), byte(s * 64.0f + 50.0f), 255, byte(s * 50.0f + 146.0f)};
}

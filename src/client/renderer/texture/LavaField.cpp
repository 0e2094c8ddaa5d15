#include "client/renderer/texture/LavaField.h"

#include <algorithm>
#include <utility>

#include "math/Mth.h"

namespace {

constexpr int cell(int x, int y) { return (x & 15) + (y & 15) * 16; }

}  // namespace

void LavaField::step() {
    for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
            // Each row is shifted sideways and each column up or down by the
            // sine of its index: -1, 0 or 1 cells.
            const int xo = static_cast<int>(Mth::sin(y * 3.1416f * 2.0f * 0.0625f) * 1.2f);
            const int yo = static_cast<int>(Mth::sin(x * 3.1416f * 2.0f * 0.0625f) * 1.2f);
            float sum = 0.0f;
            for (int cy = y + yo - 1; cy <= y + yo + 1; cy++)
                for (int cx = x + xo - 1; cx <= x + xo + 1; cx++) sum += current[cell(cx, cy)];
            next[cell(x, y)] = sum / 10.0f + (heat[cell(x, y)] + heat[cell(x + 1, y)] + heat[cell(x, y + 1)] +
                                              heat[cell(x + 1, y + 1)]) * 0.25f * 0.8f;
            // The cell's heat changes right after its own value, so the last
            // column and row see column and row 0 already changed.
            const int i = cell(x, y);
            heat[i] = std::max(0.0f, heat[i] + heatRate[i] * 0.01f);
            heatRate[i] -= 0.06f;
            if (static_cast<unsigned>(Mth::fastRandom()) <= 21474836u) heatRate[i] = 1.5f;
        }
    }
    std::swap(current, next);
}

DynamicTexture::Texel LavaField::colour(float v) {
    if (v > 1.0f) return {255, 255, 128, 255};
    if (v < 0.0f) return {155, 0, 0, 255};
    const auto byte = [](float c) { return static_cast<unsigned char>(static_cast<int>(c)); };
    return {byte(v * 100.0f + 155.0f), byte(v * v * 255.0f), byte(v * v * v * v * 128.0f), 255};
}

/*
 * Simulates rising heat for the fire picture: tick derives a new heat grid from the old one,
 * refuels its bottom row, swaps the grids and colours the visible cells.
 */
#include "client/renderer/texture/FireTexture.h"

#include <cmath>
#include <utility>

#include "world/tile/Tile.h"

namespace {

TextureUVCoordinateSet fireRectangle() { return Tile::fire != nullptr ? Tile::fire->tex : TextureUVCoordinateSet(); }

}  // namespace

FireTexture::FireTexture() : FireTexture(fireRectangle()) {}

FireTexture::FireTexture(const TextureUVCoordinateSet& rectangle) : DynamicTexture(rectangle, 1) {}

void FireTexture::tick() {
    // Each cell takes most of the heat from the cell below; columns beyond
    // the edges count as nothing rather than wrapping.
    for (int y = 0; y < ROWS - 1; y++) {
        // Reads only current and writes only next, so the result does not depend on the order of
        // the cells.
        for (int x = 0; x < SIZE; x++) {
            float sum = 18.0f * current[x + (y + 1) * SIZE];
            for (int dx = -1; dx <= 1; dx++) {
                const int cx = x + dx;
                if (cx < 0 || cx >= SIZE) continue;
                sum += current[cx + y * SIZE] + current[cx + (y + 1) * SIZE];
            }
            // The weights add up to 18 + 6 = 24, so even heat keeps 24 / 25.2, about 95 %, per
            // step; an edge column has 22 and cools faster.
            next[x + y * SIZE] = sum / 25.2f;
        }
    }
    // The bottom row is fuel, fresh every tick.
    for (int x = 0; x < SIZE; x++) {
        const unsigned r = random.genrand_int32();
        const float a = static_cast<float>((r >> 8) & 255) * 0.0039062f;
        const float b = static_cast<float>(r & 255) * 0.0039062f;
        const float c = static_cast<float>((r >> 16) & 255) * 0.0039062f;
        const float d = static_cast<float>(r >> 24) * 0.0039062f;
        // The product of three random values is mostly small, so hot spots are rare; the fuel runs
        // from 0.2 to about 4.25.
        next[x + (ROWS - 1) * SIZE] = 4.0f * a * b * c + 0.1f * d + 0.2f;
    }
    std::swap(current, next);
    for (int i = 0; i < SIZE * SIZE; i++) setPixel(i, colour(current[i] * 1.8f));
}

// The two early returns keep the byte casts in range. For c = 0.5 the result is {177, 63, 0, 255};
// the tenth power holds blue back until c nears 1.
DynamicTexture::Texel FireTexture::colour(float c) {
    if (c > 1.0f) return {255, 255, 255, 255};
    if (c < 0.0f) return {100, 0, 0, 0};
    const auto byte = [](float v) { return static_cast<unsigned char>(static_cast<int>(v)); };
    return {byte(c * 155.0f + 100.0f), byte(c * c * 255.0f), byte(std::pow(c, 10.0f) * 255.0f),
            static_cast<unsigned char>(c >= 0.5f ? 255 : 0)};
}

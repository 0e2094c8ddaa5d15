/*
 * Builds a checkerboard in memory once and hands out a pointer to it.
 */
#include "client/renderer/texture/PlaceholderTexture.h"

#include <array>
#include <cstddef>

namespace {

std::array<unsigned char, PlaceholderTexture::SIZE * PlaceholderTexture::SIZE * 4> makeChecker() {
    std::array<unsigned char, PlaceholderTexture::SIZE * PlaceholderTexture::SIZE * 4> out{};
    for (int y = 0; y < PlaceholderTexture::SIZE; y++) {
        for (int x = 0; x < PlaceholderTexture::SIZE; x++) {
            // Squares whose column and row add up to an even number are magenta: pixel (0, 0) is,
            // pixel (8, 0) with 1 + 0 is black.
            const bool magenta = ((x / PlaceholderTexture::SQUARE) + (y / PlaceholderTexture::SQUARE)) % 2 == 0;
            unsigned char* p = &out[static_cast<std::size_t>(y * PlaceholderTexture::SIZE + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return out;
}

}  // namespace

const unsigned char* PlaceholderTexture::pixels() {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and callers must not free it.
    static const auto checker = makeChecker();
    return checker.data();
}

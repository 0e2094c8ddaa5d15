/*
 * Shrinks an RGBA picture to half size by averaging blocks of pixels.
 */
#include "client/renderer/texture/MipReduction.h"

void MipReduction::halve(const unsigned char* src, int width, int height, int rowLength, unsigned char* dst) {
    // An odd last column or row is dropped: width 5 gives w = 2, and column 4 is not read.
    const int w = width / 2, h = height / 2;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const unsigned char* a = src + ((2 * y) * rowLength + 2 * x) * 4;
            const unsigned char* b = a + rowLength * 4;
            unsigned char* out = dst + (y * w + x) * 4;
            // Adding 2 before the division rounds to nearest: a sum of 6 gives 2, not 1.
            for (int c = 0; c < 4; c++) out[c] = static_cast<unsigned char>((a[c] + a[c + 4] + b[c] + b[c + 4] + 2) / 4);
        }
    }
}

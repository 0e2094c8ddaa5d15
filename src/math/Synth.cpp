/*
 * Samples the subclass's getValue at whole-number grid points and sizes the buffer at four bytes
 * per sample.
 */
#include "math/Synth.h"

Synth::~Synth() = default;

void Synth::create(int width, int height, float* buffer) const {
    if (width <= 0) return;
    for (int i = 0; i < height; i++) {
        for (int j = 0; j < width; j++) {
            buffer[i * width + j] = getValue(static_cast<float>(j), static_cast<float>(i));
        }
    }
}

int Synth::getDataSize(int width, int height) const {
    return width * height * 4;
}

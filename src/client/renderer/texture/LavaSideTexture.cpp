/*
 * Steps a private lava field once per tick and repaints the picture from it, scrolled by whole
 * rows.
 */
#include "client/renderer/texture/LavaSideTexture.h"

LavaSideTexture::LavaSideTexture(const TextureUVCoordinateSet& rectangle) : DynamicTexture(rectangle, 2) {}

void LavaSideTexture::tick() {
    ticks++;
    field.step();
    const int shift = SIZE * (ticks / 3);
    // i - shift goes negative; value() masks it to 0..255, so the rows wrap round.
    for (int i = 0; i < SIZE * SIZE; i++) setPixel(i, LavaField::colour(2.0f * field.value(i - shift)));
}

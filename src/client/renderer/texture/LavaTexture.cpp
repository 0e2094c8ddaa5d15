/*
 * Steps its own lava field once per tick and paints cell i straight to pixel i.
 */
#include "client/renderer/texture/LavaTexture.h"

#include "world/tile/Tile.h"

LavaTexture::LavaTexture()
    : LavaTexture(Tile::lava != nullptr ? Tile::lava->tex : TextureUVCoordinateSet()) {}

LavaTexture::LavaTexture(const TextureUVCoordinateSet& rectangle) : DynamicTexture(rectangle, 1) {}

void LavaTexture::tick() {
    field.step();
    // After the doubling, cells above 0.5 already get the brightest colour.
    for (int i = 0; i < SIZE * SIZE; i++) setPixel(i, LavaField::colour(2.0f * field.value(i)));
}

/*
 * Steps the still water field each tick, then copies cell i to pixel i.
 */
#include "client/renderer/texture/WaterTexture.h"

#include "world/tile/Tile.h"

// The tile is looked up once, here, so tiles created later change nothing.
WaterTexture::WaterTexture(const TextureUVCoordinateSet& unused)
    : WaterTexture(unused, Tile::water != nullptr ? Tile::water->tex : TextureUVCoordinateSet()) {}

WaterTexture::WaterTexture(const TextureUVCoordinateSet&, const TextureUVCoordinateSet& rectangle)
    : DynamicTexture(rectangle, 1) {}

void WaterTexture::tick() {
    field.step(WaterField::STILL);
    for (int i = 0; i < SIZE * SIZE; i++) setPixel(i, WaterField::colour(field.value(i)));
}

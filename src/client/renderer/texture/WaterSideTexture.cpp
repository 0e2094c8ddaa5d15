/*
 * Steps the flowing water field and repaints the picture from it, shifted further each tick.
 */
#include "client/renderer/texture/WaterSideTexture.h"

#include "world/tile/Tile.h"

WaterSideTexture::WaterSideTexture()
    : WaterSideTexture(Tile::water != nullptr ? Tile::water->getTexture(3) : TextureUVCoordinateSet()) {}

WaterSideTexture::WaterSideTexture(const TextureUVCoordinateSet& rectangle) : DynamicTexture(rectangle, 2) {}

void WaterSideTexture::tick() {
    ticks++;
    field.step(WaterField::FLOWING);
    // The index goes negative and value() wraps it: -16 reads cell 240.
    for (int i = 0; i < SIZE * SIZE; i++) setPixel(i, WaterField::colour(field.value(i - SIZE * ticks)));
}

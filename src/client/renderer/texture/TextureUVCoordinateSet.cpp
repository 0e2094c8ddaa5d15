#include "client/renderer/texture/TextureUVCoordinateSet.h"

TextureUVCoordinateSet::TextureUVCoordinateSet(float u0_, float v0_, float u1_, float v1_,
                                               float width_, float height_)
    : u0(u0_), v0(v0_), u1(u1_), v1(v1_), width(width_), height(height_) {}

TextureUVCoordinateSet TextureUVCoordinateSet::fromOldSystem(int cell) {
    // The sheet factor is 0.0039062 rather than 1/256, so a cell's far edge
    // falls a hair short of the border; renderers rely on that.
    constexpr double k = 0.0039062;
    const int column = cell % 16;
    const int row = cell / 16;
    return TextureUVCoordinateSet(static_cast<float>(16 * column * k),
                                  static_cast<float>(16 * row * k),
                                  static_cast<float>((16 * column + 16) * k),
                                  static_cast<float>((16 * row + 16) * k), 256.0f, 256.0f);
}

#pragma once

// One rectangle of an atlas image: two opposite corners in 0..1 of the atlas
// and the atlas size in pixels. A plain value, copied into tiles and items.
struct TextureUVCoordinateSet {
    TextureUVCoordinateSet() = default;
    TextureUVCoordinateSet(float u0, float v0, float u1, float v1, float width, float height);

    // The set of one cell of the 16 x 16 grid on a 256 x 256 sheet.
    static TextureUVCoordinateSet fromOldSystem(int cell);

    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;
};

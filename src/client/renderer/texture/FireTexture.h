#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "math/Random.h"

// Flames: heat rises from a random fuel row below the picture and cools as
// it climbs; the field is 16 wide and 20 high, the top 16 rows are shown.
class FireTexture : public DynamicTexture {
public:
    static constexpr int ROWS = 20;

    // Over the fire tile's own picture (none before the tiles exist).
    FireTexture();
    explicit FireTexture(const TextureUVCoordinateSet& uv);

    void tick() override;

    // The colour of a cell of heat value: white above the top, dark red and
    // clear below, opaque from half way up.
    static Texel colour(float value);

private:
    float current[SIZE * ROWS] = {};
    float next[SIZE * ROWS] = {};
    Random random;
};

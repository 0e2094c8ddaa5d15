#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"

// Drawn into the terrain atlas at the given picture.
class WaterTexture : public DynamicTexture {
public:
    explicit WaterTexture(const TextureUVCoordinateSet& uv) : place(uv) {}

    TextureUVCoordinateSet place;
};

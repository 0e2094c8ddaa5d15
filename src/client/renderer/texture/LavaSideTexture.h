#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"

// Drawn into the terrain atlas at the given picture.
class LavaSideTexture : public DynamicTexture {
public:
    explicit LavaSideTexture(const TextureUVCoordinateSet& uv) : place(uv) {}

    TextureUVCoordinateSet place;
};

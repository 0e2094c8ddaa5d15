#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/WaterField.h"

// Still water over the water tile's own picture.
class WaterTexture : public DynamicTexture {
public:
    // The atlas entry the application passes is not used: the water tile's
    // own picture is the one drawn (none before the tiles exist).
    explicit WaterTexture(const TextureUVCoordinateSet& unused);
    WaterTexture(const TextureUVCoordinateSet& unused, const TextureUVCoordinateSet& uv);

    void tick() override;

private:
    WaterField field;
};

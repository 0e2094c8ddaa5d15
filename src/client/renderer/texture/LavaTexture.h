#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/LavaField.h"

// Still lava over the lava tile's own picture.
class LavaTexture : public DynamicTexture {
public:
    // Over the lava tile's own picture (none before the tiles exist).
    LavaTexture();
    explicit LavaTexture(const TextureUVCoordinateSet& uv);

    void tick() override;

private:
    LavaField field;
};

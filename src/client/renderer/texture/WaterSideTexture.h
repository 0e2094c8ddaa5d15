#pragma once

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/WaterField.h"

// Flowing water: runs down one row per tick, uploaded two by two over the
// block the water tile's side faces show.
class WaterSideTexture : public DynamicTexture {
public:
    // Over the water tile's side picture (none before the tiles exist).
    WaterSideTexture();
    explicit WaterSideTexture(const TextureUVCoordinateSet& uv);

    void tick() override;
    int getTicks() const { return ticks; }
    const WaterField& getField() const { return field; }

private:
    WaterField field;
    int ticks = 0;
};

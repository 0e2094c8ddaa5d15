/*
 * Declares glass as a half-transparent cube, so faces between glass of the same id stay hidden
 * while allowSame is false.
 */
#pragma once

#include "world/tile/HalfTransparentTile.h"

// Glass: drops nothing when broken.
class GlassTile : public HalfTransparentTile {
public:
    GlassTile(int id, const std::string& texture, const Material* material);

    int getRenderLayer() override;
    int getResourceCount(Random* random) override;
};

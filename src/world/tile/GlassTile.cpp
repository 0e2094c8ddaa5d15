/*
 * Moves glass from the inherited render layer 2 to layer 1 and sets its drop count to 0.
 */
#include "world/tile/GlassTile.h"

GlassTile::GlassTile(int id, const std::string& texture, const Material* material)
    : HalfTransparentTile(id, texture, material) {}

int GlassTile::getRenderLayer() { return 1; }

int GlassTile::getResourceCount(Random*) { return 0; }

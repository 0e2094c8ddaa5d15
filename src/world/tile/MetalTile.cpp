/*
 * Gives a block of Material::metal the same texture on every face.
 */
#include "world/tile/MetalTile.h"

#include "world/material/Material.h"

MetalTile::MetalTile(int id, const std::string& texture) : Tile(id, texture, Material::metal) {}

const TextureUVCoordinateSet& MetalTile::getTexture(int) { return tex; }

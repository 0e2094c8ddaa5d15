/*
 * Makes a tile drop the one held in Tile::stoneBrick whatever its data, or 0 while that is unset.
 */
#include "world/tile/StoneTile.h"

#include "world/material/Material.h"

StoneTile::StoneTile(int id, const std::string& texture) : Tile(id, texture, Material::stone) {}

StoneTile::StoneTile(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {}

int StoneTile::getResource(int, Random*) {
    return Tile::stoneBrick != nullptr ? Tile::stoneBrick->id : 0;
}

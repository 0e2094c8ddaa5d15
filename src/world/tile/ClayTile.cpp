/*
 * Sets up clay, which drops four of Item::clay, or id 0 while that item is unset.
 */
#include "world/tile/ClayTile.h"

#include "world/item/Item.h"

ClayTile::ClayTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {
    randomizedFaces = 255;
}

int ClayTile::getResource(int, Random*) { return Item::clay != nullptr ? Item::clay->id : 0; }

int ClayTile::getResourceCount(Random*) { return 4; }

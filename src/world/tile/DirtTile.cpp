/*
 * Forwards its arguments to Tile and sets randomizedFaces to 255.
 */
#include "world/tile/DirtTile.h"

DirtTile::DirtTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {
    randomizedFaces = 255;
}

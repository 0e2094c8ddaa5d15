/*
 * Plain block that shows planks on faces 0 and 1 and its own texture on the sides, and gives 0 as
 * its resource while no book item exists.
 */
#include "world/tile/BookshelfTile.h"

#include "world/item/Item.h"

BookshelfTile::BookshelfTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material),
      endTexture(getTextureUVCoordinateSet("planks", 0)) {}

const TextureUVCoordinateSet& BookshelfTile::getTexture(int face) {
    return face <= 1 ? endTexture : tex;
}

int BookshelfTile::getResource(int, Random*) { return Item::book != nullptr ? Item::book->id : 0; }

int BookshelfTile::getResourceCount(Random*) { return 3; }

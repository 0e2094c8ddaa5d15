#pragma once

#include "world/tile/Tile.h"

// A bookshelf: plank ends, books on the sides; breaks into three books.
class BookshelfTile : public Tile {
public:
    BookshelfTile(int id, std::string texture, const Material* material);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;

    TextureUVCoordinateSet endTexture;
};

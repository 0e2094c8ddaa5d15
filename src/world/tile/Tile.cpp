#include "world/tile/Tile.h"

Tile* Tile::tiles[Tile::NUM_TILES] = {};

Tile::Tile(int tileId) : id(tileId) {}

Tile::~Tile() = default;

#include "world/tile/Tile.h"

Tile* Tile::tiles[Tile::NUM_TILES] = {};
const std::string Tile::TILE_DESCRIPTION_PREFIX = "tile.";
Tile* Tile::cloth = nullptr;
Tile* Tile::fenceGate = nullptr;
Tile* Tile::stoneSlabHalf = nullptr;

Tile::Tile(int tileId) : id(tileId) {}

Tile::~Tile() = default;

std::string Tile::getDescriptionId(const ItemInstance*) const { return getDescriptionId(); }

Tile* Tile::setDescriptionId(const std::string& name) {
    descriptionId = TILE_DESCRIPTION_PREFIX + name;
    return this;
}

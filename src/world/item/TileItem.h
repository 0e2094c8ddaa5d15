#pragma once

#include "world/item/Item.h"

class Tile;

// The item of a tile: made with number n it has the id n + 256 and places
// the tile of that id, so the tile registry passes the tile id - 256.
class TileItem : public Item {
public:
    explicit TileItem(int number);

    // The tile's own key ("tile." + its name).
    std::string getDescriptionId() const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;
    // The data value a stack's aux value places.
    virtual int getLevelDataForAuxValue(int aux) const { return aux; }

    Tile* getTile() const;

    const int tileId;
};

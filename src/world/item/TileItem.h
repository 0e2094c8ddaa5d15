#pragma once

#include "world/item/Item.h"

// The item of a tile: registered under the tile's own id (the tile registry
// passes tile id - 256 as the number), showing the tile's face-2 texture.
class TileItem : public Item {
public:
    explicit TileItem(int number);

    std::string getDescriptionId() const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;
    bool isEmissive(int aux) const override;

    // Tiles that give light are drawn in hand without shading.
    static bool isEmissiveTile(int tileId);

    int tileId;

protected:
    // The tile object this item places, or null when the id has none.
    Tile* getTile() const;
};

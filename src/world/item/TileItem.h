#pragma once

#include "world/item/Item.h"

// The item of a tile: registered under the tile's own id (the tile registry
// passes tile id - 256 as the number), showing the tile's face-2 texture.
class TileItem : public Item {
public:
    explicit TileItem(int number);

    // Places the tile on the clicked face (or into a replaceable tile).
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    std::string getDescriptionId() const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;
    bool isEmissive(int aux) const override;

    // Tiles that give light are drawn in hand without shading.
    static bool isEmissiveTile(int tileId);
    // Where a placed tile goes: into a replaceable tile itself (the face then
    // counts as the top), else one step from the clicked tile by face.
    static void stepToPlace(Level* level, int& x, int& y, int& z, int& face);
    // The placing sound of a tile at a cell.
    static void playPlaceSound(Level* level, const Tile* tile, int x, int y, int z);

    // The tile object this item places, or null when the id has none.
    Tile* getTile() const;

    int tileId;
};

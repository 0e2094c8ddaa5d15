/*
 * Places a tile from an item whose own id is unrelated to that tile. It follows the same steps as
 * TileItem, borrowing its static helpers, but hands the stack's aux value straight to the tile.
 */
#include "world/item/TilePlanterItem.h"

#include "world/item/ItemInstance.h"
#include "world/item/TileItem.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

// Id 0 stands for no tile, and useOn accepts only ids above 0, so such an item never places
// anything.
TilePlanterItem::TilePlanterItem(int number, Tile* tile)
    : Item(number), tileId(tile != nullptr ? tile->id : 0) {}

bool TilePlanterItem::isEmissive(int) const { return TileItem::isEmissiveTile(tileId); }

bool TilePlanterItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y,
                            int z, int face, float clickX, float clickY, float clickZ) {
    TileItem::stepToPlace(level, x, y, z, face);
    if (stack->count == 0) return false;
    Tile* tile = tileId > 0 && tileId < Tile::NUM_TILES ? Tile::tiles[tileId] : nullptr;
    if (tile == nullptr ||
        !level->mayPlace(tileId, x, y, z, false, static_cast<unsigned char>(face))) {
        // A refused placement counts as handled here, whereas TileItem::useOn answers false at the
        // same point. The stack keeps its unit.
        return true;
    }
    const int data = tile->getPlacementDataValue(level, x, y, z, face, clickX, clickY, clickZ,
                                                 player, stack->getAuxValue());
    if (level->setTileAndData(x, y, z, tileId, data, 3)) {
        TileItem::playPlaceSound(level, tile, x, y, z);
        stack->count--;
    }
    return true;
}

/*
 * Keeps a dead bush on sand and drops nothing by default, giving the bush itself only to a player
 * holding shears.
 */
#include "world/tile/DeadBush.h"

#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

DeadBush::DeadBush(int id, const std::string& texture) : Bush(id, texture) {
    tex = getTextureUVCoordinateSet(texture, 1);
}

bool DeadBush::mayPlaceOn(int tileId) { return Tile::sand != nullptr && tileId == Tile::sand->id; }

int DeadBush::getResource(int, Random*) { return -1; }

void DeadBush::playerDestroy(Level* level, Player* player, int x, int y, int z, int data) {
    if (level->isClientSide || player == nullptr) return;
    ItemInstance* held = player->getSelectedItem();
    if (held == nullptr) return;
    if (Item::shears != nullptr && held->getId() == Item::shears->id) {
        // The popped stack keeps the tile's data. Returning here skips Tile::playerDestroy, which
        // handles other held items.
        popResource(level, x, y, z, ItemInstance(id, 1, data));
        return;
    }
    Tile::playerDestroy(level, player, x, y, z, data);
}

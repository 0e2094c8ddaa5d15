/*
 * Steps to the cell beside the clicked face and lights it if it is air.
 */
#include "world/item/FlintAndSteelItem.h"

#include "world/Facing.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

bool FlintAndSteelItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y,
                              int z, int face, float, float, float) {
    // Moves x, y and z themselves, so the test, sound and fire below all use the neighbouring
    // cell.
    Facing::step(face, x, y, z);
    if (level->getTile(x, y, z) == 0 && Tile::fire != nullptr) {
        level->playSound((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, "fire.ignite", 1.0f,
                         level->random.nextFloat() * 0.4f + 0.8f);
        level->setTile(x, y, z, Tile::fire->id, 3);
    }
    // Wear is charged and the use reported as done even when no fire was lit.
    if (!player->abilities.instabuild) stack->hurtAndBreak(1, player);
    return true;
}

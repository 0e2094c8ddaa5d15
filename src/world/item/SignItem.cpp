/*
 * Checks the clicked block, moves to the neighbour on the clicked side, places the sign there and
 * opens its text for the player.
 */
#include "world/item/SignItem.h"

#include "math/Mth.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

bool SignItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                     int face, float, float, float) {
    // Face 0, the underside, takes no sign.
    if (face == 0 || face > 5 || Tile::sign == nullptr || Tile::wallSign == nullptr) return false;
    const Material* material = level->getMaterial(x, y, z);
    if (material == nullptr || !material->isSolid()) return false;
    switch (face) {
    case 1: y++; break;
    case 2: z--; break;
    case 3: z++; break;
    case 4: x--; break;
    default: x++; break;
    }
    // Tests the moved position, not the clicked block.
    if (!Tile::sign->mayPlace(level, x, y, z)) return false;
    if (face == 1) {
        // Rounds the yaw to one of 16 directions: 90 gives 12, and 180 gives 16, which the mask
        // wraps to 0.
        const int data = Mth::floor((player->yaw + 180.0f) * 16.0f / 360.0f + 0.5f) & 15;
        level->setTileAndData(x, y, z, Tile::sign->id, data, 3);
    } else {
        // A wall sign stores the face, 2 to 5, as its data.
        level->setTileAndData(x, y, z, Tile::wallSign->id, face, 3);
    }
    stack->count--;
    TileEntity* te = level->getTileEntity(x, y, z);
    if (te != nullptr) player->openTextEdit(te);
    return true;
}

/*
 * Turns the player's view into a door direction, then sets both halves through place, which needs
 * no player. The direction goes into the lower half's data and the hinge side into the upper's.
 */
#include "world/item/DoorItem.h"

#include "math/Mth.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {
const int STEP_X[4] = {0, -1, 0, 1};
const int STEP_Z[4] = {1, 0, -1, 0};
} // namespace

bool DoorItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                     int face, float, float, float) {
    if (face != 1) return false;
    Tile* door = material == Material::wood ? Tile::door_wood : Tile::door_iron;
    if (door == nullptr || !door->mayPlace(level, x, y + 1, z)) return false;
    // The half-turn and the -0.5 make the step run across the view: yaw 0 gives floor(1.5) = 1, a
    // step to -X while the player looks along +Z.
    const int dir = Mth::floor((player->yaw + 180.0f) * 4.0f / 360.0f - 0.5f) & 3;
    place(level, x, y + 1, z, dir, door);
    stack->count--;
    return true;
}

void DoorItem::place(Level* level, int x, int y, int z, int dir, Tile* door) {
    const int dx = STEP_X[dir & 3], dz = STEP_Z[dir & 3];
    // Each side scores 0 to 2, one for each solid tile beside the two halves.
    const int solidMinus = (level->isSolidBlockingTile(x - dx, y, z - dz) ? 1 : 0) +
                           (level->isSolidBlockingTile(x - dx, y + 1, z - dz) ? 1 : 0);
    const int solidPlus = (level->isSolidBlockingTile(x + dx, y, z + dz) ? 1 : 0) +
                          (level->isSolidBlockingTile(x + dx, y + 1, z + dz) ? 1 : 0);
    const int id = door->id;
    const bool doorMinus =
        level->getTile(x - dx, y, z - dz) == id || level->getTile(x - dx, y + 1, z - dz) == id;
    const bool doorPlus =
        level->getTile(x + dx, y, z + dz) == id || level->getTile(x + dx, y + 1, z + dz) == id;
    // Data 8 is the default hinge and 9 the other. A door on the minus side alone selects 9;
    // otherwise 9 needs more solid tiles on the plus side, so a tie stays at 8.
    int upper = 8;
    if (doorMinus && !doorPlus) {
        upper = 9;
    } else if (solidMinus < solidPlus) {
        upper = 9;
    }
    level->setTileAndData(x, y, z, id, dir, 2);
    level->setTileAndData(x, y + 1, z, id, upper, 2);
    // Neighbours are notified only once both halves stand, so none reacts to half a door.
    level->updateNeighborsAt(x, y, z, id);
    level->updateNeighborsAt(x, y + 1, z, id);
}

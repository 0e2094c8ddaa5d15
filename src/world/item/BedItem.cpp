/*
 * Checks that both tiles fit, sets the foot, then the head one step along the player's view.
 */
#include "world/item/BedItem.h"

#include "math/Mth.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {
const int STEP_X[4] = {0, -1, 0, 1};
const int STEP_Z[4] = {1, 0, -1, 0};
} // namespace

bool BedItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                    int face, float, float, float) {
    if (face != 1 || Tile::bed == nullptr) return false;
    // Rounds yaw to the nearest quarter turn: 0 gives 0 (+Z), 90 gives 1 (-X), and -90 gives -1,
    // masked to 3 (+X).
    const int dir = Mth::floor(player->yaw * 4.0f / 360.0f + 0.5f) & 3;
    const int dx = STEP_X[dir], dz = STEP_Z[dir];
    if (!level->isEmptyTile(x, y + 1, z) || !level->isEmptyTile(x + dx, y + 1, z + dz) ||
        !level->isSolidBlockingTile(x, y, z) || !level->isSolidBlockingTile(x + dx, y, z + dz)) {
        return false;
    }
    const int bed = Tile::bed->id;
    level->setTileAndData(x, y + 1, z, bed, dir, 3);
    // The head is set only if the foot really stands; its data is dir + 8.
    if (level->getTile(x, y + 1, z) == bed) {
        level->setTileAndData(x + dx, y + 1, z + dz, bed, dir + 8, 3);
    }
    stack->count--;
    return true;
}

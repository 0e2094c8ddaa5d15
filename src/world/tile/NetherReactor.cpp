/*
 * Turns a use of the core into a start: use compares the 27 cells around it with PATTERN,
 * canSpawnStartNetherReactor then checks players and height, and only after that is the tile
 * entity told to light up. Each refusal after the game type check shows the player a message and
 * returns false. The look follows the data value, which setPhase writes.
 */
#include "world/tile/NetherReactor.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/tile/entity/NetherReactorTileEntity.h"

namespace {

// The structure around the core, layer by layer from below: 'g' gold
// block, 'c' cobblestone, 'r' the core, '.' air; index x * 3 + z.
const char PATTERN[3][10] = {"gcgcccgcg", "c.c.r.c.c", ".c.ccc.c."};

// The core sits at layer 1, x 1, z 1: index 1 * 3 + 1 = 4 of the middle string, the 'r'.
int patternTile(int layer, int x, int z) {
    Tile* tile = nullptr;
    switch (PATTERN[layer][x * 3 + z]) {
    case 'g': tile = Tile::goldBlock; break;
    case 'c': tile = Tile::stoneBrick; break;
    case 'r': tile = Tile::netherReactor; break;
    default: return 0;
    }
    // A null tile gives -1 rather than 0, so a block that isn't registered is not mistaken for
    // air.
    return tile != nullptr ? tile->id : -1;
}

// Measures from the feet, hence the subtraction of positionHeight. For a core at x 10 the player's
// x may run from 5 to 15, both ends included, while the feet may be at most one block above or
// below y.
bool isClose(const Player* p, int x, int y, int z) {
    const float foot = p->y - p->positionHeight;
    return p->x >= (float)(x - 5) && p->x <= (float)(x + 5) && foot >= (float)(y - 1) &&
           foot <= (float)(y + 1) && p->z >= (float)(z - 5) && p->z <= (float)(z + 5);
}

} // namespace

NetherReactor::NetherReactor(int tileId, const std::string& texture, const Material* mat)
    : EntityTile(tileId, texture, mat) {
    const TextureAtlasTextureItem& item = getTextureItem(texture);
    for (int i = 0; i < 3; i++) frames[i] = item.getUV(i);
}

const TextureUVCoordinateSet& NetherReactor::getTexture(int, int data) {
    if (data == 1) return frames[1];
    if (data == 2) return frames[2];
    return frames[0];
}

int NetherReactor::getTileEntityType() { return 3; }

bool NetherReactor::use(Level* level, int x, int y, int z, Player* player) {
    if (level->getLevelData()->getGameType() != 0) return false;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            for (int k = 0; k < 3; k++) {
                // The layer index i drives the y offset, and j and k drive x and z, so the order
                // must stay that of PATTERN.
                if (level->getTile(x + j - 1, y + i - 1, z + k - 1) != patternTile(i, j, k)) {
                    player->displayClientMessage("Not the correct pattern!");
                    return false;
                }
            }
        }
    }
    if (!canSpawnStartNetherReactor(level, x, y, z, player)) return false;
    player->displayClientMessage("Active!");
    TileEntity* te = level->getTileEntity(x, y, z);
    // The cast is valid only for type 3, the number getTileEntityType returns for this tile.
    if (TileEntity::isType(te, 3)) static_cast<NetherReactorTileEntity*>(te)->lightItUp(x, y, z);
    return true;
}

bool NetherReactor::canSpawnStartNetherReactor(Level* level, int x, int y, int z,
                                               Player* player) {
    if (!allPlayersCloseToReactor(level, x, y, z)) {
        player->displayClientMessage("All players need to be close to the reactor.");
        return false;
    }
    // Together with the test below, this accepts cores at heights 2 to 100.
    if (y > 100) {
        player->displayClientMessage("The nether reactor needs to be built lower down.");
        return false;
    }
    if (y <= 1) {
        player->displayClientMessage("The nether reactor needs to be built higher up.");
        return false;
    }
    return true;
}

void NetherReactor::setPhase(Level* level, int x, int y, int z, int phase) {
    if (level->getData(x, y, z) != phase) level->setData(x, y, z, phase, 2);
}

// One distant player is enough to refuse the start; with an empty player list the loop never runs
// and the result is true.
bool NetherReactor::allPlayersCloseToReactor(Level* level, int x, int y, int z) {
    for (const Player* p : level->players) {
        if (!isClose(p, x, y, z)) return false;
    }
    return true;
}

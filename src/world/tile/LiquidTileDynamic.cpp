/*
 * Moves liquid one step per scheduled tick. tick works out the cell's new depth from its
 * neighbours, then settles it through setStatic, dries it up, or stores the depth and schedules
 * another tick; spreadFrom then pushes liquid down or sideways. The still form must be registered
 * at id + 1, as setStatic swaps the id without looking anything up. adjacentSources,
 * spreadDistance and spreadResult are working state: tick resets the first before calling
 * getHighest, and getSpread refills the other two.
 */
#include "world/tile/LiquidTileDynamic.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {
// Side neighbours in the order -x, +x, -z, +z.
const int SIDES[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
} // namespace

LiquidTileDynamic::LiquidTileDynamic(int id, const Material* mat, const std::string& top,
                                     const std::string& side)
    : LiquidTile(id, mat, top, side) {}

void LiquidTileDynamic::setStatic(Level* level, int x, int y, int z) {
    const int data = level->getData(x, y, z);
    level->setTileAndDataNoUpdate(x, y, z, id + 1, data);
    level->setTilesDirty(x, y, z, x, y, z);
    level->sendTileUpdated(x, y, z);
}

// Returns the smallest depth number, which belongs to the fullest neighbour; a negative current
// means none has been found yet.
int LiquidTileDynamic::getHighest(Level* level, int x, int y, int z, int current) {
    int d = getDepth(level, x, y, z);
    if (d < 0) return current;
    // Counted before falling liquid is folded to 0, so a falling neighbour feeds the cell without
    // being a source.
    if (d == 0) adjacentSources++;
    if (d >= 8) d = 0;
    return current < 0 || d < current ? d : current;
}

void LiquidTileDynamic::tick(Level* level, int x, int y, int z, Random* random) {
    int depth = getDepth(level, x, y, z);
    const int drop = isLava() ? 2 : 1;
    if (isLava()) _trySpreadFire(level, x, y, z, random);
    int delay = getTickDelay();
    if (depth == 0) {
        setStatic(level, x, y, z);
    } else {
        adjacentSources = 0;
        int highest = -100;
        for (const auto& s : SIDES) highest = getHighest(level, x + s[0], y, z + s[1], highest);
        // Each step away from the feeding neighbour costs drop: water beside depths 2 and 5
        // becomes 3, lava beside 2 becomes 4. Lava beside 6 would reach 8, so it dries up.
        int newDepth = highest + drop;
        if (highest < 0 || newDepth >= 8) newDepth = -1;
        const int above = getDepth(level, x, y + 1, z);
        // Liquid above overrides the sides and makes this cell falling: depth 3 above gives 11,
        // and 11 above stays 11.
        if (above >= 0) newDepth = above >= 8 ? above : above + 8;
        // Placed after the check above so that two sources win over falling liquid: water between
        // them on a solid floor becomes a source itself.
        if (!isLava() && adjacentSources >= 2 && level->isSolidBlockingTile(x, y - 1, z)) {
            newDepth = 0;
        }
        // In three of four cases, lava that is getting shallower waits 120 ticks instead of 30.
        // Drying up has newDepth -1 and is not slowed.
        if (isLava() && depth < 8 && newDepth < 8 && newDepth > depth &&
            (random->genrand_int32() & 3u) != 0) {
            delay *= 4;
        }
        if (newDepth == depth) {
            setStatic(level, x, y, z);
        } else if (newDepth < 0) {
            level->setTile(x, y, z, 0, 3);
            const Material* below = level->getMaterial(x, y - 1, z);
            if (below == material || below == Material::lava) return;
            depth = -1;
        } else {
            depth = newDepth;
            // Stored before updateNeighborsAt, so neighbours that react read the new depth.
            level->setData(x, y, z, depth, 2);
            level->addToTickNextTick(x, y, z, id, delay);
            level->updateNeighborsAt(x, y, z, id);
        }
    }
    spreadFrom(level, x, y, z, depth, drop);
}

void LiquidTileDynamic::spreadFrom(Level* level, int x, int y, int z, int depth, int drop) {
    const Material* below = level->getMaterial(x, y - 1, z);
    if (below != material && below != Material::lava && !isWaterBlocking(level, x, y - 1, z)) {
        if (isLava() && below == Material::water) {
            if (Tile::rock != nullptr) level->setTile(x, y - 1, z, Tile::rock->id, 3);
            fizz(level, x, y - 1, z);
            return;
        }
        level->setTileAndData(x, y - 1, z, id, depth >= 8 ? depth : depth + 8, 3);
        return;
    }
    if (depth < 0) return;
    int n;
    if (depth == 0) {
        n = drop;
    } else {
        // A flowing cell goes sideways only when it rests on a blocking tile, so over its own
        // liquid it stops here; a source has no such condition.
        if (!isWaterBlocking(level, x, y - 1, z)) return;
        // Falling liquid that lands starts again at 1. Water at 7 and lava at 6 both reach 8 and
        // stop.
        n = depth >= 8 ? 1 : depth + drop;
        if (n > 7) return;
    }
    const bool* flags = getSpread(level, x, y, z);
    for (int i = 0; i < 4; i++) {
        if (flags[i]) trySpreadTo(level, x + SIDES[i][0], y, z + SIDES[i][1], n);
    }
}

// The named tiles block whatever their thickness or material says. For the rest, positive
// thickness lets liquid in, and otherwise the material decides. Empty, out-of-range and
// unregistered ids do not block.
bool LiquidTileDynamic::isWaterBlocking(Level* level, int x, int y, int z) {
    const int t = level->getTile(x, y, z);
    if (t <= 0 || t >= NUM_TILES || Tile::tiles[t] == nullptr) return false;
    if ((Tile::door_wood != nullptr && t == Tile::door_wood->id) ||
        (Tile::sign != nullptr && t == Tile::sign->id) ||
        (Tile::ladder != nullptr && t == Tile::ladder->id) ||
        (Tile::reeds != nullptr && t == Tile::reeds->id)) {
        return true;
    }
    Tile* tile = Tile::tiles[t];
    if (tile->getThickness() > 0.0f) return false;
    return tile->material->blocksMotion() || tile->material->isSolid();
}

// Lava is refused as a target for water too, so water never overwrites it by spreading.
bool LiquidTileDynamic::canSpreadTo(Level* level, int x, int y, int z) {
    const Material* m = level->getMaterial(x, y, z);
    return m != material && m != Material::lava && !isWaterBlocking(level, x, y, z);
}

bool LiquidTileDynamic::isSourceOfThis(Level* level, int x, int y, int z) {
    return level->getMaterial(x, y, z) == material && level->getData(x, y, z) == 0;
}

int LiquidTileDynamic::getSlopeDistance(Level* level, int x, int y, int z, int pass, int from) {
    int lowest = 1000;
    // Index of the opposite side in SIDES, so the search does not step straight back.
    static const int back[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; i++) {
        if (i == back[from]) continue;
        const int nx = x + SIDES[i][0], nz = z + SIDES[i][1];
        if (isWaterBlocking(level, nx, y, nz) || isSourceOfThis(level, nx, y, nz)) continue;
        // Deeper calls can only return pass + 1 or more, so the first drop found ends the search.
        // 1000 means no drop within reach.
        if (!isWaterBlocking(level, nx, y - 1, nz)) return pass;
        if (pass < 4) {
            const int d = getSlopeDistance(level, nx, y, nz, pass + 1, i);
            if (d < lowest) lowest = d;
        }
    }
    return lowest;
}

// Ties are all flagged: distances 1000, 0, 2, 0 select +x and +z. With no drop anywhere all four
// are 1000 and all are flagged, blocked sides included, so trySpreadTo has to filter them. The
// returned pointer is spreadResult itself, valid until the next call.
bool* LiquidTileDynamic::getSpread(Level* level, int x, int y, int z) {
    for (int i = 0; i < 4; i++) {
        spreadDistance[i] = 1000;
        const int nx = x + SIDES[i][0], nz = z + SIDES[i][1];
        if (isWaterBlocking(level, nx, y, nz) || isSourceOfThis(level, nx, y, nz)) continue;
        spreadDistance[i] =
            !isWaterBlocking(level, nx, y - 1, nz) ? 0 : getSlopeDistance(level, nx, y, nz, 1, i);
    }
    int lowest = spreadDistance[0];
    for (int i = 1; i < 4; i++) lowest = spreadDistance[i] < lowest ? spreadDistance[i] : lowest;
    for (int i = 0; i < 4; i++) spreadResult[i] = spreadDistance[i] == lowest;
    return spreadResult;
}

void LiquidTileDynamic::trySpreadTo(Level* level, int x, int y, int z, int depth) {
    if (!canSpreadTo(level, x, y, z)) return;
    const int t = level->getTile(x, y, z);
    if (t > 0) {
        if (isLava()) {
            fizz(level, x, y, z);
        } else if (t < NUM_TILES && Tile::tiles[t] != nullptr) {
            // Has to run before the overwrite below, while the old tile's data can still be read.
            Tile::tiles[t]->spawnResources(level, x, y, z, level->getData(x, y, z));
        }
    }
    level->setTileAndData(x, y, z, id, depth, 3);
}

void LiquidTileDynamic::onPlace(Level* level, int x, int y, int z) {
    updateLiquid(level, x, y, z);
    // updateLiquid may have hardened the lava, so a tick is booked only if this tile is still
    // there.
    if (level->getTile(x, y, z) == id) level->addToTickNextTick(x, y, z, id, getTickDelay());
}

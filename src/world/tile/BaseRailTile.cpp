/*
 * Chooses and stores the shape of rails so that neighbouring ones join up. The shape is kept in
 * the tile data: 0 and 1 are flat and straight, 2 to 5 climb, 6 to 9 are curves. onPlace() and
 * updateDir() build a short-lived Rail from the level and call place(), which picks a shape from
 * the neighbours with a free end, writes it, and has those partners adjust through connectTo().
 * Rail objects share nothing but the level, so data has to be written before another Rail can see
 * it.
 */
#include "world/tile/BaseRailTile.h"

#include <algorithm>

#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {

// The null tests let this be asked while one or both rail tiles are not set.
bool railId(int id) {
    return (Tile::rail != nullptr && id == Tile::rail->id) ||
           (Tile::goldenRail != nullptr && id == Tile::goldenRail->id);
}

} // namespace

// ---- Rail ----

BaseRailTile::Rail::Rail(Level* lvl, int px, int py, int pz)
    : level(lvl), x(px), y(py), z(pz), usesDataBit(false) {
    const int id = level->getTile(x, y, z);
    // The range test guards the table lookup, and an id that is no rail tile leaves usesDataBit
    // false.
    auto* tile = id > 0 && id < NUM_TILES ? dynamic_cast<BaseRailTile*>(Tile::tiles[id]) : nullptr;
    if (tile != nullptr) usesDataBit = tile->isUsesDataBit();
    updateConnections(level->getData(x, y, z));
}

// Lists the two cells a shape leads to. The upper end of a slope lies one higher: shape 2 at (5,
// 64, 5) gives (4, 64, 5) and (6, 65, 5).
void BaseRailTile::Rail::updateConnections(int data) {
    connections.clear();
    switch (data) {
    case 0: connections = {{x, y, z - 1}, {x, y, z + 1}}; break;
    case 1: connections = {{x - 1, y, z}, {x + 1, y, z}}; break;
    case 2: connections = {{x - 1, y, z}, {x + 1, y + 1, z}}; break;
    case 3: connections = {{x - 1, y + 1, z}, {x + 1, y, z}}; break;
    case 4: connections = {{x, y + 1, z - 1}, {x, y, z + 1}}; break;
    case 5: connections = {{x, y, z - 1}, {x, y + 1, z + 1}}; break;
    case 6: connections = {{x + 1, y, z}, {x, y, z + 1}}; break;
    case 7: connections = {{x - 1, y, z}, {x, y, z + 1}}; break;
    case 8: connections = {{x - 1, y, z}, {x, y, z - 1}}; break;
    case 9: connections = {{x + 1, y, z}, {x, y, z - 1}}; break;
    default: break;
    }
}

// Looks at the given height, then one above, then one below, and takes the first rail found. The
// result is a new object read from the level, not a shared one.
std::shared_ptr<BaseRailTile::Rail> BaseRailTile::Rail::getRail(const TilePos& p) {
    for (int dy : {0, 1, -1}) {
        if (railId(level->getTile(p.x, p.y + dy, p.z)))
            return std::make_shared<Rail>(level, p.x, p.y + dy, p.z);
    }
    return nullptr;
}

// Shape data names two cells even where no rail answers. This keeps those whose rail leads back
// here, corrected to that rail's real height, and drops the rest. After an erase the next entry
// moves into slot i, so i stays.
void BaseRailTile::Rail::removeSoftConnections() {
    for (size_t i = 0; i < connections.size();) {
        std::shared_ptr<Rail> rail = getRail(connections[i]);
        if (rail != nullptr && rail->connectsTo(this)) {
            connections[i] = rail->pos();
            i++;
        } else {
            connections.erase(connections.begin() + (long)i);
        }
    }
}

// Height is ignored, because a partner may lie one above or below the cell named.
bool BaseRailTile::Rail::hasConnection(int px, int, int pz) const {
    return std::any_of(connections.begin(), connections.end(),
                       [&](const TilePos& c) { return c.x == px && c.z == pz; });
}

bool BaseRailTile::Rail::connectsTo(const Rail* other) const {
    return hasConnection(other->x, other->y, other->z);
}

// A rail has room unless it holds two partners. Run removeSoftConnections() first, or the two
// cells that come from its shape make it look full.
bool BaseRailTile::Rail::canConnectTo(const Rail* other) const {
    return connectsTo(other) || connections.size() != 2;
}

bool BaseRailTile::Rail::hasRail(int px, int py, int pz) {
    return railId(level->getTile(px, py, pz)) || railId(level->getTile(px, py + 1, pz)) ||
           railId(level->getTile(px, py - 1, pz));
}

int BaseRailTile::Rail::countPotentialConnections() {
    return (int)hasRail(x, y, z - 1) + (int)hasRail(x, y, z + 1) + (int)hasRail(x - 1, y, z) +
           (int)hasRail(x + 1, y, z);
}

bool BaseRailTile::Rail::hasNeighborRail(int px, int py, int pz) {
    std::shared_ptr<Rail> rail = getRail(TilePos(px, py, pz));
    if (rail == nullptr) return false;
    rail->removeSoftConnections();
    return rail->canConnectTo(this);
}

int BaseRailTile::Rail::eastWestShape() {
    int shape = 1;
    // If both sides have a rail one higher, the later test wins and the shape is 3;
    // northSouthShape() ends with 5 in the same way.
    if (railId(level->getTile(x + 1, y + 1, z))) shape = 2;
    if (railId(level->getTile(x - 1, y + 1, z))) shape = 3;
    return shape;
}

int BaseRailTile::Rail::northSouthShape() {
    int shape = 0;
    if (railId(level->getTile(x, y + 1, z - 1))) shape = 4;
    if (railId(level->getTile(x, y + 1, z + 1))) shape = 5;
    return shape;
}

void BaseRailTile::Rail::connectTo(const Rail* other) {
    // A partner is recorded once: a second entry for the same position would
    // make a rail with one partner look full.
    auto same = std::find_if(connections.begin(), connections.end(), [&](const TilePos& c) {
        return c.x == other->x && c.z == other->z;
    });
    if (same != connections.end()) *same = other->pos();
    else connections.push_back(other->pos());

    const bool n = hasConnection(x, y, z - 1);
    const bool s = hasConnection(x, y, z + 1);
    const bool w = hasConnection(x - 1, y, z);
    const bool e = hasConnection(x + 1, y, z);
    const int count = (int)n + (int)s + (int)w + (int)e;

    int shape;
    // Two partners with one on each axis make a curve: south and east give 6, south and west 7,
    // north and west 8, north and east 9. A rail that uses the data bit does not curve and falls
    // through to a straight shape.
    if (!usesDataBit && count == 2 && (n || s) && (w || e)) {
        shape = s ? (e ? 6 : 7) : (w ? 8 : 9);
    } else if (w || e) {
        shape = eastWestShape();
    } else {
        shape = northSouthShape();
    }
    level->setData(x, y, z, shape, 3);
}

void BaseRailTile::Rail::place(bool hasSignal, bool force) {
    const bool n = hasNeighborRail(x, y, z - 1);
    const bool s = hasNeighborRail(x, y, z + 1);
    const bool w = hasNeighborRail(x - 1, y, z);
    const bool e = hasNeighborRail(x + 1, y, z);
    const bool ns = n || s;
    const bool we = w || e;

    int shape;
    if (!ns && !we) {
        shape = 0;
    } else if (!we) {
        shape = northSouthShape();
    } else if (!ns || usesDataBit) {
        shape = eastWestShape();
    } else {
        // Indexed by shape, so that the orders below can look up a curve directly.
        const bool candidate[10] = {false, false, false, false, false, false,
                                    s && e, s && w, n && w, n && e};
        // Where several curves fit, the signal decides between them. With rails to the south, east
        // and west, 6 and 7 are possible: the powered order tries 8 and 9, then takes 7, while the
        // unpowered one takes 6 at once.
        static const int withSignal[4] = {8, 9, 7, 6};
        static const int withoutSignal[4] = {6, 7, 9, 8};
        const int* order = hasSignal ? withSignal : withoutSignal;
        shape = order[0];
        for (int i = 0; i < 4; i++) {
            if (candidate[order[i]]) {
                shape = order[i];
                break;
            }
        }
    }

    updateConnections(shape);
    // Without force an unchanged shape ends here, so neither the level nor the partners are
    // touched.
    if (!force && level->getData(x, y, z) == shape) return;
    // Written before the partners are visited, since their removeSoftConnections() reads this rail
    // back from the level to see whether it leads to them.
    level->setData(x, y, z, shape, 3);

    const std::vector<TilePos> partners = connections;
    for (const TilePos& p : partners) {
        std::shared_ptr<Rail> rail = getRail(p);
        if (rail == nullptr) continue;
        rail->removeSoftConnections();
        // A partner already joined to two other rails is left as it is.
        if (rail->canConnectTo(this)) rail->connectTo(this);
    }
}

// ---- BaseRailTile ----

BaseRailTile::BaseRailTile(int tileId, bool dataBit)
    : Tile(tileId, std::string("rail_normal"), Material::decoration), usesDataBit(dataBit) {
    setShape(0, 0, 0, 1, 0.125f, 1);
}

bool BaseRailTile::isCubeShaped() { return false; }

int BaseRailTile::getRenderShape() { return 9; }

void BaseRailTile::updateShape(LevelSource* source, int x, int y, int z) {
    const int data = source->getData(x, y, z);
    // Slopes get a taller box than flat rails and curves.
    setShape(0, 0, 0, 1, data >= 2 && data <= 5 ? 0.625f : 0.125f, 1);
}

AABB* BaseRailTile::getAABB(Level*, int, int, int) { return nullptr; }

bool BaseRailTile::isSolidRender() { return false; }

bool BaseRailTile::mayPlace(Level* level, int x, int y, int z) {
    return level->isTopSolidBlocking(x, y - 1, z);
}

void BaseRailTile::neighborChanged(Level* level, int x, int y, int z, int, int, int,
                                   int changedId) {
    if (level->isClientSide) return;
    const int data = level->getData(x, y, z);
    const int shape = shapeOf(data);
    bool unsupported = !level->isTopSolidBlocking(x, y - 1, z);
    switch (shape) {
    // The upper end of a slope rests on the block beside it, so shape 2 also needs a solid top at
    // x + 1.
    case 2: unsupported |= !level->isTopSolidBlocking(x + 1, y, z); break;
    case 3: unsupported |= !level->isTopSolidBlocking(x - 1, y, z); break;
    case 4: unsupported |= !level->isTopSolidBlocking(x, y, z - 1); break;
    case 5: unsupported |= !level->isTopSolidBlocking(x, y, z + 1); break;
    default: break;
    }
    if (unsupported) {
        // Drops are made from the data read earlier, before the tile goes; the return then keeps
        // updateState() from acting on a removed rail.
        spawnResources(level, x, y, z, data, 1.0f);
        level->removeTile(x, y, z);
        return;
    }
    updateState(level, x, y, z, data, shape, changedId);
}

void BaseRailTile::onPlace(Level* level, int x, int y, int z) {
    if (level->isClientSide) return;
    // Forced, so the shape is written and the partners are told even when it equals the data
    // already there.
    Rail(level, x, y, z).place(level->hasNeighborSignal(x, y, z), true);
    if (usesDataBit) neighborChanged(level, x, y, z, x, y, z, id);
}

void BaseRailTile::onRemove(Level* level, int x, int y, int z) {
    const int shape = shapeOf(level->getData(x, y, z));
    // A slope leads to a cell one higher, so the neighbours at that height are told as well.
    if (shape >= 2 && shape <= 5) level->updateNeighborsAt(x, y + 1, z, id);
    if (usesDataBit) {
        level->updateNeighborsAt(x, y, z, id);
        level->updateNeighborsAt(x, y - 1, z, id);
    }
}

int BaseRailTile::getResourceCount(Random*) { return 1; }

HitResult BaseRailTile::clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) {
    // The box belongs to the tile object that serves every rail of this id, so it has to be set
    // for this cell before the hit test.
    updateShape(level, x, y, z);
    return Tile::clip(level, x, y, z, from, to);
}

int BaseRailTile::getRenderLayer() { return 1; }

float BaseRailTile::getThickness() { return 0.07f; }

// Does nothing here; neighborChanged() calls it last, once the rail is known to be supported.
void BaseRailTile::updateState(Level*, int, int, int, int, int, int) {}

void BaseRailTile::updateDir(Level* level, int x, int y, int z, bool force) {
    if (level->isClientSide) return;
    Rail(level, x, y, z).place(level->hasNeighborSignal(x, y, z), force);
}

bool BaseRailTile::isRail(int id) { return railId(id); }

bool BaseRailTile::isRail(Level* level, int x, int y, int z) {
    return railId(level->getTile(x, y, z));
}

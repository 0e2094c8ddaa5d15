/*
 * Builds and tears down the world object, reads and writes its tiles, and answers collision-box
 * and ray queries. Tile coordinates become a chunk plus a place inside it through chunkFor; a
 * missing chunk or a height outside the world reads as air. The notifying setters write to the
 * chunk first and tell neighbours and listeners only if the chunk reports a change. Neighbour
 * handlers are handed the level and can write again, so notifications may nest. getCubes and
 * getTileCubes share the boxes buffer, and getSeenPercent casts its rays with clip. Construction
 * sets up level data, dimension and chunk source in that order, as each step uses the one before.
 */
#include "world/level/Level.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "math/Mth.h"
#include "world/Facing.h"
#include "world/entity/Entity.h"
#include "world/entity/player/Player.h"
#include "world/level/LevelListener.h"
#include "world/level/LightLayer.h"
#include "world/level/MobSpawner.h"
#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/dimension/DimensionFactory.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {

// Has to run before a chunk is asked: x and z are masked to 0..15 on the way in, but y is passed
// on as it is.
bool outsideHeight(int y) { return y < 0 || y > Level::MAX_Y; }

// The world's columns: 256 x 256 tiles from the origin.
constexpr unsigned WORLD_WIDTH = 256;

// One test covers both axes because 256 is a power of two: the OR reaches 256 exactly when either
// value has a bit above the low eight. 255 | 3 is 255 and passes, 256 | 3 is 259 and fails, and a
// negative value sets the sign bit, which is huge as unsigned.
bool outsideColumns(int x, int z) { return static_cast<unsigned>(x | z) >= WORLD_WIDTH; }

// A chunk that takes writes: outside the world the chunk source answers
// with its empty chunk, and a write there is no change at all (no
// neighbours told, no listeners, nothing sent to peers).
bool writable(LevelChunk* c) { return c != nullptr && !c->isEmpty(); }

// The tile object of an id, or null for air and for ids without a tile;
// such ids behave as air wherever the level would call into a tile.
Tile* tileOf(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

// One axis of the ray walk's next cell: `floored` is floor of the moved
// point, `current` the cell being left, `target` the end cell.
int nextCell(int floored, int current, int target, bool crossed) {
    // Leaving cell 5 upwards puts the point at 6.0, whose floor is already the new cell. Leaving
    // it downwards puts the point at 5.0, whose floor is still 5, so one is taken off to reach
    // cell 4.
    if (crossed) return target < current ? floored - 1 : floored;
    // Going from (2.5, 2.5) to (0.5, 0.5) both axes reach 2.0 together and y is crossed first. x
    // keeps cell 2 here, and the next step crosses x at distance 0 into cell 1, so no cell of the
    // walk is jumped over.
    if (target < current) return floored > current ? current : floored;
    if (target > current) return floored < current ? current : floored;
    return current;
}

} // namespace

// The fixed seed of random and the world seed given to entityRandom below keep the two sequences
// apart: draws from one do not shift the other.
Level::Level(LevelStorage* storage, const std::string& name, const LevelSettings& settings,
             bool clientSide, int generatorVersion, Dimension* dim)
    : isClientSide(clientSide), mobSpawner(&MobSpawner::tick), random(1), levelStorage(storage) {
    // A null answer means there is no stored world, as does having no storage at all; both mark
    // the level as new and build its data from the settings.
    LevelData* stored = levelStorage != nullptr ? levelStorage->prepareLevel(this) : nullptr;
    isNew = stored == nullptr;
    if (stored != nullptr) {
        // The stored data is copied into the level's own member, then the name passed in replaces
        // the stored one and the time is wrapped into the clock's range.
        levelData = *stored;
        levelData.setLevelName(name);
        levelData.setTime(normaliseTime(levelData.getTime()));
    } else {
        levelData = LevelData(settings, name, generatorVersion);
    }

    if (dim != nullptr) {
        dimension.reset(dim);
    } else {
        // The default dimension is chosen from levelData, so that must be filled in by now.
        dimension = DimensionFactory::createDefaultDimension(&levelData);
    }
    entityRandom.setSeed(levelData.getSeed());
    dimension->init(this);

    // The base version on purpose: a subclass is not built yet.
    chunkSource.reset(Level::createChunkSource());
    // Stays null when the source is of another kind; hasChunk and hasChunksAt then go through the
    // general chunk source interface.
    cache = dynamic_cast<ChunkCache*>(chunkSource.get());
    nightMode = false;
    skyDarken = getSkyDarken(1.0f);
}

// Frees what the level owns; the storage and the listeners are left to their owners.
Level::~Level() {
    // This pointer aliases chunkSource and has to go first, or hasChunk would ask a freed object.
    // With both null, a tile read made while the entities below are being deleted answers 0.
    cache = nullptr;
    chunkSource.reset();
    dimension.reset();

    // An object may stand in more than one list; each is deleted once.
    std::set<Entity*> ownedEntities(entities.begin(), entities.end());
    ownedEntities.insert(players.begin(), players.end());
    ownedEntities.insert(entitiesToDelete.begin(), entitiesToDelete.end());
    for (const PRInfo& info : pendingPlayerRemovals) ownedEntities.insert(info.player);
    ownedEntities.erase(nullptr);
    for (Entity* e : ownedEntities) delete e;

    std::set<TileEntity*> ownedTileEntities(tileEntityList.begin(), tileEntityList.end());
    ownedTileEntities.insert(pendingTileEntities.begin(), pendingTileEntities.end());
    ownedTileEntities.erase(nullptr);
    for (TileEntity* te : ownedTileEntities) delete te;
}

// The caller takes ownership of the returned pointer, hence the release. Needs the dimension to be
// set: it supplies the generator, which is used bare without storage and is wrapped in a
// ChunkCache with it.
ChunkSource* Level::createChunkSource() {
    if (levelStorage == nullptr) {
        std::printf("no level data, calling dimension->createRandomLevelSource\n");
        return dimension->createRandomLevelSource().release();
    }
    ChunkStorage* storage = levelStorage->createChunkStorage(dimension.get());
    return new ChunkCache(this, storage, dimension->createRandomLevelSource());
}

void Level::updateSleepingPlayerList() {}

// ---- chunks ----

LevelChunk* Level::chunkFor(int x, int z) {
    // The shift rounds down, where a division would round towards zero. Tile 37 is chunk 2, place
    // 5; tile -1 is chunk -1, and its mask with 15 gives place 15.
    return chunkSource != nullptr ? chunkSource->getChunk(x >> 4, z >> 4) : nullptr;
}

LevelChunk* Level::getChunk(int cx, int cz) {
    return chunkSource != nullptr ? chunkSource->getChunk(cx, cz) : nullptr;
}

LevelChunk* Level::getChunkAt(int x, int z) { return chunkFor(x, z); }

bool Level::hasChunkAt(int x, int y, int z) {
    if (outsideHeight(y)) return false;
    return hasChunk(x >> 4, z >> 4);
}

bool Level::hasChunksAt(int x, int y, int z, int r) {
    return hasChunksAt(x - r, y - r, z - r, x + r, y + r, z + r);
}

bool Level::hasChunksAt(int x0, int y0, int z0, int x1, int y1, int z1) {
    // Only a box wholly above or below the world is refused. One from y -3 to 4 still passes and
    // is judged by its columns alone.
    if (y1 < 0 || y0 > MAX_Y) return false;
    if (cache != nullptr) return cache->holdsAll(x0 >> 4, z0 >> 4, x1 >> 4, z1 >> 4);
    for (int cx = x0 >> 4; cx <= x1 >> 4; cx++) {
        for (int cz = z0 >> 4; cz <= z1 >> 4; cz++) {
            if (!hasChunk(cx, cz)) return false;
        }
    }
    return true;
}

bool Level::inRange(int x, int y, int z) const {
    return (unsigned)(x | z) < 256u && y < 128;
}

BiomeSource* Level::getBiomeSource() { return dimension->biomeSource.get(); }

void Level::prepare() {
    // Repeats until the source's tick returns false. The idle ticks are dropped after that, so
    // ones scheduled during the loop are covered too.
    while (chunkSource != nullptr && chunkSource->tick()) {
    }
    dropIdleTicks();
}

// ---- tile reads ----

int Level::getTile(int x, int y, int z) {
    if (outsideHeight(y)) return 0;
    LevelChunk* c = chunkFor(x, z);
    return c != nullptr ? c->getTile(x & 15, y, z & 15) : 0;
}

bool Level::isEmptyTile(int x, int y, int z) { return getTile(x, y, z) == 0; }

int Level::getData(int x, int y, int z) {
    if (outsideHeight(y)) return 0;
    LevelChunk* c = chunkFor(x, z);
    return c != nullptr ? c->getData(x & 15, y, z & 15) : 0;
}

const Material* Level::getMaterial(int x, int y, int z) {
    // Air, ids without a tile and places outside the height all come out as Material::air, as
    // getTile turns the last into id 0.
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr ? tile->material : Material::air;
}

bool Level::isSolidRenderTile(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->isSolidRender();
}

bool Level::isSolidBlockingTile(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->material->isSolidBlocking() && tile->isCubeShaped();
}

Biome* Level::getBiome(int x, int z) {
    BiomeSource* source = getBiomeSource();
    return source != nullptr ? source->getBiome(x, z) : nullptr;
}

// ---- tile writes ----

void Level::tellTileChanged(int x, int y, int z) {
    // Index loop over the count taken before the loop, so a listener that
    // adds or removes listeners cannot invalidate the walk.
    const size_t n = listeners.size();
    // The second bound keeps the index valid when a listener leaves during the walk; one that
    // joins first hears of the next change.
    for (size_t i = 0; i < n && i < listeners.size(); i++) listeners[i]->tileChanged(x, y, z);
}

// Data is reset to 0, so the old tile's data does not carry over to the new id.
bool Level::setTile(int x, int y, int z, int id, int flags) {
    return setTileAndData(x, y, z, id, 0, flags);
}

// Flag 1 tells the neighbours, flag 2 the listeners, and flag 4 silences the listeners on a
// client. With 3 a host tells both and a client its listeners only; with 7 a client tells nobody,
// while a host ignores the 4. Returns false when nothing was changed.
bool Level::setTileAndData(int x, int y, int z, int id, int data, int flags) {
    if (outsideHeight(y)) return false;
    LevelChunk* c = chunkFor(x, z);
    if (!writable(c)) return false;
    // Must be read before the write below replaces it. Without flag 1 nobody is told the id, so
    // the lookup is spared.
    const int oldId = (flags & 1) != 0 ? c->getTile(x & 15, y, z & 15) : 0;
    if (!c->setTileAndData(x & 15, y, z & 15, id, data)) return false;
    if (!isClientSide) {
        // Neighbours hear of the change before the listeners, with the id
        // that stood there before.
        if ((flags & 1) != 0) updateNeighborsAt(x, y, z, oldId);
        if ((flags & 2) != 0) tellTileChanged(x, y, z);
    } else if ((flags & 2) != 0 && (flags & 4) == 0) {
        tellTileChanged(x, y, z);
    }
    return true;
}

// Same effect as setTileAndData with id 0, data 0 and flags 3: neighbours on a host, then
// listeners on either side.
bool Level::removeTile(int x, int y, int z) {
    if (outsideHeight(y)) return false;
    LevelChunk* c = chunkFor(x, z);
    if (!writable(c)) return false;
    const int oldId = c->getTile(x & 15, y, z & 15);
    if (!c->setTileAndData(x & 15, y, z & 15, 0, 0)) return false;
    if (!isClientSide) updateNeighborsAt(x, y, z, oldId);
    tellTileChanged(x, y, z);
    return true;
}

bool Level::setData(int x, int y, int z, int data, int flags) {
    if (outsideHeight(y)) return false;
    LevelChunk* c = chunkFor(x, z);
    if (!writable(c) || !c->setData(x & 15, y, z & 15, data)) return false;
    // Taken before the listeners run, so a listener that changes this tile cannot alter the id the
    // neighbours are given.
    const int id = c->getTile(x & 15, y, z & 15);
    // Listeners first, then neighbours: the reverse of setTile.
    if ((flags & 2) != 0) {
        if (isClientSide && (flags & 4) != 0) return true;
        tellTileChanged(x, y, z);
    }
    if (!isClientSide && (flags & 1) != 0) updateNeighborsAt(x, y, z, id);
    return true;
}

// Same effect as setData with flags 3.
bool Level::setDataAndUpdate(int x, int y, int z, int data) {
    if (outsideHeight(y)) return false;
    LevelChunk* c = chunkFor(x, z);
    if (!writable(c) || !c->setData(x & 15, y, z & 15, data)) return false;
    const int id = c->getTile(x & 15, y, z & 15);
    tellTileChanged(x, y, z);
    if (!isClientSide) updateNeighborsAt(x, y, z, id);
    return true;
}

bool Level::setTileNoUpdate(int x, int y, int z, int id) {
    return setTileAndDataNoUpdate(x, y, z, id, 0);
}

// Tells neither neighbours nor listeners; a caller that needs them told does it afterwards, as
// swap does for the neighbours.
bool Level::setTileAndDataNoUpdate(int x, int y, int z, int id, int data) {
    if (outsideHeight(y)) return false;
    LevelChunk* c = chunkFor(x, z);
    return writable(c) && c->setTileAndData(x & 15, y, z & 15, id, data);
}

bool Level::setDataNoUpdate(int x, int y, int z, int data) {
    if (outsideHeight(y)) return false;
    LevelChunk* c = chunkFor(x, z);
    return writable(c) && c->setData(x & 15, y, z & 15, data);
}

void Level::swap(int x0, int y0, int z0, int x1, int y1, int z1) {
    // Both places are read in full before either is written, since the first write destroys what
    // the second needs.
    const int t0 = getTile(x0, y0, z0);
    const int d0 = getData(x0, y0, z0);
    const int t1 = getTile(x1, y1, z1);
    const int d1 = getData(x1, y1, z1);
    setTileAndDataNoUpdate(x0, y0, z0, t1, d1);
    setTileAndDataNoUpdate(x1, y1, z1, t0, d0);
    // Neighbours are told only once both tiles are in place, so no handler sees a half-done swap.
    // They get the id standing there now, where setTile passes the one that was replaced.
    updateNeighborsAt(x0, y0, z0, getTile(x0, y0, z0));
    updateNeighborsAt(x1, y1, z1, getTile(x1, y1, z1));
}

bool Level::extinguishFire(int x, int y, int z, int face) {
    // Moves to the cell on the other side of the given face: the top face of (10, 64, 10) leads to
    // (10, 65, 10), and that cell is tested for fire.
    Facing::step(face, x, y, z);
    const int fireId = getTile(x, y, z);
    if (Tile::fire == nullptr || fireId != Tile::fire->id) return false;

    // Two named draws fix their order, which C++ leaves open inside one expression. They are made
    // once, outside the loop, so all listeners get the same pitch and the sequence advances by two
    // however many there are. Draws between 0 and 1 give a pitch between 1.8 and 3.4.
    const float a = random.nextFloat();
    const float b = random.nextFloat();
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->playSound("random.fizz", x + 0.5f, y + 0.5f, z + 0.5f, 0.5f,
                                2.6f + (a - b) * 0.8f);
    }
    if (!outsideHeight(y)) {
        LevelChunk* c = chunkFor(x, z);
        if (writable(c) && c->setTileAndData(x & 15, y, z & 15, 0, 0)) {
            if (!isClientSide) updateNeighborsAt(x, y, z, fireId);
            tellTileChanged(x, y, z);
        }
    }
    // True means fire was found there, even if the chunk took no write.
    return true;
}

// ---- notification ----

void Level::updateNeighborsAt(int x, int y, int z, int id) {
    // Outside the world there is nobody to tell (and x + 1 could overflow).
    if (isClientSide || outsideColumns(x, z)) return;
    // Each neighbour's tile is looked up when its turn comes, so a later one sees what earlier
    // handlers changed. Steps to y -1 or 128 need no test here: they read as air and nobody is
    // called.
    neighborChanged(x - 1, y, z, x, y, z, id);
    neighborChanged(x + 1, y, z, x, y, z, id);
    neighborChanged(x, y - 1, z, x, y, z, id);
    neighborChanged(x, y + 1, z, x, y, z, id);
    neighborChanged(x, y, z - 1, x, y, z, id);
    neighborChanged(x, y, z + 1, x, y, z, id);
}

// x, y, z is the tile that hears of the change; sx, sy, sz is where it happened and id is what the
// caller reports for that place. Clients run no such reactions.
void Level::neighborChanged(int x, int y, int z, int sx, int sy, int sz, int id) {
    if (isClientSide) return;
    Tile* tile = tileOf(getTile(x, y, z));
    if (tile != nullptr) tile->neighborChanged(this, x, y, z, sx, sy, sz, id);
}

void Level::sendTileUpdated(int x, int y, int z) { tellTileChanged(x, y, z); }

// One tile is a box with the same cell at both corners, so listeners have to count both corners as
// inside.
void Level::setTileDirty(int x, int y, int z) { setTilesDirty(x, y, z, x, y, z); }

void Level::setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) {
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->setTilesDirty(x0, y0, z0, x1, y1, z1);
    }
}

// The pointer is kept but never freed here, so a listener must be removed before it dies. One
// added twice hears each event twice, and removeListener takes out one entry per call.
void Level::addListener(LevelListener* l) { listeners.push_back(l); }

void Level::removeListener(LevelListener* l) {
    auto it = std::find(listeners.begin(), listeners.end(), l);
    if (it != listeners.end()) listeners.erase(it);
}

// ---- collision and rays ----

void Level::addTileBoxes(int x0, int y0, int z0, int x1, int y1, int z1, const AABB& box,
                         float* thickness) {
    // Upper bounds are exclusive, and boxes are appended, so callers clear the buffer first.
    if (chunkSource == nullptr) return;
    int thicknessY = INT_MAX;
    for (int x = x0; x < x1; x++) {
        for (int z = z0; z < z1; z++) {
            // Absent columns add no boxes, and the tile reads below are made only where the source
            // has a chunk.
            if (!chunkSource->hasChunk(x >> 4, z >> 4)) continue;
            for (int y = y0; y < y1; y++) {
                Tile* tile = tileOf(getTile(x, y, z));
                if (tile == nullptr) continue;
                tile->addAABBs(this, x, y, z, &box, boxes);
                if (thickness != nullptr) {
                    const float t = tile->getThickness();
                    // The lowest tile with a non-zero thickness decides: one at y 63 replaces one
                    // at y 64 even when scanned later. At equal height the first one scanned
                    // stays.
                    if (t != 0.0f && y < thicknessY) {
                        thicknessY = y;
                        *thickness = t;
                    }
                }
            }
        }
    }
}

// The entity is not looked at. A maxX of 10.3 gives an exclusive bound of 11, so cell 10 is the
// last; a maxX of exactly 11.0 takes in cell 11 as well, which the box only touches.
std::vector<AABB>& Level::getCubes(const Entity*, const AABB& box, float* thickness) {
    boxes.clear();
    // A result of 0 therefore means that no tile gave a thickness.
    if (thickness != nullptr) *thickness = 0.0f;
    // One layer below the box, so fences and walls reach up into it.
    addTileBoxes(Mth::floor(box.minX), Mth::floor(box.minY) - 1, Mth::floor(box.minZ),
                 Mth::floor(box.maxX + 1.0f), Mth::floor(box.maxY + 1.0f),
                 Mth::floor(box.maxZ + 1.0f), box, thickness);
    return boxes;
}

// Returns a copy the caller may keep, but fills the same buffer as getCubes and so overwrites a
// result of that call still in use.
std::vector<AABB> Level::getTileCubes(const AABB& box) {
    boxes.clear();
    addTileBoxes(Mth::floor(box.minX), Mth::floor(box.minY) - 1, Mth::floor(box.minZ),
                 Mth::floor(box.maxX + 1.0f), Mth::floor(box.maxY + 1.0f),
                 Mth::floor(box.maxZ + 1.0f), box, nullptr);
    return boxes;
}

// Counts cells with a non-zero id, whatever their shape, over the same range as getCubes,
// including the layer below the box.
int Level::getTileCubesCount(const AABB& box) {
    if (chunkSource == nullptr) return 0;
    const int x0 = Mth::floor(box.minX), x1 = Mth::floor(box.maxX + 1.0f);
    const int y0 = Mth::floor(box.minY) - 1, y1 = Mth::floor(box.maxY + 1.0f);
    const int z0 = Mth::floor(box.minZ), z1 = Mth::floor(box.maxZ + 1.0f);
    int count = 0;
    for (int x = x0; x < x1; x++) {
        for (int z = z0; z < z1; z++) {
            if (!chunkSource->hasChunk(x >> 4, z >> 4)) continue;
            // The range is cut to 0..127, so a tall box spends no reads outside the world.
            for (int y = std::max(y0, 0); y < std::min(y1, MAX_Y + 1); y++) {
                if (getTile(x, y, z) != 0) count++;
            }
        }
    }
    return count;
}

// Walks from cell to cell, each step moving p to the nearest cell boundary ahead and testing the
// cell entered. Starting and ending in one cell gives no hit, as the start is not tested.
HitResult Level::clip(const Vec3& from, const Vec3& to, bool liquid, bool solidOnly) {
    const int xe = Mth::floor(to.x);
    const int ye = Mth::floor(to.y);
    const int ze = Mth::floor(to.z);
    int xc = Mth::floor(from.x);
    int yc = Mth::floor(from.y);
    int zc = Mth::floor(from.z);
    Vec3 p = from;
    const float NONE = 999.0f;

    // The start cell is never tested; a ray longer than 201 cells ends
    // without a hit.
    for (int step = 0; step < 201; step++) {
        if (xc == xe && yc == ye && zc == ze) break;

        // The plane to cross next on each axis, or NONE once the target's row is reached. Real
        // fractions lie between 0 and 1, so NONE loses against them.
        const float xb = xe > xc ? (float)(xc + 1) : (xe < xc ? (float)xc : NONE);
        const float yb = ye > yc ? (float)(yc + 1) : (ye < yc ? (float)yc : NONE);
        const float zb = ze > zc ? (float)(zc + 1) : (ze < zc ? (float)zc : NONE);
        const float dx = to.x - p.x;
        const float dy = to.y - p.y;
        const float dz = to.z - p.z;
        // The share of the remaining way from p, not of the whole ray: from 0.5 to 2.5 with the
        // plane at 1 it is 0.5 / 2 = 0.25.
        const float xf = xb != NONE ? (xb - p.x) / dx : NONE;
        const float yf = yb != NONE ? (yb - p.y) / dy : NONE;
        const float zf = zb != NONE ? (zb - p.z) / dz : NONE;

        int axis;
        // The smallest fraction is the first boundary met. The crossed coordinate is then set to
        // the plane itself, as a computed one could round to just short of it.
        if (xf < yf && xf < zf) {
            axis = 0;
            p = Vec3(xb, p.y + dy * xf, p.z + dz * xf);
        } else if (yf < zf) {
            axis = 1;
            p = Vec3(p.x + dx * yf, yb, p.z + dz * yf);
        } else {
            axis = 2;
            p = Vec3(p.x + dx * zf, p.y + dy * zf, zb);
        }

        // Moving down an axis, p lies on the low face of the cell just left.
        // On the axes not crossed, p can lie exactly on a boundary after a
        // tie; the ray has not left its cell there, so the cell never moves
        // against the ray or off the target's row (else it could bounce
        // between two cells and never arrive).
        xc = nextCell(Mth::floor(p.x), xc, xe, axis == 0);
        yc = nextCell(Mth::floor(p.y), yc, ye, axis == 1);
        zc = nextCell(Mth::floor(p.z), zc, ze, axis == 2);

        Tile* tile = tileOf(getTile(xc, yc, zc));
        if (tile == nullptr) continue;
        // Tiles without a collision box let the ray through when only solid ones count.
        if (solidOnly && tile->getAABB(this, xc, yc, zc) == nullptr) continue;
        const int data = getData(xc, yc, zc);
        // Tiles can be hit only inside the world's columns; heights outside it have already read
        // as air.
        if (tile->mayPick(data, liquid) && (unsigned)xc < 256u && (unsigned)zc < 256u) {
            HitResult r = tile->clip(this, xc, yc, zc, p, to);
            // Type 2 is a miss: a ray can enter a cell and still pass beside a tile that does not
            // fill it, so the walk goes on.
            if (r.type != 2) return r;
        }
    }
    return HitResult();
}

float Level::getSeenPercent(const Vec3& centre, const AABB& box) {
    // Steps are fractions of the box's side. A width of 0.6 gives 1 / 2.2, about 0.45, so 3
    // samples; a height of 1.8 gives 1 / 4.6, about 0.22, so 5. With equal widths that makes 45
    // rays.
    const float sx = 1.0f / ((box.maxX - box.minX) * 2.0f + 1.0f);
    const float sy = 1.0f / ((box.maxY - box.minY) * 2.0f + 1.0f);
    const float sz = 1.0f / ((box.maxZ - box.minZ) * 2.0f + 1.0f);
    // An inverted or degenerate box would never end the sampling loops.
    if (!(sx > 0.0f && sy > 0.0f && sz > 0.0f)) return 0.0f;

    int hits = 0;
    int count = 0;
    for (float fx = 0.0f; fx <= 1.0f; fx += sx) {
        for (float fy = 0.0f; fy <= 1.0f; fy += sy) {
            for (float fz = 0.0f; fz <= 1.0f; fz += sz) {
                const Vec3 sample(box.minX + (box.maxX - box.minX) * fx,
                                  box.minY + (box.maxY - box.minY) * fy,
                                  box.minZ + (box.maxZ - box.minZ) * fz);
                count++;
                // hits counts the rays that met no tile. They start at the sample, so the tile
                // cell holding the sample does not block its own ray.
                if (clip(sample, centre, false, false).type == 2) hits++;
            }
        }
    }
    // Each loop runs at least once, at fraction 0, so count is not zero here.
    return (float)hits / (float)count;
}

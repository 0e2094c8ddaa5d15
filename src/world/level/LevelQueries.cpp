// What tiles, entities and the spawner ask the level about boxes and
// columns, the spawn point, and the events passed on to the listeners.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/entity/MobCategory.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// Air (id 0), ids out of range and ids without a registered tile all give null, so callers need
// just one test before they use the tile.
Tile* tileOf(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

bool isTile(int id, const Tile* tile) { return tile != nullptr && id == tile->id; }

// The tile cells a box covers: floor of the low corner up to below
// floor(high + 1).
struct Cells {
    // The upper bounds are exclusive. A box from 1.2 to 2.0 gives x0 = 1 and x1 = floor(3.0) = 3,
    // so cells 1 and 2 are visited: a box that just touches a cell's low face counts that cell
    // too.
    explicit Cells(const AABB& b)
        : x0(Mth::floor(b.minX)), y0(Mth::floor(b.minY)), z0(Mth::floor(b.minZ)),
          x1(Mth::floor(b.maxX + 1.0f)), y1(Mth::floor(b.maxY + 1.0f)),
          z1(Mth::floor(b.maxZ + 1.0f)) {}
    int x0, y0, z0, x1, y1, z1;
};

// Bounds of the spawn searches: a world without a valid column gives up
// after this many steps instead of walking forever.
constexpr int MAX_SPAWN_STEPS = 10000;
// Half the side of the searched square: columns 96 to 159 on both axes.
constexpr int FALLBACK_RADIUS = 32;
// The last tile column of the world on either axis.
constexpr int WORLD_EDGE = ChunkCache::WORLD_CHUNKS * 16 - 1;

// One step of a spawn search: up to reach - 1 tiles each way on both axes
// (reach is a power of two), folded back by reach near the world's edges.
void wanderSpawn(Random& random, int reach, int& x, int& z) {
    // The mask works only for a power of two: reach 32 gives 31, and the & yields 0 to 31 even
    // when the random int is negative.
    const int mask = reach - 1;
    const int r1 = (int)random.genrand_int32(), r2 = (int)random.genrand_int32();
    const int r3 = (int)random.genrand_int32(), r4 = (int)random.genrand_int32();
    // The difference of two draws makes short steps likelier than long ones and can leave the tile
    // where it was.
    x += (r1 & mask) - (r2 & mask);
    z += (r3 & mask) - (r4 & mask);
    // One fold is enough for a start within 0 to 255. With reach 32, 251 + 31 = 282 comes back to
    // 250, and 4 - 31 = -27 becomes 5.
    if (x < 4) x += reach;
    if (x > 251) x -= reach;
    if (z < 4) z += reach;
    if (z > 251) z -= reach;
}

} // namespace

// ---- boxes ----

bool Level::containsAnyLiquid(const AABB& box) {
    Cells c(box);
    if (box.minX < 0) c.x0--;
    if (box.minY < 0) c.y0--;
    if (box.minZ < 0) c.z0--;
    for (int x = c.x0; x < c.x1; x++) {
        for (int y = c.y0; y < c.y1; y++) {
            for (int z = c.z0; z < c.z1; z++) {
                Tile* tile = tileOf(getTile(x, y, z));
                if (tile != nullptr && tile->material->isLiquid()) return true;
            }
        }
    }
    return false;
}

bool Level::containsLiquid(const AABB& box, const Material* material) {
    const Cells c(box);
    for (int x = c.x0; x < c.x1; x++) {
        for (int y = c.y0; y < c.y1; y++) {
            for (int z = c.z0; z < c.z1; z++) {
                Tile* tile = tileOf(getTile(x, y, z));
                if (tile == nullptr || tile->material != material) continue;
                const int d = getData(x, y, z);
                // Data of 8 and above counts as a full cell; below that, each step lowers the
                // surface by an eighth. At y = 63, data 6 puts it at 64 - 0.75 = 63.25, so a box
                // whose bottom is at 63.5 is not touched by that cell.
                const float surface = d >= 8 ? (float)(y + 1) : (float)(y + 1) - d / 8.0f;
                if (surface >= box.minY) return true;
            }
        }
    }
    return false;
}

bool Level::containsMaterial(const AABB& box, const Material* material) {
    const Cells c(box);
    for (int x = c.x0; x < c.x1; x++) {
        for (int y = c.y0; y < c.y1; y++) {
            for (int z = c.z0; z < c.z1; z++) {
                Tile* tile = tileOf(getTile(x, y, z));
                if (tile != nullptr && tile->material == material) return true;
            }
        }
    }
    return false;
}

bool Level::containsFireTile(const AABB& box) {
    const Cells c(box);
    // With part of the area not loaded the answer is false, even if a loaded part of it holds
    // fire.
    if (!hasChunksAt(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1)) return false;
    for (int x = c.x0; x < c.x1; x++) {
        for (int y = c.y0; y < c.y1; y++) {
            for (int z = c.z0; z < c.z1; z++) {
                const int id = getTile(x, y, z);
                if (id != 0 && (isTile(id, Tile::fire) || isTile(id, Tile::lava) ||
                                isTile(id, Tile::calmLava))) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Each matching tile is given the same flow vector, and the entity is pushed once at the end. The
// result tells whether the material was met, so still liquid returns true without any push.
bool Level::checkAndHandleWater(const AABB& box, const Material* material, Entity* e) {
    const Cells c(box);
    if (!hasChunksAt(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1)) return false;
    Vec3 flow(0, 0, 0);
    bool found = false;
    for (int x = c.x0; x < c.x1; x++) {
        for (int y = c.y0; y < c.y1; y++) {
            for (int z = c.z0; z < c.z1; z++) {
                Tile* tile = tileOf(getTile(x, y, z));
                if (tile == nullptr || tile->material != material) continue;
                found = true;
                tile->handleEntityInside(this, x, y, z, e, flow);
            }
        }
    }
    const float length = std::sqrt(flow.x * flow.x + flow.y * flow.y + flow.z * flow.z);
    // Scaling to a fixed length keeps the push at 0.004 per call however many cells the box
    // covers: flow (3, 0, 4) has length 5 and adds 0.0024 to motionX and 0.0032 to motionZ. The
    // test also keeps a zero flow from dividing by zero.
    if (length > 0.0f) {
        const float push = 0.004f / length;
        e->motionX += flow.x * push;
        e->motionY += flow.y * push;
        e->motionZ += flow.z * push;
    }
    return found;
}

// ---- columns and faces ----

int Level::getTopTileY(int x, int z) {
    // The walk starts at 63 and stops below the first empty tile, so the result is never under 63
    // and anything above a gap is ignored. If 64 is empty the result is 63, even when 63 is empty
    // itself.
    int y = 63;
    while (y + 1 <= MAX_Y && !isEmptyTile(x, y + 1, z)) y++;
    return y;
}

int Level::getTopTile(int x, int z) { return getTile(x, getTopTileY(x, z), z); }

// Returns the height one above the highest blocking tile that is not leaves, or -1 if there is
// none. Tiles that block right from the top of the world count as a roof and are passed first.
// Height 0 is not tested in the last loop.
int Level::getTopSolidBlock(int x, int z) {
    // One column: its chunk is looked up once, not for every tile walked.
    LevelChunk* c = chunkFor(x, z);
    const int lx = x & 15, lz = z & 15;
    // A column is mostly long runs of one tile (air above the ground), so
    // the material of the last tile walked is kept rather than asked again.
    int lastId = -1;
    const Material* material = Material::air;
    bool blocks = false;
    // A plain chunk's column is read straight from its array.
    const uint8_t* column =
        c != nullptr && c->isPlain() ? c->blocks + LevelChunk::cellIndex(lx, 0, lz) : nullptr;
    // Also leaves the tile's material in `material`, which the last loop reads, so this must run
    // before that comparison. A missing chunk reads as air.
    const auto blocksAt = [&](int y) {
        const int id = column != nullptr ? column[y] : c != nullptr ? c->getTile(lx, y, lz) : 0;
        if (id != lastId) {
            lastId = id;
            material = id > 0 && id < Tile::NUM_TILES && Tile::tiles[id] != nullptr
                           ? Tile::tiles[id]->material
                           : Material::air;
            blocks = material->blocksMotion();
        }
        return blocks;
    };
    int y = MAX_Y;
    // Passes through a roof that touches the top of the world; a column that blocks all the way
    // down gives -1.
    while (blocksAt(y)) {
        if (--y < 0) return -1;
    }
    // Air never blocks: the open air over a plain column is stepped past
    // eight cells at a time, down to its highest tile.
    while (column != nullptr && y >= 8) {
        uint64_t cells;
        // Reads heights y - 7 to y. The copy is needed because that address may not be aligned for
        // a 64-bit read. The y >= 8 condition keeps it inside the column: at y = 8 it reads 1 to 8
        // and leaves y at 0, which ends both loops.
        std::memcpy(&cells, column + y - 7, sizeof cells);
        if (cells != 0) break;
        y -= 8;
    }
    for (; y > 0; y--) {
        if (blocksAt(y) && material != Material::leaves) return y + 1;
    }
    return -1;
}

bool Level::isTopSolidBlocking(int x, int y, int z) {
    // Above the world the data is taken as 0 without asking for it.
    return isTopSolidBlocking(tileOf(getTile(x, y, z)), y > MAX_Y ? 0 : getData(x, y, z));
}

bool Level::isTopSolidBlocking(Tile* tile, int data) {
    if (tile == nullptr) return false;
    // A full solid cube holds on every side, whatever its data; the shapes below depend on how the
    // tile lies.
    if (tile->material->isSolidBlocking() && tile->isCubeShaped()) return true;
    switch (tile->getTileType()) {
    case 1: return (data & 4) != 0;  // upside-down stairs
    case 2: return (data & 8) != 0;  // slab in the upper half
    case 4: return (data & 7) == 7;  // a full layer of snow
    default: return false;
    }
}

bool Level::getTileObstructsChests(int x, int y, int z) {
    const int id = getTile(x, y, z);
    Tile* tile = tileOf(id);
    if (tile == nullptr) return false;
    if (isTile(id, Tile::stoneSlabHalf) || isTile(id, Tile::woodSlabHalf)) {
        // A slab in the lower half leaves no room for a lid above it.
        return (getData(x, y, z) & 8) == 0;
    }
    return tile->isCubeShaped();
}

// ---- signals ----

bool Level::getDirectSignal(int x, int y, int z, int face) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->getDirectSignal(this, x, y, z, face);
}

// Asks the six neighbours and stops at the first that gives a signal. The face number goes with
// the side the neighbour is on: 0 below, 1 above, 2 and 3 for lower and higher z, 4 and 5 for
// lower and higher x.
bool Level::hasDirectSignal(int x, int y, int z) {
    return getDirectSignal(x, y - 1, z, 0) || getDirectSignal(x, y + 1, z, 1) ||
           getDirectSignal(x, y, z - 1, 2) || getDirectSignal(x, y, z + 1, 3) ||
           getDirectSignal(x - 1, y, z, 4) || getDirectSignal(x + 1, y, z, 5);
}

bool Level::getSignal(int x, int y, int z, int face) {
    // A solid tile passes on what its neighbours feed directly into it, and the face does not
    // matter then. Direct signals are asked of the tiles themselves and not through getSignal, so
    // this step does not run on from one solid tile to the next.
    if (isSolidBlockingTile(x, y, z)) return hasDirectSignal(x, y, z);
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->getSignal(this, x, y, z, face);
}

bool Level::hasNeighborSignal(int x, int y, int z) {
    return getSignal(x, y - 1, z, 0) || getSignal(x, y + 1, z, 1) || getSignal(x, y, z - 1, 2) ||
           getSignal(x, y, z + 1, 3) || getSignal(x - 1, y, z, 4) || getSignal(x + 1, y, z, 5);
}

// ---- placement ----

bool Level::mayPlace(int tileId, int x, int y, int z, bool ignoreEntities, unsigned char face) {
    Tile* tile = tileOf(tileId);
    if (tile == nullptr) return false;
    AABB* box = tile->getAABB(this, x, y, z);
    // A tile without a box cannot collide with anyone, so entities are checked only when there is
    // one.
    if (!ignoreEntities && box != nullptr && !isUnobstructed(*box)) return false;
    Tile* there = tileOf(getTile(x, y, z));
    // Air gives a null tile here and so counts as free. The tile's own rule is asked last, once
    // the place is known to be available.
    if (there != nullptr && !there->replaceable) return false;
    return tile->mayPlace(this, x, y, z, face);
}

// ---- spawn ----

Pos Level::findFallbackSpawn() {
    // The highest solid column near the middle of the world.
    Pos best(128, 64, 128);
    int bestY = -1;
    for (int x = 128 - FALLBACK_RADIUS; x < 128 + FALLBACK_RADIUS; x++) {
        for (int z = 128 - FALLBACK_RADIUS; z < 128 + FALLBACK_RADIUS; z++) {
            const int y = getTopSolidBlock(x, z);
            // The strict comparison keeps the first of equally high columns. If every column gives
            // -1, the preset (128, 64, 128) stands.
            if (y > bestY) {
                bestY = y;
                best = Pos(x, y, z);
            }
        }
    }
    return best;
}

void Level::setInitialSpawn() {
    int x = 128, z = 128;
    int steps = 0;
    // If the middle of the world is valid it is taken at once and no random numbers are drawn;
    // otherwise each step advances the level's shared generator.
    while (!dimension->isValidSpawn(x, z)) {
        if (++steps > MAX_SPAWN_STEPS) {
            const Pos p = findFallbackSpawn();
            x = p.x;
            z = p.z;
            break;
        }
        wanderSpawn(random, 32, x, z);
    }
    // The height is set to 64 in either case, also when the column came from the fallback search.
    levelData.setSpawn(x, 64, z);
}

void Level::validateSpawn() {
    if (levelData.getYSpawn() <= 0) levelData.setYSpawn(64);
    // A spawn saved outside the world starts its search at the world's edge.
    int x = std::clamp(levelData.getXSpawn(), 0, WORLD_EDGE);
    int z = std::clamp(levelData.getZSpawn(), 0, WORLD_EDGE);
    int steps = 0;
    // An id of 0 means that the column is empty at height 63 and just above it, since getTopTile
    // looks no lower.
    auto unfit = [this](int tx, int tz) {
        const int id = getTopTile(tx, tz);
        return id == 0 || isTile(id, Tile::invisible_bedrock);
    };
    while (unfit(x, z)) {
        if (++steps > MAX_SPAWN_STEPS) {
            const Pos p = findFallbackSpawn();
            x = p.x;
            z = p.z;
            break;
        }
        wanderSpawn(random, 8, x, z);
    }
    levelData.setXSpawn(x);
    levelData.setZSpawn(z);
}

Pos Level::getSharedSpawnPos() {
    return Pos(levelData.getXSpawn(), levelData.getYSpawn(), levelData.getZSpawn());
}

void Level::setSpawnPos(const Pos& p) { levelData.setSpawn(p.x, p.y, p.z); }

Biome::MobSpawnerData Level::getRandomMobSpawnAt(const MobCategory& category, int x, int y, int z) {
    const std::vector<Biome::MobSpawnerData> list =
        chunkSource != nullptr ? chunkSource->getMobsAt(category, x, y, z)
                               : std::vector<Biome::MobSpawnerData>();
    int total = 0;
    for (const Biome::MobSpawnerData& d : list) total += d.randomWeight;
    // Nothing to choose from, also when the weights add up to nothing.
    if (list.empty() || total <= 0) return Biome::MobSpawnerData(-128, 0, 0, 0);
    // The unsigned remainder lies between 0 and total - 1; the check above has ruled out a
    // remainder by zero.
    int r = (int)(random.genrand_int32() % (unsigned)total);
    for (const Biome::MobSpawnerData& d : list) {
        // Each entry takes up as much of the range as it weighs. With weights 10, 5 and 5 and r =
        // 12, the first leaves 2 and the second -3, so the second is returned.
        r -= d.randomWeight;
        if (r < 0) return d;
    }
    return list.back();
}

// ---- events ----

void Level::playSound(Entity* e, const std::string& name, float volume, float pitch) {
    playSound(e->x, e->y - e->positionHeight, e->z, name, volume, pitch);
}

void Level::playSound(float x, float y, float z, const std::string& name, float volume,
                      float pitch) {
    const size_t n = listeners.size();
    // The count is taken before the loop and the size checked again on each turn, so a listener
    // added during the event is not called for it, and one removed does not send the index past
    // the end. The other events below loop the same way.
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->playSound(name, x, y, z, volume, pitch);
    }
}

Particle* Level::addParticle(ParticleType type, float x, float y, float z, float dx, float dy,
                             float dz, int data) {
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        Particle* p = listeners[i]->addParticle(type, x, y, z, dx, dy, dz, data);
        // The first listener to return a particle ends the loop, so later ones are not asked.
        if (p != nullptr) return p;
    }
    return nullptr;
}

void Level::levelEvent(Player* source, int type, int x, int y, int z, int data) {
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->levelEvent(source, type, x, y, z, data);
    }
}

void Level::levelEvent(int type, int x, int y, int z, int data) {
    levelEvent(nullptr, type, x, y, z, data);
}

void Level::tileEvent(int x, int y, int z, int b0, int b1) {
    // Shifting by 4 turns tile into chunk coordinates: x = 37 lies in chunk 2. Events outside the
    // height range or in an absent chunk reach neither the tile nor the listeners.
    if (y < 0 || y > MAX_Y || !hasChunk(x >> 4, z >> 4)) return;
    Tile* tile = tileOf(getTile(x, y, z));
    // The tile reacts before the listeners hear of it, and they are told even when there is no
    // tile.
    if (tile != nullptr) tile->triggerEvent(this, x, y, z, b0, b1);
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->tileEvent(x, y, z, b0, b1);
    }
}

void Level::takePicture(TripodCamera* camera, Entity* owner) {
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) listeners[i]->takePicture(camera, owner);
}

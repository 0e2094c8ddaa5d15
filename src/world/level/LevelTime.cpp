// The level's clock, its tick and the scheduled and random tile ticks.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "math/Mth.h"
#include "util/Color4.h"
#include "world/entity/Mob.h"
#include "world/entity/SynchedEntityData.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/LevelBroadcaster.h"
#include "world/level/LevelListener.h"
#include "world/level/MobSpawner.h"
#include "world/level/biome/Biome.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/tile/HeavyTile.h"
#include "world/tile/Tile.h"

namespace {

// The chunk offsets within a disc of radius sqrt(17) chunks, the area that
// takes random ticks around each player.
struct PollOffsets {
    PollOffsets() {
        for (int dx = -4; dx <= 4; dx++) {
            for (int dz = -4; dz <= 4; dz++) {
                if (dx * dx + dz * dz <= 17) offsets[count++] = ChunkPos(dx, dz);
            }
        }
    }
    ChunkPos offsets[81];
    int count = 0;
};

const PollOffsets& pollOffsets() {
    static const PollOffsets table;
    return table;
}

Tile* tickableTile(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

constexpr int LIQUID_IDS_AT_ONCE = 8;

// Whether any of sixteen cells holds one of the ids, compared all sixteen at
// once in a vector register where the processor has one.
bool holdsAny(const uint8_t* cells, const uint8_t* ids, int count) {
    typedef uint8_t Bytes16 __attribute__((vector_size(16)));
    Bytes16 v;
    std::memcpy(&v, cells, sizeof v);
    Bytes16 hits = {};
    for (int k = 0; k < count; k++) hits |= (Bytes16)(v == ids[k]);
    uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

} // namespace

int Level::normaliseTime(long long t) {
    const long long r = t % TIME_WRAP;
    return (int)(r < 0 ? r + TIME_WRAP : r);
}

// ---- the tick ----

void Level::tick() {
    tickMobSpawner();
    if (chunkSource != nullptr) chunkSource->tick();
    updateSkyDarken();
    tickClock();
    tickPendingTicks(false);
    tickTiles();
    sendDirtyEntityData();
}

void Level::tickMobSpawner() {
    if (isClientSide || !levelData.getSpawnMobs()) return;
    if (spawnTickCounter <= 0) {
        spawnTickCounter++;
        return;
    }
    spawnTickCounter = 0;
    // Animals are considered on one run in every 400 ticks: the window is two
    // ticks wide and the spawner runs on every second tick.
    const bool enemies = spawnEnemies && difficulty > 0;
    const bool friendlies = spawnFriendlies && getTime() % 400 < 2;
    mobSpawner(this, enemies, friendlies);
}

void Level::tickClock() {
    const int t = getTime();
    if (nightMode) {
        const int m = t + 20;
        if (t % DAY_LENGTH < NIGHT_START && m % DAY_LENGTH > NIGHT_START) {
            // Snap to the evening of the current day, never back to day 0.
            const int evening = t - t % DAY_LENGTH + NIGHT_START;
            broadcastTime(evening);
            setTime(evening);
        } else {
            if (m % 20 == 0) broadcastTime(m);
            setTime(m);
        }
        return;
    }
    setTime(t + 1);
    if (normaliseTime((long long)getTime() - lastTimeSync) > 255) {
        broadcastTime(t + 1);
        lastTimeSync = getTime();
    }
}

void Level::broadcastTime(int time) {
    if (isClientSide || rakNetInstance == nullptr) return;
    rakNetInstance->sendSetTime(time, levelData.dayCycleStopTime < 0);
}

void Level::sendDirtyEntityData() {
    if (isClientSide || rakNetInstance == nullptr) return;
    for (Entity* e : entities) {
        SynchedEntityData* data = e->getEntityData();
        if (data != nullptr && data->isDirty()) rakNetInstance->sendEntityData(e->entityId, *data);
    }
}

// ---- the clock ----

int Level::getTime() const { return levelData.getTime(); }

void Level::setTime(int t) { levelData.setTime(normaliseTime(t)); }

void Level::setDayCycleActive(bool active) {
    const bool running = levelData.dayCycleStopTime < 0;
    if (active == running) return;
    if (active) {
        setTime(levelData.dayCycleStopTime);
        levelData.setStopTime(-1);
    } else {
        levelData.setStopTime(getTime());
    }
    _syncTime(getTime());
}

void Level::_syncTime(int time) { broadcastTime(time); }

int Level::visibleTime() const {
    return levelData.dayCycleStopTime >= 0 ? levelData.dayCycleStopTime : getTime();
}

// ---- scheduled ticks ----

void Level::addToTickNextTick(int x, int y, int z, int tileId, int delay) {
    if (instaTick) {
        if (hasChunksAt(x, y, z, 8) && y <= MAX_Y && tileId > 0 && getTile(x, y, z) == tileId) {
            Tile* tile = tickableTile(tileId);
            if (tile != nullptr) tile->tick(this, x, y, z, &random);
        }
        return;
    }
    // Without a tile a record could never run, so none is kept.
    if (tileId <= 0 || !hasChunksAt(x, y, z, 8)) return;
    scheduleTick(x, y, z, tileId, getTime() + delay);
}

void Level::scheduleTick(int x, int y, int z, int tileId, int due) {
    // One pending tick per tile and position: the earlier one stands.
    pendingTicks.add(x, y, z, tileId, due);
}

bool Level::tickPendingTicks(bool force) {
    const int n = (int)std::min<size_t>(pendingTicks.size(), MAX_PENDING_TICKS);
    if (n == 0) return false;
    for (int i = 0; i < n; i++) {
        if (!force && getTime() < pendingTicks.first().delay) break;
        // Out of the set before the tile runs, so that the tile can schedule
        // itself again at the same place.
        const TickNextTickData record = pendingTicks.takeFirst();
        if (hasChunksAt(record.x, record.y, record.z, 8) && record.y <= MAX_Y &&
            getTile(record.x, record.y, record.z) == record.tileId) {
            Tile* tile = tickableTile(record.tileId);
            if (tile != nullptr) tile->tick(this, record.x, record.y, record.z, &random);
        }
    }
    return !pendingTicks.empty();
}

void Level::rescheduleTicks(LevelChunk* chunk) {
    // Scheduled ticks are not saved with the world; a liquid that was still
    // flowing when its chunk was stored flows on once it is loaded again.
    // A still liquid waits for a neighbour to change, as it did before.
    // The chunk's cells are read straight from its array, in the order of
    // the array (x, then z, then height), against a table of liquid ids.
    bool liquid[256];
    for (int id = 0; id < 256; id++) {
        Tile* tile = tickableTile(id);
        liquid[id] = tile != nullptr && tile->isLiquidTile();
    }
    const uint8_t* cells = chunk->blocks;
    if (cells == nullptr) return;
    // Most of a chunk holds no liquid: sixteen cells at a time are compared
    // with the few liquid ids at once, and only a stretch that holds one is
    // looked at cell by cell.
    uint8_t liquidIds[LIQUID_IDS_AT_ONCE];
    int liquids = 0;
    for (int id = 0; id < 256; id++) {
        if (!liquid[id]) continue;
        if (liquids < LIQUID_IDS_AT_ONCE) liquidIds[liquids] = (uint8_t)id;
        liquids++;
    }
    for (int i = 0; i < LevelChunk::CELLS; i += 16) {
        if (liquids <= LIQUID_IDS_AT_ONCE && !holdsAny(cells + i, liquidIds, liquids)) continue;
        for (int k = i; k < i + 16; k++) {
            const int id = cells[k];
            if (!liquid[id]) continue;
            const int lx = k >> 11, lz = (k >> 7) & 15, y = k & 127;
            Tile* tile = Tile::tiles[id];
            const int x = chunk->xt + lx, z = chunk->zt + lz;
            if (!tile->canTickChange(this, x, y, z)) continue;
            scheduleTick(x, y, z, id, getTime() + tile->getTickDelay());
        }
    }
}

void Level::dropIdleTicks() {
    // A new world holds some 100,000 ticks, scattered over the chunks'
    // arrays: the tiles a test reads are fetched a few ticks ahead. Only
    // chunks already present are looked into, so nothing is made sooner.
    auto fetch = [this](const TickNextTickData& r) {
        if (r.y < 0 || r.y > MAX_Y || !hasChunk(r.x >> 4, r.z >> 4)) return;
        const LevelChunk* c = chunkFor(r.x, r.z);
        if (c != nullptr && c->blocks != nullptr) {
            __builtin_prefetch(c->blocks + LevelChunk::cellIndex(r.x & 15, r.y, r.z & 15));
        }
    };
    // Nearly all of them are gravel's: a heavy tile's test reads its cell
    // and the one below, both straight from the column's plain chunk.
    int lastId = -1;
    bool lastHeavy = false;
    pendingTicks.removeIf(
        [&](const TickNextTickData& r) {
            Tile* tile = tickableTile(r.tileId);
            if (tile == nullptr) return true;
            if (r.tileId != lastId) {
                lastId = r.tileId;
                lastHeavy = dynamic_cast<HeavyTile*>(tile) != nullptr;
            }
            if (lastHeavy && r.y > 0 && r.y <= MAX_Y) {
                const LevelChunk* c = chunkFor(r.x, r.z);
                if (c != nullptr && c->isPlain()) {
                    const int cell = LevelChunk::cellIndex(r.x & 15, r.y, r.z & 15);
                    return c->blocks[cell] != r.tileId || !HeavyTile::letsFall(c->blocks[cell - 1]);
                }
            }
            return getTile(r.x, r.y, r.z) != r.tileId || !tile->canTickChange(this, r.x, r.y, r.z);
        },
        fetch);
}

// ---- random ticks ----

void Level::tickTiles() {
    chunksToPoll.clear();
    const PollOffsets& table = pollOffsets();
    for (Player* p : players) {
        const int cx = (int)std::floor(p->x * 0.0625f);
        const int cz = (int)std::floor(p->z * 0.0625f);
        for (int i = 0; i < table.count; i++) {
            const int x = cx + table.offsets[i].x;
            const int z = cz + table.offsets[i].z;
            if (x >= 0 && x < 16 && z >= 0 && z < 16) chunksToPoll.insert(ChunkPos(x, z));
        }
    }
    for (const ChunkPos& p : chunksToPoll) {
        LevelChunk* chunk = getChunk(p.x, p.z);
        if (chunk == nullptr) continue;
        for (int i = 0; i < RANDOM_TICKS_PER_CHUNK; i++) {
            randValue = (int)((unsigned)randValue * 3u + (unsigned)addend);
            const unsigned r = (unsigned)randValue;
            const int lx = (int)(r >> 2 & 15);
            const int lz = (int)(r >> 10 & 15);
            const int y = (int)(r >> 18 & 127);
            const int id = chunk->getTile(lx, y, lz);
            if (!Tile::shouldTick[id]) continue;
            Tile* tile = tickableTile(id);
            if (tile != nullptr) tile->tick(this, p.x * 16 + lx, y, p.z * 16 + lz, &random);
        }
    }
}

void Level::animateTick(int x, int y, int z) {
    Random fresh;
    for (int i = 0; i < 100; i++) {
        int r[6];
        for (int& v : r) v = (int)random.genrand_int32();
        const int xx = x + (r[0] & 15) - (r[1] & 15);
        const int yy = y + (r[2] & 15) - (r[3] & 15);
        const int zz = z + (r[4] & 15) - (r[5] & 15);
        Tile* tile = tickableTile(getTile(xx, yy, zz));
        if (tile != nullptr) tile->animateTick(this, xx, yy, zz, &fresh);
    }
}

// ---- time of day ----

float Level::getTimeOfDay(float partialTick) {
    return dimension->getTimeOfDay(visibleTime(), partialTick);
}

float Level::getSunAngle(float partialTick) {
    return (float)(getTimeOfDay(partialTick) * 3.1416) * 2.0f;
}

namespace {

float skyBrightness(float angle) {
    return std::clamp(Mth::cos(angle) * 2.0f + 0.5f, 0.0f, 1.0f);
}

} // namespace

Color4 Level::getSkyColor(int x, int z, float partialTick) {
    const float br = skyBrightness(getSunAngle(partialTick));
    Biome* biome = getBiome(x, z);
    Color4 c = biome != nullptr ? biome->getSkyColor(biome->getTemperature()) : Color4(0, 0, 0, 1);
    return Color4(c.r * br, c.g * br, c.b * br, 1.0f);
}

Color4 Level::getSkyColor(Entity* e, float partialTick) {
    return getSkyColor(Mth::floor(e->x), Mth::floor(e->z), partialTick);
}

Color4 Level::getCloudColor(float partialTick) {
    const float br = skyBrightness(getSunAngle(partialTick));
    return Color4(br * 0.9f + 0.1f, br * 0.9f + 0.1f, br * 0.85f + 0.15f, 0.0f);
}

float Level::getStarBrightness(float partialTick) {
    const float f = 1.0f - (Mth::cos(getSunAngle(partialTick)) * 2.0f + 0.75f);
    if (f < 0.0f) return 0.0f;
    if (f > 1.0f) return 0.5f;
    return f * f * 0.5f;
}

Color4 Level::getSunriseColor(float partialTick) {
    return dimension->getSunriseColor(getTimeOfDay(partialTick), partialTick);
}

Color4 Level::getFogColor(float partialTick) {
    return dimension->getFogColor(getTimeOfDay(partialTick), partialTick);
}

Vec3 Level::getSunlightDirection(float partialTick) {
    const float angle = getSunAngle(partialTick);
    return Vec3(0.25f, (float)std::cos(angle), (float)std::sin(angle));
}

float Level::getSunIntensity(float partialTick, Mob* mob, float minimum) {
    const Vec3 v = mob->getLookAngle();
    const Vec3 s = getSunlightDirection(partialTick);
    const float g = (v.x * s.x + v.y * s.y + v.z * s.z + 1.0f) * 0.5f;
    if (g > 1.0f) return 1.0f;
    return (std::max(g, minimum) - minimum) / (1.0f - minimum);
}

int Level::getMoonPhase() { return dimension->getMoonPhase(getTime()); }

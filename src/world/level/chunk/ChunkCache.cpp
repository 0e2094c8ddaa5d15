#include "world/level/chunk/ChunkCache.h"

#include <algorithm>

#include "world/level/Level.h"
#include "world/level/chunk/EmptyLevelChunk.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkStorage.h"

ChunkCache::ChunkCache(Level* lvl, ChunkStorage* chunkStorage,
                       std::unique_ptr<ChunkSource> generator)
    : emptyChunk(std::make_unique<EmptyLevelChunk>(lvl)), source(std::move(generator)),
      storage(chunkStorage), level(lvl) {}

ChunkCache::~ChunkCache() {
    // Chunks still waiting in the storage's save queue are written while
    // they exist.
    if (storage != nullptr) storage->flush();
    source.reset();
    emptyChunk.reset();
    for (std::unique_ptr<LevelChunk>& c : chunks) {
        if (c != nullptr) {
            c->deleteBlockData();
            c.reset();
        }
    }
}

bool ChunkCache::holdsAll(int x0, int z0, int x1, int z1) const {
    // Places outside the world always count as held.
    x0 = std::max(x0, 0);
    z0 = std::max(z0, 0);
    x1 = std::min(x1, WORLD_CHUNKS - 1);
    z1 = std::min(z1, WORLD_CHUNKS - 1);
    if (x0 > x1) return true;
    const uint32_t wanted = (2u << x1) - (1u << x0);
    const bool lastInside = lastChunk != nullptr && !outside(lastX, lastZ);
    for (int z = z0; z <= z1; z++) {
        const uint32_t missing = wanted & ~presentRows[z];
        if (missing == 0) continue;
        // The chunk last handed out answers for its slot wherever it stands.
        if (!lastInside || z != lastZ || missing != 1u << lastX) return false;
    }
    return true;
}

LevelChunk* ChunkCache::getChunk(int x, int z) {
    if (x == lastX && z == lastZ && lastChunk != nullptr) return lastChunk;
    if (outside(x, z)) return emptyChunk.get();
    if (!hasChunk(x, z)) {
        LevelChunk* c = loadOrGenerate(x, z);
        std::unique_ptr<LevelChunk>& slot = chunks[z * WORLD_CHUNKS + x];
        const bool wasEmpty = slot == nullptr;
        if (slot != nullptr) slot->deleteBlockData(); // a chunk that answered for another place
        slot.reset(c);
        // A chunk's place never changes, so whether it stands at its slot
        // is worked out once.
        const bool own = c != nullptr && (c == emptyChunk.get() || c->isAt(x, z));
        presentRows[z] = own ? presentRows[z] | 1u << x : presentRows[z] & ~(1u << x);
        if (level != nullptr) level->tileWritten();
        // Its neighbours' edge columns were last lit against what stood here.
        if (wasEmpty) {
            c->joinedEmptyPlace();
        } else {
            c->allLightChanged();
        }
        c->markSettledByOwnTiles();
        c->lightLava();
        c->load();
        // Scheduled ticks are not stored; what was flowing flows on.
        if (c->fromStorage && level != nullptr) level->rescheduleTicks(c);
        decorateAround(c, x, z);
    }
    lastX = x;
    lastZ = z;
    lastChunk = chunks[z * WORLD_CHUNKS + x].get();
    return lastChunk;
}

LevelChunk* ChunkCache::loadOrGenerate(int x, int z) {
    LevelChunk* c = storage != nullptr ? storage->load(level, x, z) : nullptr;
    if (c == nullptr && source != nullptr) c = source->getChunk(x, z);
    // Without a generator an unknown chunk is plain air, so the cache never
    // hands out null.
    if (c == nullptr) c = new LevelChunk(level, x, z);
    return c;
}

void ChunkCache::decorateAround(LevelChunk* c, int x, int z) {
    // Chunk (a, b) is decorated once, as soon as it and (a + 1, b), (a, b + 1)
    // and (a + 1, b + 1) are all present; this chunk may complete the square
    // of itself or of any of its three lower neighbours.
    if (!c->terrainPopulated && hasChunk(x + 1, z + 1) && hasChunk(x, z + 1) &&
        hasChunk(x + 1, z)) {
        postProcess(this, x, z);
    }
    if (hasChunk(x - 1, z) && !getChunk(x - 1, z)->terrainPopulated && hasChunk(x - 1, z + 1) &&
        hasChunk(x, z + 1) && hasChunk(x - 1, z)) {
        postProcess(this, x - 1, z);
    }
    if (hasChunk(x, z - 1) && !getChunk(x, z - 1)->terrainPopulated && hasChunk(x + 1, z - 1) &&
        hasChunk(x, z - 1) && hasChunk(x + 1, z)) {
        postProcess(this, x, z - 1);
    }
    if (hasChunk(x - 1, z - 1) && !getChunk(x - 1, z - 1)->terrainPopulated &&
        hasChunk(x - 1, z - 1) && hasChunk(x, z - 1) && hasChunk(x - 1, z)) {
        postProcess(this, x - 1, z - 1);
    }
}

LevelChunk* ChunkCache::create(int x, int z) { return getChunk(x, z); }

void ChunkCache::postProcess(ChunkSource* from, int x, int z) {
    if (outside(x, z)) return;
    LevelChunk* c = getChunk(x, z);
    if (c->terrainPopulated) return;
    // Marked first, so a request made while decorating never decorates it again.
    c->terrainPopulated = true;
    // Decoration runs as on a host, placement hooks and neighbour updates
    // included, even in a joined client's level.
    const bool wasClientSide = level->isClientSide;
    level->isClientSide = false;
    if (source != nullptr) source->postProcess(from, x, z);
    c->clearUpdateMap();
    level->isClientSide = wasClientSide;
}

bool ChunkCache::tick() {
    if (storage != nullptr) storage->tick();
    return source != nullptr && source->tick();
}

bool ChunkCache::shouldSave() { return true; }

void ChunkCache::saveAll(bool onlyUnsaved) {
    std::vector<LevelChunk*> list;
    for (int z = 0; z < WORLD_CHUNKS; z++) {
        for (int x = 0; x < WORLD_CHUNKS; x++) {
            LevelChunk* c = level->getChunk(x, z);
            if (c == nullptr) continue;
            if (!onlyUnsaved || c->shouldSave(false)) list.push_back(c);
        }
    }
    if (storage != nullptr) storage->saveAll(level, list);
}

std::vector<Biome::MobSpawnerData> ChunkCache::getMobsAt(const MobCategory& category, int x, int y,
                                                         int z) {
    if (source == nullptr) return {};
    return source->getMobsAt(category, x, y, z);
}

void ChunkCache::writeAhead(int x, int z) {
    if (storage != nullptr && !outside(x, z) && hasChunk(x, z)) {
        storage->writeAhead(level, getChunk(x, z));
    }
}

void ChunkCache::shapeAhead(const std::vector<ChunkPos>& chunks, unsigned threads) {
    if (source == nullptr) return;
    std::vector<ChunkPos> absent;
    for (const ChunkPos& p : chunks) {
        if (!outside(p.x, p.z) && !hasChunk(p.x, p.z)) absent.push_back(p);
    }
    source->shapeAhead(absent, threads);
}

std::string ChunkCache::gatherStats() { return "ChunkCache: 1024"; }

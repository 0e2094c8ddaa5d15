/*
 * Places mobs by three routes that share one ending: once a mob has been added to the level,
 * finalizeMobSpawn runs and makeBabyMob may make it young. The repeated pass, tick, fills
 * chunksToPoll and walks it once per wanted category through spawnInChunk, until the category
 * passes its cap. postProcessSpawnMobs scatters herds over an area without looking at caps, and
 * addMob places a mob the caller made. Both searching routes test the ground with
 * isSpawnPositionOk before they create a mob. Positions come from random generators, so the number
 * and order of draws decide what spawns where.
 */
#include "world/level/MobSpawner.h"

#include "math/Mth.h"
#include "math/Pos.h"
#include "math/Random.h"
#include "world/entity/AgableMob.h"
#include "world/entity/MobCategory.h"
#include "world/entity/MobFactory.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/material/Material.h"

// Shared by all levels and refilled by each pass that has something to spawn. Only the keys matter
// here: the value is stored as false and not read.
std::map<ChunkPos, bool> MobSpawner::chunksToPoll;

namespace {

constexpr float KEEP_AWAY = 24.0f;
constexpr int PACKS = 3;
constexpr int STEPS = 4;

// (r mod n) - (r mod n), the first draw first.
int spread(Random& random, unsigned n) {
    // Two statements, because within one expression the order of the two draws would be
    // unspecified. For n = 6 the result runs from -5 to 5 and favours 0: draws of 1 and 4 give -3.
    const int a = (int)(random.genrand_int32() % n);
    const int b = (int)(random.genrand_int32() % n);
    return a - b;
}

// The comparison is strict: with a cap of 10, a count of 10 still lets one more mob in, and 11
// stops the category.
bool overCap(Level* level, const MobCategory& category) {
    return level->countInstanceOfBaseType(category.getBaseType()) >
           category.getMaxInstancesPerLevel();
}

int packSizeOf(const Biome::MobSpawnerData& entry, Random& random) {
    const int span = entry.maxCount - entry.minCount + 1;
    // An entry whose maximum lies below its minimum yields the minimum without a draw, which also
    // keeps the modulo away from zero. Counts of 2 to 4 give a span of 3, so 2 plus 0, 1 or 2.
    if (span <= 0) return entry.minCount;
    return entry.minCount + (int)(random.genrand_int32() % (unsigned)span);
}

} // namespace

int MobSpawner::tick(Level* level, bool spawnEnemies, bool spawnFriendlies) {
    if (!spawnEnemies && !spawnFriendlies) return 0;
    chunksToPoll.clear();
    if (spawnFriendlies) {
        // Walks the whole 16 x 16 chunk grid: i = 37 becomes chunk (2, 5).
        for (int i = 0; i < 256; i++) chunksToPoll[ChunkPos(i >> 4, i & 15)] = false;
        spawnEnemies = false;
    } else {
        // A reference into the level, so successive passes take the players in turn. The wrap also
        // covers a list that shrank since the last pass; with no players the set stays empty and
        // nothing spawns.
        int& playerIndex = level->spawnPlayerIndex;
        playerIndex++;
        if (playerIndex >= (int)level->players.size()) playerIndex = 0;
        if (!level->players.empty()) {
            const Player* p = level->players[playerIndex];
            // Floor, not a cast: x = -0.5 belongs to chunk -1, while truncation would give 0.
            const int pcx = Mth::floor(p->x / 16.0f);
            const int pcz = Mth::floor(p->z / 16.0f);
            // A 17 x 17 square of chunks clipped to the grid: a player in chunk column 3 covers -5
            // to 11, of which 0 to 11 are kept.
            for (int cx = pcx - 8; cx <= pcx + 8; cx++) {
                for (int cz = pcz - 8; cz <= pcz + 8; cz++) {
                    if (cx >= 0 && cx < 16 && cz >= 0 && cz < 16) chunksToPoll[ChunkPos(cx, cz)] = false;
                }
            }
        }
    }

    int spawned = 0;
    for (MobCategory* category : MobCategory::values) {
        if (category->isFriendly() ? !spawnFriendlies : !spawnEnemies) continue;
        if (overCap(level, *category)) continue;
        for (const auto& entry : chunksToPoll) {
            // The break ends this category only; the next one still gets its own walk.
            if (!spawnInChunk(level, *category, entry.first, spawned)) break;
        }
    }
    return spawned;
}

bool MobSpawner::spawnInChunk(Level* level, const MobCategory& category, const ChunkPos& chunk,
                              int& spawned) {
    Random& random = level->random;
    const int x = chunk.x * 16 + (int)(random.genrand_int32() & 15u);
    const int y = (int)(random.genrand_int32() & 127u);
    const int z = chunk.z * 16 + (int)(random.genrand_int32() & 15u);
    // An unsuitable starting cell costs this chunk its turn but returns true, so the category goes
    // on with the next chunk.
    if (level->isSolidBlockingTile(x, y, z) ||
        level->getMaterial(x, y, z) != category.getSpawnPositionMaterial()) {
        return true;
    }
    const Pos spawn = level->getSharedSpawnPos();

    int clusterSize = 0;
    for (int pack = 0; pack < PACKS; pack++) {
        int px = x;
        int pz = z;
        bool chosen = false;
        Biome::MobSpawnerData entry(-1, 0, 0, 0);
        int packSize = 999;
        int inPack = 0;
        for (int step = 0; step < STEPS; step++) {
            if (step > 0 && inPack > packSize) break;
            px += spread(random, 6);
            // These two draws are thrown away, yet they belong to the sequence: a step takes six
            // draws, and dropping these would change every later position.
            random.genrand_int32();
            random.genrand_int32();
            pz += spread(random, 6);
            // A refused place uses up a step, but the offset stays, so the next step wanders on
            // from here.
            if (!isSpawnPositionOk(category, level, px, y, pz)) continue;

            const float fx = (float)px + 0.5f;
            const float fy = (float)y;
            const float fz = (float)pz + 0.5f;
            if (level->getNearestPlayer(fx, fy, fz, KEEP_AWAY) != nullptr) continue;
            const float dx = fx - (float)spawn.x;
            const float dy = fy - (float)spawn.y;
            const float dz = fz - (float)spawn.z;
            // Compares squares, so no root is needed: offsets of 10, 10 and 20 give 600, which is
            // not below 576, and the place is accepted.
            if (dx * dx + dy * dy + dz * dz < KEEP_AWAY * KEEP_AWAY) continue;

            // The kind of mob is chosen once per pack, at the first place that passes the checks
            // above; later steps reuse it.
            if (!chosen) {
                entry = level->getRandomMobSpawnAt(category, px, y, pz);
                if (entry.randomWeight < 0) break;
                if (&category == &MobCategory::monster) {
                    const int total = Biome::defaultTotalEnemyWeight;
                    // The cast covers the whole product, and the division is then between
                    // integers: weight 10 with a total of 40 gives 300 / 40 = 7. A total of zero
                    // gives a cap of 0, which ends the pack.
                    const int typeCap =
                        total > 0 ? (int)((float)entry.randomWeight * 1.5f * 20.0f) / total : 0;
                    if (level->countInstanceOfType(entry.mobClassId) >= typeCap) break;
                }
                packSize = packSizeOf(entry, random);
                chosen = true;
            }

            // Asking the test mob first means that a refused place creates no new mob. The test
            // mob is not deleted here.
            Mob* test = MobFactory::getStaticTestMob(entry.mobClassId, level);
            if (test == nullptr) continue;
            test->moveTo(fx, fy, fz, 0, 0);
            if (!test->canSpawn()) continue;

            Mob* mob = MobFactory::CreateMob(entry.mobClassId, level);
            if (mob == nullptr) continue;
            mob->moveTo(fx, fy, fz, random.nextFloat() * 360.0f, 0);
            // The new mob is asked as well. It has not been added to the level yet, so on refusal
            // it must be deleted here.
            if (!mob->canSpawn()) {
                delete mob;
                continue;
            }
            level->addEntity(mob);
            inPack++;
            spawned++;
            mob->finalizeMobSpawn();
            makeBabyMob(mob, 0.5f);
            // Counts over all packs of this chunk, whereas inPack starts again with each pack.
            clusterSize++;
            // The cap holds after every spawn, not only when a category starts.
            if (overCap(level, category)) return false;
            // A full cluster ends this chunk's packs; the walk goes on.
            if (clusterSize >= mob->getMaxSpawnClusterSize()) return true;
        }
    }
    return true;
}

// Both w and h must be at least 1, since they serve as divisors below. A herd follows each draw
// under the probability: at 0.1, about one call in ten attempts a herd and one in a hundred a
// second.
void MobSpawner::postProcessSpawnMobs(Level* level, Biome* biome, int x0, int z0, int w, int h,
                                      Random* random) {
    const Biome::MobList list = biome->getMobs(MobCategory::creature);
    if (list.empty()) return;
    int total = 0;
    for (const Biome::MobSpawnerData& e : list) total += e.randomWeight;

    while (random->nextFloat() < biome->getCreatureProbability()) {
        if (total <= 0) return;
        // The kind is drawn from the level's generator, the rest from the one passed in. With
        // weights 12 and 8, t = 13 falls to 1 and then to -7, which picks the second entry.
        int t = (int)(level->random.genrand_int32() % (unsigned)total);
        const Biome::MobSpawnerData* entry = &list.back();
        for (const Biome::MobSpawnerData& e : list) {
            t -= e.randomWeight;
            if (t < 0) {
                entry = &e;
                break;
            }
        }
        const int count = packSizeOf(*entry, *random);
        const int px = x0 + (int)(random->genrand_int32() % (unsigned)w);
        const int pz = z0 + (int)(random->genrand_int32() % (unsigned)h);
        if (count < 1) continue;

        int x = px;
        int z = pz;
        for (int n = 0; n < count; n++) {
            int y = level->getTopSolidBlock(x, z);
            // Allows four attempts per animal, with tries at 3, 2, 1 and 0. The next animal starts
            // from the column where this one's walk ended.
            int tries = 3;
            bool placed = false;
            while (true) {
                if (isSpawnPositionOk(MobCategory::creature, level, x, y, z)) {
                    Mob* mob = MobFactory::CreateMob(entry->mobClassId, level);
                    if (mob == nullptr) {
                        // A failed creation uses up a try without moving to another column.
                        if (tries == 0) break;
                        tries--;
                        y = level->getTopSolidBlock(x, z);
                        continue;
                    }
                    mob->moveTo((float)x + 0.5f, (float)y, (float)z + 0.5f,
                                random->nextFloat() * 360.0f, 0);
                    level->addEntity(mob);
                    mob->finalizeMobSpawn();
                    makeBabyMob(mob, 0.5f);
                    placed = true;
                }
                // The herd wanders, but never out of the area: a step that
                // would leave it is redrawn from the herd's first column.
                int nx = x + spread(*random, 5);
                int nz = z + spread(*random, 5);
                // The first column lies inside the area and both offsets can be 0, so a valid
                // redraw is always possible.
                while (nx < x0 || nx >= x0 + w || nz < z0 || nz >= z0 + h) {
                    nx = px + spread(*random, 5);
                    nz = pz + spread(*random, 5);
                }
                x = nx;
                z = nz;
                if (placed || tries == 0) break;
                tries--;
                y = level->getTopSolidBlock(x, z);
            }
        }
    }
}

bool MobSpawner::addMob(Level* level, Mob* mob, float x, float y, float z, float yaw, float pitch,
                        bool force) {
    // The move comes first so that canSpawn judges the new place; a refused mob keeps that
    // position.
    mob->moveTo(x, y, z, yaw, pitch);
    if (!force && !mob->canSpawn()) return false;
    level->addEntity(mob);
    mob->finalizeMobSpawn();
    makeBabyMob(mob, 0.5f);
    return true;
}

// Neither moves the mob nor adds it to a level; the level and position arguments are ignored.
void MobSpawner::finalizeMobSettings(Mob* mob, Level*, float, float, float) {
    mob->finalizeMobSpawn();
    makeBabyMob(mob, 0.5f);
}

void MobSpawner::makeBabyMob(Mob* mob, float chance) {
    // A generator of their own, so baby decisions never shift the level's
    // sequence; a mob outside any level draws from one kept for such mobs.
    static Random orphanBabyRandom(98495119);
    if (mob->getCreatureBaseType() != 2) return;
    Random& babyRandom = mob->level != nullptr ? mob->level->babyRandom : orphanBabyRandom;
    if (babyRandom.nextFloat() < chance) {
        // An animal that is not an AgableMob stays as it is, though its draw has been spent.
        if (auto* animal = dynamic_cast<AgableMob*>(mob)) animal->setAge(-24000);
    }
}

bool MobSpawner::isSpawnPositionOk(const MobCategory& category, Level* level, int x, int y, int z) {
    // Water categories need liquid in the cell and no solid block above it. The others need a
    // solid floor and two open cells: for y = 64, 63 must be solid, 64 and 65 not, and 64 not
    // liquid.
    if (category.getSpawnPositionMaterial() == Material::water) {
        return level->getMaterial(x, y, z)->isLiquid() && !level->isSolidBlockingTile(x, y + 1, z);
    }
    return level->isSolidBlockingTile(x, y - 1, z) && !level->isSolidBlockingTile(x, y, z) &&
           !level->getMaterial(x, y, z)->isLiquid() && !level->isSolidBlockingTile(x, y + 1, z);
}

// Takes tile coordinates, not chunk coordinates: x0 = 32 gives x from 32 to 47. The separate
// statements fix the draw order as x, y, z.
TilePos MobSpawner::getRandomPosWithin(Level* level, int x0, int z0) {
    const int x = x0 + (int)(level->random.genrand_int32() & 15u);
    const int y = (int)(level->random.genrand_int32() & 127u);
    const int z = z0 + (int)(level->random.genrand_int32() & 15u);
    return TilePos(x, y, z);
}

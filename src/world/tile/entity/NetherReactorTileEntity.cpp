/*
 * Drives a reactor from ignition to its aftermath. lightItUp() builds a netherrack dome around the
 * core and turns night mode on. tick() then counts progress on the host and, at set seconds,
 * changes the core structure by the pattern or spawns a wave of loot and pig zombies. Once
 * progress passes RUN_TICKS, finishReactorRun() decays the dome, ends night mode and sets
 * hasFinished, and from then on tick() hands over to finishedStep(). The build and decay helpers
 * share their geometry and have to be changed together.
 */
#include "world/tile/entity/NetherReactorTileEntity.h"

#include <algorithm>
#include <cstdlib>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/Mob.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/MobSpawner.h"
#include "world/tile/NetherReactor.h"
#include "world/tile/Tile.h"

namespace {

// A tile that is not registered counts as 0, the id used for air here.
int idOf(const Tile* tile) { return tile != nullptr ? tile->id : 0; }

// Tests the entity's position, not its bounding box; the limits themselves count as inside.
bool inside(const Entity* e, float x0, float y0, float z0, float x1, float y1, float z1) {
    return e->x >= x0 && e->x <= x1 && e->y >= y0 && e->y <= y1 && e->z >= z0 && e->z <= z1;
}

} // namespace

NetherReactorTileEntity::NetherReactorTileEntity() : TileEntity(3) { rendererId = 0; }

bool NetherReactorTileEntity::shouldSave() { return true; }

void NetherReactorTileEntity::lightItUp(int px, int py, int pz) {
    // A finished run never starts again: the dome would be rebuilt and the
    // level left in night mode with nothing to end it.
    if (hasFinished || level == nullptr) return;
    waveCount = 0;
    NetherReactor::setPhase(level, px, py, pz, 1);
    isInitialized = true;
    buildDome(px, py, pz);
    level->setNightMode(true);
}

void NetherReactorTileEntity::tick() {
    if (level == nullptr || level->isClientSide) return;
    if (progress < 0) setRemoved();
    if (!isInitialized && !hasFinished) return;
    if (hasFinished) {
        finishedStep();
        return;
    }
    progress = (int16_t)(progress + 1);
    // The schedule works in whole seconds of 20 ticks: progress 200 is second 10, which starts the
    // first wave.
    if (progress % 20 == 0) {
        const int sec = progress / 20;
        if (sec <= 9) {
            tickGlowingRedstoneTransformation(sec);
        } else if (sec >= 43 && sec <= 45) {
            // The structure goes dark from the top down: second 43 gives layer 2, 44 layer 1 and
            // 45 layer 0.
            turnGlowingObsidianLayerToObsidian(45 - sec);
        }
        if (checkLevelChange(sec)) {
            // Counted up before use, so the first wave of a run asks for the amounts of wave 1.
            waveCount++;
            spawnItems(getNumItemsPerLevel(waveCount));
            const int enemies = getNumEnemiesPerLevel(waveCount);
            const int free = numOfFreeEnemySlots();
            if (level->difficulty != 0 && free >= 1) {
                // Free slots cap the wave: if two are wanted and two pig zombies already live
                // nearby, one is spawned.
                for (int i = 0, n = std::min(enemies, free); i < n; i++) spawnEnemy();
            }
        }
    }
    if (progress > RUN_TICKS) finishReactorRun();
}

// A finished reactor looks after its surroundings once a second: pig
// zombies go when no player is near, and a few stay while someone is.
void NetherReactorTileEntity::finishedStep() {
    if (++finishedTicks % 20 != 0) return;
    if (!playerNear()) {
        killPigZombies();
        return;
    }
    const int free = numOfFreeEnemySlots();
    if (level->difficulty != 0 && free >= 2) {
        // One slot is left open, so the upkeep stops at two: with none alive free is 3 and two
        // spawn, with one alive one spawns, with two alive none.
        for (int i = 0; i < free - 1; i++) spawnEnemy();
    }
}

bool NetherReactorTileEntity::playerNear() {
    for (Player* p : level->players) {
        // The box is a cheap first test; the distance check then cuts it down to a sphere of 40
        // blocks around the core.
        if (p->isAlive() && !p->removed &&
            inside(p, (float)(x - 40), (float)(y - 40), (float)(z - 40), (float)(x + 41),
                   (float)(y + 41), (float)(z + 41)) &&
            p->distanceToSqr((float)x, (float)y, (float)z) <= 40.0f * 40.0f) {
            return true;
        }
    }
    return false;
}

void NetherReactorTileEntity::killPigZombies() {
    for (Entity* e : level->entities) {
        // Goes by type and position alone, so pig zombies in the box that did not come from this
        // reactor are removed as well.
        if (e->getEntityTypeId() == PIG_ZOMBIE &&
            inside(e, (float)(x - 40), (float)(y - 40), (float)(z - 40), (float)(x + 41),
                   (float)(y + 41), (float)(z + 41))) {
            e->remove();
        }
    }
}

bool NetherReactorTileEntity::save(CompoundTag* tag) {
    if (!TileEntity::save(tag)) return false;
    tag->putByte("IsInitialized", isInitialized ? 1 : 0);
    tag->putShort("Progress", progress);
    tag->putByte("HasFinished", hasFinished ? 1 : 0);
    // A level loaded during a run goes back to night mode at its next save.
    if (isInitialized && !hasFinished && level != nullptr) level->setNightMode(true);
    return true;
}

void NetherReactorTileEntity::load(CompoundTag* tag) {
    TileEntity::load(tag);
    isInitialized = tag->getByte("IsInitialized") != 0;
    // isInitialized stays set after a run ends, so a finished reactor passes this test too and
    // gets its hasFinished back.
    if (isInitialized) {
        progress = tag->getShort("Progress");
        hasFinished = tag->getByte("HasFinished") != 0;
    }
}

// Fills a square slab of side 2 * r + 1 and height h, starting at cy: r = 8 and h = 2 give 17 x 17
// x 2 tiles.
void NetherReactorTileEntity::buildFloorVolume(int cx, int cy, int cz, int r, int h, int id) {
    for (int dy = 0; dy < h; dy++) {
        for (int dx = -r; dx <= r; dx++) {
            for (int dz = -r; dz <= r; dz++) level->setTile(cx + dx, cy + dy, cz + dz, id, 3);
        }
    }
}

void NetherReactorTileEntity::buildHollowedVolume(int cx, int cy, int cz, int r, int h,
                                                  int wallId, int innerId) {
    for (int dy = 0; dy < h; dy++) {
        for (int dx = -r; dx <= r; dx++) {
            for (int dz = -r; dz <= r; dz++) {
                const bool border = std::abs(dx) == r || std::abs(dz) == r;
                // Leaves the 3 x 3 x 3 reactor structure standing. buildDome() starts this volume
                // one below the core, so dy 0 to 2 are the structure's three layers; without the
                // skip they would be overwritten with innerId.
                if (!border && dy < 3 && std::abs(dx) <= 1 && std::abs(dz) <= 1) continue;
                level->setTile(cx + dx, cy + dy, cz + dz, border ? wallId : innerId, 3);
            }
        }
    }
}

// Builds a slanted shell: columns along the border rise from cy to the slope, while the inside
// gets a single tile at slope height and stays hollow below. The slope runs diagonally and climbs
// one tile for every two steps of dx + dz; flipped turns it the other way.
void NetherReactorTileEntity::buildCrockedRoofVolume(bool flipped, int cx, int cy, int cz, int r,
                                                     int h, int id) {
    const int highest = 2 * r + h - 1;
    for (int dx = -r; dx <= r; dx++) {
        for (int dz = -r; dz <= r; dz++) {
            const int u = flipped ? -dx - dz : dx + dz;
            // With r = 8 and h = 1 the low corner (u = -16) gives 1, the centre 9 and the high
            // corner 17, which the cap lowers to highest, 16.
            const int top = u / 2 + h + r;
            if (top < 0) continue;
            if (std::abs(dx) == r || std::abs(dz) == r) {
                const int cap = std::min(top, highest);
                for (int dy = 0; dy <= cap; dy++) level->setTile(cx + dx, cy + dy, cz + dz, id, 3);
            } else if (top <= highest) {
                level->setTile(cx + dx, cy + top, cz + dz, id, 3);
            }
        }
    }
}

void NetherReactorTileEntity::buildDome(int cx, int cy, int cz) {
    const int rack = idOf(Tile::netherrack);
    // Bottom to top: two floor layers at cy - 3, the room from cy - 1 to cy + 2, a ceiling at cy +
    // 3, then three roofs of shrinking radius set into each other with alternating slopes. The
    // last one peaks at cy + 11 + 19 = cy + 30.
    buildFloorVolume(cx, cy - 3, cz, 8, 2, rack);
    buildHollowedVolume(cx, cy - 1, cz, 8, 4, rack, 0);
    buildFloorVolume(cx, cy + 3, cz, 8, 1, rack);
    buildCrockedRoofVolume(false, cx, cy + 4, cz, 8, 1, rack);
    buildCrockedRoofVolume(true, cx, cy + 5, cz, 5, 8, rack);
    buildCrockedRoofVolume(false, cx, cy + 11, cz, 3, 14, rack);
}

void NetherReactorTileEntity::deterioateHollowedVolume(int cx, int cy, int cz, int r, int h,
                                                       int id) {
    for (int dy = 0; dy < h; dy++) {
        for (int dx = -r; dx <= r; dx++) {
            for (int dz = -r; dz <= r; dz++) {
                // Only the walls decay, each tile with a chance of one in three; the inside is
                // left as it is.
                if (std::abs(dx) != r && std::abs(dz) != r) continue;
                if (level->random.genrand_int32() % 3u == 0) {
                    level->setTile(cx + dx, cy + dy, cz + dz, id, 3);
                }
            }
        }
    }
}

void NetherReactorTileEntity::deterioateCrockedRoofVolume(bool flipped, int cx, int cy, int cz,
                                                          int r, int h, int id) {
    // Has to follow the height formula of buildCrockedRoofVolume(), or the decay would miss border
    // columns or reach past them. Here a tile goes with a chance of one in four, and the slanted
    // sheet inside the border stays.
    const int highest = 2 * r + h - 1;
    for (int dx = -r; dx <= r; dx++) {
        for (int dz = -r; dz <= r; dz++) {
            if (std::abs(dx) != r && std::abs(dz) != r) continue;
            const int u = flipped ? -dx - dz : dx + dz;
            const int top = u / 2 + h + r;
            if (top < 0) continue;
            const int cap = std::min(top, highest);
            for (int dy = 0; dy <= cap; dy++) {
                if ((level->random.genrand_int32() & 3u) == 0) {
                    level->setTile(cx + dx, cy + dy, cz + dz, id, 3);
                }
            }
        }
    }
}

void NetherReactorTileEntity::deterioateDome(int cx, int cy, int cz) {
    // Height 5 instead of the 4 used for building takes in the rim of the ceiling at cy + 3. The
    // roof arguments repeat those of buildDome(), with 0 as the tile to set; the floor is not
    // touched.
    deterioateHollowedVolume(cx, cy - 1, cz, 8, 5, 0);
    deterioateCrockedRoofVolume(false, cx, cy + 4, cz, 8, 1, 0);
    deterioateCrockedRoofVolume(true, cx, cy + 5, cz, 5, 8, 0);
    deterioateCrockedRoofVolume(false, cx, cy + 11, cz, 3, 14, 0);
}

void NetherReactorTileEntity::turnLayerToGlowingObsidian(int layer, int id) {
    const int glowing = idOf(Tile::glowingObsidian);
    for (int i = 0; i < 3; i++) {
        for (int k = 0; k < 3; k++) {
            // Asks the pattern, not the level, which positions to change, so what currently stands
            // there makes no difference. Layer 0 lies at y - 1, and i and k of 1 are the core's
            // own column.
            if (pattern.getTileAt(layer, i, k) == id) {
                level->setTile(x + i - 1, y - 1 + layer, z + k - 1, glowing, 3);
            }
        }
    }
}

void NetherReactorTileEntity::tickGlowingRedstoneTransformation(int sec) {
    const int stone = idOf(Tile::stoneBrick);
    // The stone lights up layer by layer from the bottom in seconds 2 to 4, and the gold of the
    // bottom layer follows in second 7.
    switch (sec) {
    case 2: turnLayerToGlowingObsidian(0, stone); break;
    case 3: turnLayerToGlowingObsidian(1, stone); break;
    case 4: turnLayerToGlowingObsidian(2, stone); break;
    case 7: turnLayerToGlowingObsidian(0, idOf(Tile::goldBlock)); break;
    default: break;
    }
}

void NetherReactorTileEntity::turnGlowingObsidianLayerToObsidian(int layer) {
    const int core = idOf(Tile::netherReactor);
    for (int i = 0; i < 3; i++) {
        for (int k = 0; k < 3; k++) {
            // The core is the one position spared; places that are air in the pattern turn to
            // obsidian too.
            if (pattern.getTileAt(layer, i, k) == core) continue;
            level->setTile(x + i - 1, y - 1 + layer, z + k - 1, idOf(Tile::obsidian), 3);
        }
    }
}

bool NetherReactorTileEntity::checkLevelChange(int sec) {
    // The position in this list is the wave number that sets the amounts: second 10 is wave 1,
    // second 40 wave 10.
    static const int WAVES[] = {10, 13, 20, 22, 25, 30, 34, 36, 38, 40};
    return std::find(std::begin(WAVES), std::end(WAVES), sec) != std::end(WAVES);
}

int NetherReactorTileEntity::getNumItemsPerLevel(int wave) {
    if (wave == 0) return 9;
    if (wave <= 3) return 15;
    const unsigned r = level->random.genrand_int32();
    // The cast comes before the subtraction, since an unsigned remainder below 4 would wrap to a
    // huge number. Remainders 0 to 4 give no items and 41 gives 37; later waves reach 24 at most.
    if (wave <= 7) return std::max(0, (int)(r % 42u) - 4);
    return std::max(0, (int)(r % 27u) - 2);
}

int NetherReactorTileEntity::getNumEnemiesPerLevel(int wave) {
    if (wave == 0) return 3;
    if (wave <= 3) return 2;
    const unsigned r = level->random.genrand_int32();
    // Waves 4 and 5 bring one enemy or none, at even odds; later waves bring none.
    if (wave <= 5) return (int)(r & 1u);
    return 0;
}

void NetherReactorTileEntity::getSpawnPosition(float minDist, float range, float yOffset,
                                               float& px, float& py, float& pz) {
    // Distance and angle are drawn separately, so points lie denser near the core than an even
    // spread over the ring would put them.
    const float d = level->random.nextFloat() * range + minDist;
    const float a = level->random.nextFloat() * 6.2832f;
    px = (float)x + Mth::sin(a) * d;
    py = (float)y + yOffset;
    pz = (float)z + Mth::cos(a) * d;
}

void NetherReactorTileEntity::spawnPointInWorld(float& px, float& py, float& pz) {
    do {
        // Between 3 and 7 blocks from the core, one below its height. Near an edge of the 256 x
        // 256 level a point can fall outside, so it is drawn again until it fits.
        getSpawnPosition(3.0f, 4.0f, -1.0f, px, py, pz);
    } while (px < 0.0f || px >= 256.0f || pz < 0.0f || pz >= 256.0f);
}

void NetherReactorTileEntity::spawnItem() {
    float px, py, pz;
    spawnPointInWorld(px, py, pz);
    auto* e = new ItemEntity(level, px, py, pz, getSpawnItem());
    e->pickupDelay = 10;
    // Loot that nobody takes goes after 30 seconds.
    e->age = e->getLifeTime() - 600;
    level->addEntity(e);
}

void NetherReactorTileEntity::spawnItems(int n) {
    for (int i = 0; i < n; i++) spawnItem();
}

ItemInstance NetherReactorTileEntity::getSpawnItem() {
    switch (level->random.genrand_int32() % 9u) {
    case 0: return ItemInstance(Item::yellowDust, 3);
    case 1: return ItemInstance(Item::seeds_melon);
    case 2: return ItemInstance(Tile::mushroom1);
    case 3: return ItemInstance(Tile::mushroom2);
    case 4: return ItemInstance(Item::reeds);
    case 5: return ItemInstance(Tile::cactus);
    case 6: return ItemInstance(Item::netherQuartz, 4);
    case 7: return ItemInstance(Item::seeds_pumpkin);
    // One draw in nine ends here, so a particular item of the rare list comes up once in 72 draws.
    default: return GetLowOddsSpawnItem();
    }
}

ItemInstance NetherReactorTileEntity::GetLowOddsSpawnItem() {
    Item* const rare[8] = {Item::arrow, Item::bed,     Item::bone,     Item::bow,
                           Item::bowl,  Item::feather, Item::painting, Item::door_wood};
    return ItemInstance(rare[level->random.genrand_int32() % 8u]);
}

void NetherReactorTileEntity::spawnEnemy() {
    Mob* mob = EntityMaker::get()->createMob(PIG_ZOMBIE, level);
    if (mob == nullptr) return;
    mob->health = mob->getMaxHealth();
    float px, py, pz;
    spawnPointInWorld(px, py, pz);
    MobSpawner::addMob(level, mob, px, py, pz, 0, 0, true);
}

int NetherReactorTileEntity::numOfFreeEnemySlots() {
    int living = 0;
    for (Entity* e : level->entities) {
        if (e->getEntityTypeId() == PIG_ZOMBIE && e->isAlive() &&
            inside(e, (float)(x - 7), (float)(y - 7), (float)(z - 7), (float)(x + 8),
                   (float)(y + 8), (float)(z + 8))) {
            living++;
        }
    }
    // Goes below zero when more than three are near, so callers have to compare it before using it
    // as a count.
    return 3 - living;
}

void NetherReactorTileEntity::finishReactorRun() {
    NetherReactor::setPhase(level, x, y, z, 2);
    level->setNightMode(false);
    hasFinished = true;
    deterioateDome(x, y, z);
    const int obsidian = idOf(Tile::obsidian);
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            for (int dz = -1; dz <= 1; dz++) {
                // The 26 tiles around the core become obsidian whatever they were; the core itself
                // is left out.
                if (dx != 0 || dy != 0 || dz != 0) level->setTile(x + dx, y + dy, z + dz, obsidian, 3);
            }
        }
    }
}

/*
 * Starts an eating countdown at random and turns the grass tile under the mob into dirt near its
 * end. The counter alone keeps the goal going: start fills it, tick lowers it and stop clears it.
 */
#include "world/entity/ai/goal/EatTileGoal.h"

#include <algorithm>

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {
constexpr int TILE_BREAK_EVENT = 2001;
constexpr int TALL_GRASS_DATA = 1;
} // namespace

EatTileGoal::EatTileGoal(Mob* mob) : mob(mob), level(mob->level) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK | FLAG_JUMP);
}

bool EatTileGoal::canUse() {
    const unsigned odds = mob->isBaby() ? 50u : 1000u;
    // A roll of 0 starts the goal: one in 50 tries for a baby, one in 1000 otherwise. It comes
    // first, so most tries read no tiles.
    if (world()->random.genrand_int32() % odds != 0) return false;
    const int x = Mth::floor(mob->x), y = Mth::floor(mob->y), z = Mth::floor(mob->z);
    if (Tile::tallgrass != nullptr && world()->getTile(x, y, z) == Tile::tallgrass->id &&
        world()->getData(x, y, z) == TALL_GRASS_DATA) {
        return true;
    }
    return Tile::grass != nullptr && world()->getTile(x, y - 1, z) == Tile::grass->id;
}

bool EatTileGoal::canContinueToUse() { return eatAnimationTick > 0; }

void EatTileGoal::start() {
    eatAnimationTick = EAT_STEPS;
    world()->broadcastEntityEvent(mob, EATING_EVENT);
    // The old path is dropped, so the mob does not walk on while it eats.
    mob->getNavigation()->stop();
}

void EatTileGoal::stop() { eatAnimationTick = 0; }

void EatTileGoal::tick() {
    eatAnimationTick = std::max(eatAnimationTick - 1, 0);
    // The bite falls on the single step where the count is 4; the steps after it only run the
    // counter out.
    if (eatAnimationTick != 4) return;
    const int x = Mth::floor(mob->x), y = Mth::floor(mob->y), z = Mth::floor(mob->z);
    // The tile is read again, since it may have changed since canUse or the mob may have been
    // moved.
    if (Tile::grass == nullptr || Tile::dirt == nullptr || world()->getTile(x, y - 1, z) != Tile::grass->id) return;
    world()->levelEvent(TILE_BREAK_EVENT, x, y - 1, z, Tile::grass->id);
    world()->setTile(x, y - 1, z, Tile::dirt->id, 4);
    mob->ate();
}

Level* EatTileGoal::world() const { return level != nullptr ? level : mob->level; }

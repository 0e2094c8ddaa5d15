/*
 * Runs a fire from placement until it goes out. onPlace books the first tick, and each tick that
 * finds the fire still supported books the next, so the fire keeps itself going. The age held in
 * the tile's data picks what a tick does, from resting to spreading to consuming the neighbours.
 * Two tables indexed by tile id steer this: flame odds decide whether an empty cell beside a tile
 * can catch, burn odds whether the tile itself is consumed. The constructor fills both, and ids it
 * does not name stay at 0, which means they do not burn.
 */
#include "world/tile/FireTile.h"

#include <algorithm>

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {
// Face neighbours in the order +x, -x, -y, +y, -z, +z.
const int NEIGHBOURS[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
} // namespace

FireTile::FireTile(int id, const std::string& texture) : Tile(id, texture, Material::fire) {
    setFlammable(Tile::wood, 5, 20);
    setFlammable(Tile::woodSlab, 5, 20);
    setFlammable(Tile::woodSlabHalf, 5, 20);
    setFlammable(Tile::fence, 5, 20);
    setFlammable(Tile::fenceGate, 5, 20);
    setFlammable(Tile::sign, 5, 20);
    setFlammable(Tile::wallSign, 5, 20);
    setFlammable(Tile::stairs_wood, 5, 20);
    setFlammable(Tile::woodStairsBirch, 5, 20);
    setFlammable(Tile::woodStairsDark, 5, 20);
    setFlammable(Tile::woodStairsJungle, 5, 20);
    setFlammable(Tile::treeTrunk, 5, 5);
    setFlammable(Tile::leaves, 30, 60);
    setFlammable(Tile::bookshelf, 30, 20);
    setFlammable(Tile::tnt, 15, 100);
    setFlammable(Tile::tallgrass, 60, 100);
    setFlammable(Tile::cloth, 30, 60);
    setFlammable(Tile::woolCarpet, 30, 60);
    setFlammable(Tile::coalBlock, 5, 5);
    setFlammable(Tile::hayBlock, 60, 20);
    setFlammable(Tile::sponge, 30, 60);
    setTicking(true);
    replaceable = true;
}

// A null tile is skipped silently, so a tile not yet built when the constructor runs keeps odds of
// 0.
void FireTile::setFlammable(const Tile* tile, int flame, int burn) {
    if (tile == nullptr || tile->id < 0 || tile->id >= NUM_TILES) return;
    flameOdds[tile->id] = flame;
    burnOdds[tile->id] = burn;
}

bool FireTile::isCubeShaped() { return false; }

int FireTile::getRenderShape() { return 3; }

AABB* FireTile::getAABB(Level*, int, int, int) { return nullptr; }

bool FireTile::isSolidRender() { return false; }

bool FireTile::mayPick() { return false; }

// Solid ground is enough with nothing to burn; without it, one burnable face neighbour must hold
// the fire.
bool FireTile::mayPlace(Level* level, int x, int y, int z) {
    return level->isSolidBlockingTile(x, y - 1, z) || isValidFireLocation(level, x, y, z);
}

int FireTile::getTickDelay() { return 30; }

int FireTile::getResourceCount(Random*) { return 0; }

int FireTile::getRenderLayer() { return 1; }

int FireTile::oddsAt(LevelSource* source, int x, int y, int z) {
    const int t = source->getTile(x, y, z);
    // Ids outside the table read as not burnable instead of indexing past its end.
    return t >= 0 && t < NUM_TILES ? flameOdds[t] : 0;
}

bool FireTile::canBurn(LevelSource* source, int x, int y, int z) {
    return oddsAt(source, x, y, z) > 0;
}

bool FireTile::isValidFireLocation(Level* level, int x, int y, int z) {
    for (const auto& n : NEIGHBOURS) {
        if (canBurn(level, x + n[0], y + n[1], z + n[2])) return true;
    }
    return false;
}

// An occupied cell gives 0, so spread lights empty cells only. Otherwise the strongest neighbour
// counts, not the sum: leaves at 30 next to wood at 5 give 30.
int FireTile::getFireOdds(Level* level, int x, int y, int z) {
    if (!level->isEmptyTile(x, y, z)) return 0;
    int odds = 0;
    for (const auto& n : NEIGHBOURS) odds = getFlammability(level, x + n[0], y + n[1], z + n[2], odds);
    return odds;
}

int FireTile::getFlammability(Level* level, int x, int y, int z, int odds) {
    return std::max(oddsAt(level, x, y, z), odds);
}

// Consumes the tile with a probability of burn odds over chance: leaves (60) at chance 300 go one
// time in five. chance is a divisor and must not be 0. Odds of 0 always return early, since no
// remainder is below 0.
void FireTile::checkBurn(Level* level, int x, int y, int z, int chance, Random* random) {
    const int t = level->getTile(x, y, z);
    const int odds = t >= 0 && t < NUM_TILES ? burnOdds[t] : 0;
    if ((int)(random->genrand_int32() % (unsigned)chance) >= odds) return;
    // Taken from the id read at the top, because the cell holds fire or air by the time destroy is
    // called.
    const bool wasTnt = Tile::tnt != nullptr && t == Tile::tnt->id;
    if ((random->genrand_int32() & 1u) == 0) level->setTile(x, y, z, id, 3);
    else level->setTile(x, y, z, 0, 3);
    if (wasTnt) Tile::tnt->destroy(level, x, y, z, 1);
}

// Chance 1 makes the remainder 0, so each neighbour with burn odds above 0 is consumed for
// certain.
void FireTile::burnAll(Level* level, int x, int y, int z, Random* random) {
    for (const auto& n : NEIGHBOURS) checkBurn(level, x + n[0], y + n[1], z + n[2], 1, random);
}

void FireTile::tick(Level* level, int x, int y, int z, Random* random) {
    if (!mayPlace(level, x, y, z)) {
        level->setTile(x, y, z, 0, 3);
        return;
    }
    // The tests further down use this value, not the one that may be stored just below.
    const int age = level->getData(x, y, z);
    if (age < 15) {
        // The division applies to the remainder alone: 0 and 1 give 0, 2 gives 1. The age so rises
        // about one tick in three and stops at 15.
        level->setData(x, y, z, age + (int)(random->genrand_int32() % 3u) / 2, 4);
    }
    // The delay is 30 to 39 ticks.
    level->addToTickNextTick(x, y, z, id, getTickDelay() + (int)(random->genrand_int32() % 10u));

    const int below = level->getTile(x, y - 1, z);
    const bool onNetherrack = Tile::netherrack != nullptr && below == Tile::netherrack->id;
    // Netherrack below skips both ways of dying out in this block, whatever the age.
    if (!onNetherrack) {
        if (!isValidFireLocation(level, x, y, z)) {
            // With no fuel around, fire on solid ground lasts only while its age is 3 or less.
            if (!level->isSolidBlockingTile(x, y - 1, z) || age > 3) level->setTile(x, y, z, 0, 3);
            return;
        }
        // Fire with fuel beside or above it but none below may die at age 15, one time in four;
        // fuel below rules that out.
        if (!canBurn(level, x, y - 1, z)) {
            if (age == 15) {
                if ((random->genrand_int32() & 3u) == 0) level->setTile(x, y, z, 0, 3);
                else burnAll(level, x, y, z, random);
            } else if ((age & 1) == 0) {
                spread(level, x, y, z, age, random);
            }
            return;
        }
    }
    // The stage rule: odd ages rest, 15 burns everything, even ages spread.
    if (age == 15) burnAll(level, x, y, z, random);
    else if ((age & 1) == 0) spread(level, x, y, z, age, random);
}

void FireTile::spread(Level* level, int x, int y, int z, int age, Random* random) {
    // tick calls this with even ages, so spreading runs from age 4 to 14.
    if (age == 0 || age == 2) return;
    checkBurn(level, x + 1, y, z, 300, random);
    checkBurn(level, x - 1, y, z, 300, random);
    checkBurn(level, x, y - 1, z, 250, random);
    checkBurn(level, x, y + 1, z, 250, random);
    checkBurn(level, x, y, z - 1, 300, random);
    checkBurn(level, x, y, z + 1, 300, random);
    for (int xx = x - 1; xx <= x + 1; xx++) {
        for (int zz = z - 1; zz <= z + 1; zz++) {
            for (int yy = y - 1; yy <= y + 4; yy++) {
                if (xx == x && yy == y && zz == z) continue;
                // Height thins the chance: the divisor is 100 up to y + 1, then 200, 300 and 400.
                // Beside leaves (30), 31 draws in 100 light a cell at y + 1, but 31 in 400 at y +
                // 4.
                const int odds = yy <= y + 1 ? 100 : 100 * (yy - y);
                const int f = getFireOdds(level, xx, yy, zz);
                // Without the f > 0 test a remainder of 0 would light cells that have no fuel
                // beside them.
                if (f > 0 && (int)(random->genrand_int32() % (unsigned)odds) <= f) {
                    level->setTile(xx, yy, zz, id, 3);
                }
            }
        }
    }
}

void FireTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    if (!level->isSolidBlockingTile(x, y - 1, z) && !isValidFireLocation(level, x, y, z)) {
        level->setTile(x, y, z, 0, 3);
    }
}

void FireTile::onPlace(Level* level, int x, int y, int z) {
    if (!level->isSolidBlockingTile(x, y - 1, z) && !isValidFireLocation(level, x, y, z)) {
        level->setTile(x, y, z, 0, 3);
        return;
    }
    level->addToTickNextTick(x, y, z, id, getTickDelay());
}

void FireTile::animateTick(Level* level, int x, int y, int z, Random* random) {
    const float a = random->nextFloat();
    const float b = random->nextFloat();
    level->playSound((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, "fire.fire", 1.0f + a,
                     b * 0.7f + 0.3f);
    const ParticleType smoke = ParticleType(3);
    if (level->isSolidBlockingTile(x, y - 1, z) || canBurn(level, x, y - 1, z)) {
        for (int i = 0; i < 3; i++) {
            // Separate locals fix the order of the draws, which C++ leaves open between function
            // arguments.
            const float r1 = random->nextFloat(), r2 = random->nextFloat(), r3 = random->nextFloat();
            level->addParticle(smoke, (float)x + r1, (float)y + r2 * 0.5f + 0.5f, (float)z + r3, 0,
                               0, 0, 250);
        }
        return;
    }
    struct Face {
        int dx, dy, dz;
    };
    // The face below is left out because this part is reached only when the tile below cannot
    // burn.
    static const Face faces[5] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}};
    for (const Face& f : faces) {
        if (!canBurn(level, x + f.dx, y + f.dy, z + f.dz)) continue;
        for (int i = 0; i < 2; i++) {
            const float r1 = random->nextFloat(), r2 = random->nextFloat(), r3 = random->nextFloat();
            float px = (float)x + r1, py = (float)y + r2, pz = (float)z + r3;
            // Smoke hugs the burning side: for the +x face a draw of 0.5 gives x + 0.95.
            if (f.dx == -1) px = (float)x + r1 * 0.1f;
            if (f.dx == 1) px = (float)x + 1 - r1 * 0.1f;
            if (f.dz == -1) pz = (float)z + r3 * 0.1f;
            if (f.dz == 1) pz = (float)z + 1 - r3 * 0.1f;
            if (f.dy == 1) py = (float)y + 1 - r2 * 0.1f;
            level->addParticle(smoke, px, py, pz, 0, 0, 0, 250);
        }
    }
}

/*
 * Builds a stair out of boxes: a half-height base, a step above or below it, and sometimes a
 * quarter piece for an inner corner. Collision, through addAABBs, writes each box into the tile's
 * shape in turn and looks at neighbouring stairs; picking, through clip, instead tests eight
 * eighths and discards the two that are hollow for the data. Both borrow the one shape of the tile
 * object and put the full cube back at the end. Much else is forwarded to baseTile, with the
 * coordinates of the stair's own cell.
 */
#include "world/tile/StairTile.h"

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"

// Eighths are numbered as in clipStep: bit 0 is the high x half, bit 1 the high y half, bit 2 the
// high z half. Data 0 has its step at high x, so the eighths with low x and high y are hollow: 2
// and 6.
const int StairTile::DEAD_SPACES[8][2] = {{2, 6}, {3, 7}, {2, 3}, {6, 7},
                                          {0, 4}, {1, 5}, {0, 1}, {4, 5}};

namespace {

// Step ranges of a facing: the half of the cell on its own side.
struct Range {
    float lo, hi;
};

Range stepRange(int facing) {
    return (facing == 0 || facing == 2) ? Range{0.5f, 1.0f} : Range{0.0f, 0.5f};
}

bool onXAxis(int facing) { return facing == 0 || facing == 1; }

// The neighbour offset on a facing's own side.
void sideOffset(int facing, int& dx, int& dz) {
    dx = facing == 0 ? 1 : facing == 1 ? -1 : 0;
    dz = facing == 2 ? 1 : facing == 3 ? -1 : 0;
}

// Two stairs form a corner only when one climbs along x and the other along z.
bool crossed(int f, int g) { return onXAxis(f) != onXAxis(g); }

} // namespace

// The base tile is dereferenced here and in the forwarding methods, so it must be non-null, have
// its material, hardness, resistance and sound already set, and outlive the stair.
StairTile::StairTile(int tileId, Tile* base, int data)
    : Tile(tileId, base->material), baseTile(base), baseData(data) {
    setDestroyTime(base->destroyTime);
    setExplodeable(base->explosionResistance / 3.0f);
    setSoundType(*base->soundType);
    setLightBlock(255);
    randomizedFaces = base->randomizedFaces;
}

int StairTile::getTileType() { return 1; }

bool StairTile::isCubeShaped() { return false; }

int StairTile::getRenderShape() { return 10; }

void StairTile::updateShape(LevelSource*, int, int, int) {
    // While clip runs, clipStep picks one eighth: step 5 gives x 0.5 to 1, y 0 to 0.5 and z 0.5 to
    // 1.
    if (isClipping) {
        const float x0 = 0.5f * (float)(clipStep & 1);
        const float y0 = 0.5f * (float)((clipStep >> 1) & 1);
        const float z0 = 0.5f * (float)((clipStep >> 2) & 1);
        setShape(x0, y0, z0, x0 + 0.5f, y0 + 0.5f, z0 + 0.5f);
    } else {
        setShape(0, 0, 0, 1, 1, 1);
    }
}

// Stairs are recognised by render shape 10, not by class. The range test comes first because id
// indexes the tiles array.
bool StairTile::isStairs(int id) {
    return id > 0 && id < NUM_TILES && Tile::tiles[id] != nullptr &&
           Tile::tiles[id]->getRenderShape() == 10;
}

// The data must match exactly, facing and upside-down bit alike: such a neighbour continues this
// stair's run, and the corner is then not formed.
bool StairTile::isLockAttached(LevelSource* source, int x, int y, int z, int data) {
    return isStairs(source->getTile(x, y, z)) && source->getData(x, y, z) == data;
}

void StairTile::setBaseShape(LevelSource* source, int x, int y, int z) {
    if ((source->getData(x, y, z) & 4) != 0) setShape(0, 0.5f, 0, 1, 1, 1);
    else setShape(0, 0, 0, 1, 0.5f, 1);
}

// Writes the step, cut to a quarter when an outer corner forms, and returns true if it stayed full
// width. Data 0 with stairs of data 2 at x + 1 leaves x, y and z all 0.5 to 1, unless the cell at
// z - 1 holds stairs of data 0.
bool StairTile::setStepShape(LevelSource* source, int x, int y, int z) {
    const int d = source->getData(x, y, z);
    const int f = d & 3;
    const bool upsideDown = (d & 4) != 0;
    const float y0 = upsideDown ? 0.0f : 0.5f;
    const float y1 = upsideDown ? 0.5f : 1.0f;
    const Range own = stepRange(f);
    Range other{0.0f, 1.0f};
    bool straight = true;

    int bx, bz;
    sideOffset(f, bx, bz);
    const int back = source->getTile(x + bx, y, z + bz);
    const int backData = source->getData(x + bx, y, z + bz);
    if (isStairs(back) && ((backData & 4) != 0) == upsideDown && crossed(f, backData & 3)) {
        const int g = backData & 3;
        int gx, gz;
        sideOffset(g, gx, gz);
        if (!isLockAttached(source, x - gx, y, z - gz, d)) {
            other = stepRange(g);
            straight = false;
        }
    }
    if (onXAxis(f)) setShape(own.lo, y0, other.lo, own.hi, y1, other.hi);
    else setShape(other.lo, y0, own.lo, other.hi, y1, own.hi);
    return straight;
}

// Looks at the neighbour on the open side, away from the step. Data 0 with stairs of data 2 at x -
// 1 adds x 0 to 0.5, z 0.5 to 1, unless the cell at z + 1 holds stairs of data 0. On false the
// shape is left as the previous piece set it, so the caller must not add it again.
bool StairTile::setInnerPieceShape(LevelSource* source, int x, int y, int z) {
    const int d = source->getData(x, y, z);
    const int f = d & 3;
    const bool upsideDown = (d & 4) != 0;
    int bx, bz;
    sideOffset(f, bx, bz);
    const int front = source->getTile(x - bx, y, z - bz);
    const int frontData = source->getData(x - bx, y, z - bz);
    if (!isStairs(front) || ((frontData & 4) != 0) != upsideDown || !crossed(f, frontData & 3))
        return false;
    const int g = frontData & 3;
    int gx, gz;
    sideOffset(g, gx, gz);
    if (isLockAttached(source, x + gx, y, z + gz, d)) return false;

    const Range step = stepRange(f);
    const Range away = step.lo == 0.0f ? Range{0.5f, 1.0f} : Range{0.0f, 0.5f};
    const Range other = stepRange(g);
    const float y0 = upsideDown ? 0.0f : 0.5f;
    const float y1 = upsideDown ? 0.5f : 1.0f;
    if (onXAxis(f)) setShape(away.lo, y0, other.lo, away.hi, y1, other.hi);
    else setShape(other.lo, y0, away.lo, other.hi, y1, away.hi);
    return true;
}

void StairTile::addAABBs(Level* level, int x, int y, int z, const AABB* box,
                         std::vector<AABB>& out) {
    setBaseShape(level, x, y, z);
    Tile::addAABBs(level, x, y, z, box, out);
    const bool straight = setStepShape(level, x, y, z);
    Tile::addAABBs(level, x, y, z, box, out);
    // An inner piece is tried only beside a full-width step; an outer corner takes precedence.
    if (straight && setInnerPieceShape(level, x, y, z)) Tile::addAABBs(level, x, y, z, box, out);
    setShape(0, 0, 0, 1, 1, 1);
}

HitResult StairTile::clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) {
    const int data = level->getData(x, y, z);
    HitResult hits[8];
    isClipping = true;
    for (int i = 0; i < 8; i++) {
        clipStep = i;
        hits[i] = Tile::clip(level, x, y, z, from, to);
    }
    isClipping = false;
    // The hollow pair depends on the data alone; neighbouring stairs are not consulted here.
    hits[DEAD_SPACES[data & 7][0]] = HitResult();
    hits[DEAD_SPACES[data & 7][1]] = HitResult();

    int best = -1;
    float bestDist = 0.0f;
    for (int i = 0; i < 8; i++) {
        if (hits[i].type == HitResult::NOTHING) continue;
        // Distance is measured from the far end of the ray, so the largest value is the hit
        // nearest its start. Equal distances keep the lower index.
        const float dist = hits[i].pos.distanceToSqr(to);
        if (dist > bestDist) {
            best = i;
            bestDist = dist;
        }
    }
    // isClipping is already false, so this restores the full cube.
    updateShape(level, x, y, z);
    return best >= 0 ? hits[best] : HitResult();
}

int StairTile::getPlacementDataValue(Level*, int, int, int, int face, float, float hitY, float,
                                     Mob* placer, int itemValue) {
    int upsideDown;
    if (face == 0) upsideDown = 4;
    else if (face == 1) upsideDown = itemValue & 4;
    else upsideDown = hitY > 0.5f ? 4 : (itemValue & 4);
    const float yaw = placer != nullptr ? placer->yaw : 0.0f;
    // Rounds the yaw to the nearest quarter turn, and the mask wraps negatives. Yaw 90 gives q 1
    // and facing 1; yaw -90 gives -1, wrapped to 3, and facing 0.
    const int q = Mth::floor(yaw * 4.0f / 360.0f + 0.5f) & 3;
    static const int FACING[4] = {2, 1, 3, 0};
    return FACING[q] | upsideDown;
}

bool StairTile::isSolidRender() { return false; }

void StairTile::onPlace(Level* level, int x, int y, int z) {
    Tile::neighborChanged(level, x, y, z, x, y, z, 0);
    baseTile->onPlace(level, x, y, z);
}

// ---- handed to the base tile ----

const TextureUVCoordinateSet& StairTile::getTexture(int face) {
    return baseTile->getTexture(face, baseData);
}

const TextureUVCoordinateSet& StairTile::getTexture(int face, int) {
    return baseTile->getTexture(face, baseData);
}

const TextureUVCoordinateSet& StairTile::getTexture(LevelSource*, int, int, int, int face) {
    return baseTile->getTexture(face, baseData);
}

void StairTile::addLights(Level* level, int x, int y, int z) { baseTile->addLights(level, x, y, z); }

float StairTile::getBrightness(LevelSource* source, int x, int y, int z) {
    return baseTile->getBrightness(source, x, y, z);
}

AABB StairTile::getTileAABB(Level* level, int x, int y, int z) {
    return baseTile->getTileAABB(level, x, y, z);
}

bool StairTile::mayPick() { return baseTile->mayPick(); }

bool StairTile::mayPick(int data, bool liquid) { return baseTile->mayPick(data, liquid); }

bool StairTile::mayPlace(Level* level, int x, int y, int z, unsigned char) {
    return baseTile->mayPlace(level, x, y, z);
}

int StairTile::getTickDelay() { return baseTile->getTickDelay(); }

void StairTile::tick(Level* level, int x, int y, int z, Random* random) {
    baseTile->tick(level, x, y, z, random);
}

void StairTile::animateTick(Level* level, int x, int y, int z, Random* random) {
    baseTile->animateTick(level, x, y, z, random);
}

void StairTile::destroy(Level* level, int x, int y, int z, int data) {
    baseTile->destroy(level, x, y, z, data);
}

void StairTile::onRemove(Level* level, int x, int y, int z) { baseTile->onRemove(level, x, y, z); }

int StairTile::getResourceCount(Random* random) { return baseTile->getResourceCount(random); }

float StairTile::getExplosionResistance(Entity* source) {
    return baseTile->getExplosionResistance(source);
}

void StairTile::wasExploded(Level* level, int x, int y, int z) {
    baseTile->wasExploded(level, x, y, z);
}

int StairTile::getRenderLayer() { return baseTile->getRenderLayer(); }

bool StairTile::use(Level* level, int x, int y, int z, Player* player) {
    return baseTile->use(level, x, y, z, player);
}

void StairTile::stepOn(Level* level, int x, int y, int z, Entity* entity) {
    baseTile->stepOn(level, x, y, z, entity);
}

void StairTile::prepareRender(Level* level, int x, int y, int z) {
    baseTile->prepareRender(level, x, y, z);
}

void StairTile::attack(Level* level, int x, int y, int z, Player* player) {
    baseTile->attack(level, x, y, z, player);
}

void StairTile::handleEntityInside(Level* level, int x, int y, int z, Entity* entity, Vec3& flow) {
    baseTile->handleEntityInside(level, x, y, z, entity, flow);
}

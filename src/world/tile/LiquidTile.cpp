/*
 * Holds what flowing and still liquids share: drawing, current, hardening of lava and fire
 * spreading. Water and lava run the same code and part ways by comparing material, so neighbours
 * of either form count as the same liquid. getFlow builds the current from depth differences, and
 * both the push on entities and the angle from getSlopeAngle come from it. onPlace and
 * neighborChanged lead to updateLiquid, which may replace the tile, so a caller has to read the
 * tile again before treating it as liquid.
 */
#include "world/tile/LiquidTile.h"

#include <algorithm>
#include <cmath>

#include "math/Mth.h"
#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"

LiquidTile::LiquidTile(int id, const Material* mat, const std::string& top, const std::string& side)
    : Tile(id, top, mat), topTexture(getTextureUVCoordinateSet(top, 0)),
      sideTexture(getTextureUVCoordinateSet(side, 0)), frames(getTextureItem(top)) {
    replaceable = true;
}

bool LiquidTile::isLava() const { return material == Material::lava; }

bool LiquidTile::isCubeShaped() { return false; }

int LiquidTile::getRenderShape() { return 4; }

// Takes the brighter of this cell and the one above, so a liquid under a lit cell shows that
// light.
float LiquidTile::getBrightness(LevelSource* source, int x, int y, int z) {
    return std::max(source->getBrightness(x, y, z), source->getBrightness(x, y + 1, z));
}

// The coordinates are those of the cell beyond the face, not of the liquid, as the calls in
// getFlow show. Faces against the same liquid or ice are dropped; face 1 is otherwise drawn
// without asking Tile.
bool LiquidTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    const Material* m = source->getMaterial(x, y, z);
    if (m == material || m == Material::ice) return false;
    if (face == 1) return true;
    return Tile::shouldRenderFace(source, x, y, z, face);
}

const TextureUVCoordinateSet& LiquidTile::getTexture(int face) {
    return face <= 1 ? topTexture : sideTexture;
}

AABB* LiquidTile::getAABB(Level*, int, int, int) { return nullptr; }

bool LiquidTile::isSolidRender() { return false; }

bool LiquidTile::isLiquidTile() { return true; }

// Depths 1 and up, falling liquid included, cannot be picked even when the caller asks for
// liquids.
bool LiquidTile::mayPick(int data, bool liquid) { return liquid && data == 0; }

int LiquidTile::getTickDelay() {
    if (material == Material::water) return 5;
    if (material == Material::lava) return 30;
    return 0;
}

void LiquidTile::tick(Level*, int, int, int, Random*) {}

void LiquidTile::animateTick(Level* level, int x, int y, int z, Random* random) {
    if (!isLava()) return;
    if (level->getMaterial(x, y + 1, z) != Material::air || level->isSolidRenderTile(x, y + 1, z)) {
        return;
    }
    if (random->genrand_int32() % 100u != 0) return;
    const float a = random->nextFloat();
    const float b = random->nextFloat();
    level->addParticle(ParticleType(6), (float)x + a, (float)y + maxY, (float)z + b, 0, 0, 0, 0);
}

void LiquidTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    updateLiquid(level, x, y, z);
}

void LiquidTile::onPlace(Level* level, int x, int y, int z) { updateLiquid(level, x, y, z); }

int LiquidTile::getResource(int, Random*) { return 0; }

int LiquidTile::getResourceCount(Random*) { return 0; }

int LiquidTile::getRenderLayer() { return material == Material::water ? 2 : 0; }

// flow accumulates: half of this cell's current is added to what the caller passed in, so several
// cells can contribute.
void LiquidTile::handleEntityInside(Level* level, int x, int y, int z, Entity*, Vec3& flow) {
    const Vec3 f = getFlow(level, x, y, z);
    flow = Vec3(flow.x + f.x * 0.5f, flow.y + f.y * 0.5f, flow.z + f.z * 0.5f);
}

int LiquidTile::getColor(LevelSource*, int, int, int) { return (int)0x999999FFu; }

const TextureUVCoordinateSet& LiquidTile::getTextureNum(int i) { return frames.getUV(i); }

// -1 means the cell is not this liquid, so callers must test the sign before using the result as a
// depth.
int LiquidTile::getDepth(LevelSource* source, int x, int y, int z) {
    return source->getMaterial(x, y, z) == material ? source->getData(x, y, z) : -1;
}

// Folds falling liquid into full: 11 becomes 0, while 5 and -1 pass through.
int LiquidTile::getRenderedDepth(LevelSource* source, int x, int y, int z) {
    const int d = getDepth(source, x, y, z);
    return d > 7 ? 0 : d;
}

Vec3 LiquidTile::getFlow(LevelSource* source, int x, int y, int z) {
    float fx = 0, fy = 0, fz = 0;
    const int mid = getRenderedDepth(source, x, y, z);
    static const int sides[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (const auto& s : sides) {
        const int nx = x + s[0], nz = z + s[1];
        int t = getRenderedDepth(source, nx, y, nz);
        if (t >= 0) {
            // The pull points toward shallower liquid: with mid 2, a depth of 3 at x + 1 adds 1 to
            // fx, and a depth of 1 at x - 1 also adds 1.
            fx += (float)(s[0] * (t - mid));
            fz += (float)(s[1] * (t - mid));
        } else if (!source->getMaterial(nx, y, nz)->blocksMotion()) {
            // An open side with this liquid one block lower counts as 8 further down, so the edge
            // pulls outward even from the shallowest cell: mid 7 beside a full lower cell gives 0
            // + 8 - 7 = 1.
            t = getRenderedDepth(source, nx, y - 1, nz);
            if (t >= 0) {
                fx += (float)(s[0] * (t + 8 - mid));
                fz += (float)(s[1] * (t + 8 - mid));
            }
        }
    }
    Vec3 flow(fx, fy, fz);
    if (source->getData(x, y, z) >= 8) {
        const bool open = shouldRenderFace(source, x, y, z - 1, 2) ||
                          shouldRenderFace(source, x, y, z + 1, 3) ||
                          shouldRenderFace(source, x - 1, y, z, 4) ||
                          shouldRenderFace(source, x + 1, y, z, 5) ||
                          shouldRenderFace(source, x, y + 1, z - 1, 2) ||
                          shouldRenderFace(source, x, y + 1, z + 1, 3) ||
                          shouldRenderFace(source, x - 1, y + 1, z, 4) ||
                          shouldRenderFace(source, x + 1, y + 1, z, 5);
        // Subtracting 6 after normalizing lets the downward part dominate: a horizontal pull of
        // length 1 ends as about 0.16 sideways and -0.99 in y.
        if (open) {
            const Vec3 n = flow.normalized();
            flow = Vec3(n.x, n.y - 6.0f, n.z);
        }
    }
    return flow.normalized();
}

void LiquidTile::fizz(Level* level, int x, int y, int z) {
    const float a = level->random.nextFloat();
    const float b = level->random.nextFloat();
    // With a and b between 0 and 1, the last argument stays between 1.8 and 3.4.
    level->playSound((float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, "random.fizz", 0.5f,
                     2.6f + (a - b) * 0.8f);
    for (int i = 0; i < 8; i++) {
        const float r1 = Mth::random();
        const float r2 = Mth::random();
        level->addParticle(ParticleType(3), (float)x + r1, (float)y + 1.2f, (float)z + r2, 0, 0, 0,
                           250);
    }
}

// Acts only on lava that still occupies the cell. Water at the four sides or above counts; water
// below is handled by spreadFrom in the flowing form.
void LiquidTile::updateLiquid(Level* level, int x, int y, int z) {
    if (level->getTile(x, y, z) != id || !isLava()) return;
    const bool water = level->getMaterial(x, y, z - 1) == Material::water ||
                       level->getMaterial(x, y, z + 1) == Material::water ||
                       level->getMaterial(x - 1, y, z) == Material::water ||
                       level->getMaterial(x + 1, y, z) == Material::water ||
                       level->getMaterial(x, y + 1, z) == Material::water;
    if (!water) return;
    const int data = level->getData(x, y, z);
    // At depth 5 and above neither branch applies: the tile stays lava and only fizz runs.
    if (data == 0) {
        if (Tile::obsidian != nullptr) level->setTile(x, y, z, Tile::obsidian->id, 3);
    } else if (data <= 4) {
        if (Tile::stoneBrick != nullptr) level->setTile(x, y, z, Tile::stoneBrick->id, 3);
    }
    fizz(level, x, y, z);
}

// Makes ten tries, each at an offset of -2 to 1 per axis, and needs a flammable tile there with an
// empty cell touching it. Nothing happens under instaTick or while Tile::fire is unset.
void LiquidTile::_trySpreadFire(Level* level, int x, int y, int z, Random* random) {
    if (level->instaTick || Tile::fire == nullptr) return;
    static const int vecs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 10; i++) {
        const int px = x - 2 + (int)(random->genrand_int32() & 3u);
        const int py = y - 2 + (int)(random->genrand_int32() & 3u);
        const int pz = z - 2 + (int)(random->genrand_int32() & 3u);
        const int t = level->getTile(px, py, pz);
        if (t <= 0 || !level->getMaterial(px, py, pz)->isFlammable()) continue;
        for (const auto& v : vecs) {
            if (level->getTile(px + v[0], py + v[1], pz + v[2]) == 0) {
                level->setTile(px + v[0], py + v[1], pz + v[2], Tile::fire->id, 3);
                // Stops at the first empty neighbour in vecs order, so one try lights at most one
                // fire.
                break;
            }
        }
    }
}

// Being static, it borrows the registered water or lava tile to reach getFlow, whose material
// comparison covers both forms. -1000 stands for no angle: another material, or no horizontal
// flow.
float LiquidTile::getSlopeAngle(LevelSource* source, int x, int y, int z, const Material* m) {
    Vec3 flow;
    if (m == Material::water && Tile::water != nullptr) {
        flow = dynamic_cast<LiquidTile*>(Tile::water) == nullptr ? Vec3() : dynamic_cast<LiquidTile*>(Tile::water)->getFlow(source, x, y, z);
    } else if (m == Material::lava && Tile::lava != nullptr) {
        flow = dynamic_cast<LiquidTile*>(Tile::lava) == nullptr ? Vec3() : dynamic_cast<LiquidTile*>(Tile::lava)->getFlow(source, x, y, z);
    } else {
        return -1000.0f;
    }
    if (flow.x == 0.0f && flow.z == 0.0f) return -1000.0f;
    // Taking off a quarter turn makes flow along +z angle 0 and flow along +x about -1.57.
    return std::atan2(flow.z, flow.x) - 1.5708f;
}

/*
 * Gives one class the shape, face culling and placement rules of both a half slab and its double
 * form, chosen by fullSize. For a half slab, bit 8 of the cell's data selects the half; it is set
 * on placement and read back when shape, faces or isBottomSlab are worked out. The shape belongs
 * to the tile object, not to the cell, so updateShape must run for a cell before its shape is
 * used.
 */
#include "world/tile/SlabTile.h"

#include "world/Facing.h"
#include "world/level/Level.h"

namespace {

bool isHalfSlabId(int id) {
    return (Tile::stoneSlabHalf != nullptr && id == Tile::stoneSlabHalf->id) ||
           (Tile::woodSlabHalf != nullptr && id == Tile::woodSlabHalf->id);
}

} // namespace

SlabTile::SlabTile(int tileId, const std::string&, bool full, const Material* mat)
    : Tile(tileId, std::string("planks"), mat), fullSize(full) {
    if (fullSize) setShape(0, 0, 0, 1, 1, 1);
    else setShape(0, 0, 0, 1, 0.5f, 1);
    setLightBlock(255);
}

int SlabTile::getTileType() { return 2; }

bool SlabTile::isCubeShaped() { return fullSize; }

void SlabTile::updateShape(LevelSource* source, int x, int y, int z) {
    if (fullSize) setShape(0, 0, 0, 1, 1, 1);
    else if ((source->getData(x, y, z) & 8) != 0) setShape(0, 0.5f, 0, 1, 1, 1);
    else setShape(0, 0, 0, 1, 0.5f, 1);
}

void SlabTile::updateDefaultShape() {
    if (fullSize) setShape(0, 0, 0, 1, 1, 1);
    else setShape(0, 0, 0, 1, 0.5f, 1);
}

bool SlabTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    if (fullSize) return Tile::shouldRenderFace(source, x, y, z, face);
    if (face < 0 || face > 5) return Tile::shouldRenderFace(source, x, y, z, face);
    // The slab itself lies behind the face.
    int bx = x, by = y, bz = z;
    // For face 1 and y = 65, the step down gives the slab's own y of 64.
    Facing::step(Facing::OPPOSITE_FACING[face], bx, by, bz);
    const bool upper = (source->getData(bx, by, bz) & 8) != 0;
    const bool sameHalf = isHalfSlabId(source->getTile(x, y, z)) &&
                          ((source->getData(x, y, z) & 8) != 0) == upper;
    if ((face == 1 && !upper) || (face == 0 && upper)) return true; // the face inside the cell
    const bool base = Tile::shouldRenderFace(source, x, y, z, face);
    if (face == 0 || face == 1) return base || !sameHalf;
    // Side faces cover each other only between slabs in the same half, so a lower slab beside an
    // upper one keeps its side.
    return base && !sameHalf;
}

void SlabTile::addAABBs(Level* level, int x, int y, int z, const AABB* box,
                        std::vector<AABB>& out) {
    updateShape(level, x, y, z);
    Tile::addAABBs(level, x, y, z, box, out);
}

bool SlabTile::isSolidRender() { return fullSize; }

int SlabTile::getResourceCount(Random*) { return fullSize ? 2 : 1; }

int SlabTile::getPlacementDataValue(Level*, int, int, int, int face, float, float hitY, float,
                                    Mob*, int itemValue) {
    if (fullSize) return itemValue;
    // On a side face, item value 3 becomes 11 at hitY 0.7 but stays 3 at exactly 0.5.
    if (face == 0 || (face >= 2 && face <= 5 && hitY > 0.5f)) return itemValue | 8;
    return itemValue;
}

bool SlabTile::isBottomSlab(LevelSource* source, int x, int y, int z) {
    return (source->getData(x, y, z) & 8) == 0;
}

/*
 * Picks a draw routine for a tile from its render shape and turns faces into four textured
 * vertices each in the shared tesselator. tesselateInWorld is the way in: it drops buried cubes,
 * lets the tile set its bounds for the cell, clears rotations and mirroring, and then dispatches.
 * The named face methods all end in emitFace, which reads those bounds, the rotation and the
 * texture override from members and looks up corners and texture coordinates in constant tables.
 * Because that state lives in the renderer and the tile, it must be set before the first face is
 * emitted.
 */
#include "client/renderer/tile/TileRenderer.h"

#include <cstdint>

#include "client/renderer/Tesselator.h"
#include "client/renderer/tile/TileSnapshot.h"
#include "math/Vec3.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/tile/BaseRailTile.h"
#include "world/tile/FenceGateTile.h"
#include "world/tile/FenceTile.h"
#include "world/tile/StairTile.h"
#include "world/tile/ThinFenceTile.h"
#include "world/tile/Tile.h"
#include "world/tile/WallTile.h"

namespace {

// Shape bounds by index: the lower corner, then the upper one, so that a
// bound's partner on the same axis is three further on.
enum Bound : uint8_t { X0, Y0, Z0, X1, Y1, Z1 };

// One texture coordinate of a face vertex: U(s) or U'(s) for u, V(s) or
// V'(s) for v, s being one shape bound.
struct Coord {
    bool uFlipped;
    Bound uBound;
    bool vFlipped;
    Bound vBound;
};

// With u0 = 0.5, u1 = 0.75 and s = 0.25, N gives 0.5625 and P gives 0.6875.
constexpr bool N = false; // U(s) = u0 + s du
constexpr bool P = true;  // U'(s) = u1 - s du

// Texture coordinates of the four vertices, by face and rotation.
constexpr Coord kCoords[6][4][4] = {
    {// down
     {{N, X0, N, Z1}, {N, X0, N, Z0}, {N, X1, N, Z0}, {N, X1, N, Z1}},
     {{P, Z1, N, X0}, {P, Z0, N, X0}, {P, Z0, N, X1}, {P, Z1, N, X1}},
     {{N, Z1, P, X0}, {N, Z0, P, X0}, {N, Z0, P, X1}, {N, Z1, P, X1}},
     {{P, X0, P, Z1}, {P, X0, P, Z0}, {P, X1, P, Z0}, {P, X1, P, Z1}}},
    {// up
     {{N, X1, N, Z1}, {N, X1, N, Z0}, {N, X0, N, Z0}, {N, X0, N, Z1}},
     {{N, Z1, P, X1}, {N, Z0, P, X1}, {N, Z0, P, X0}, {N, Z1, P, X0}},
     {{P, Z1, N, X1}, {P, Z0, N, X1}, {P, Z0, N, X0}, {P, Z1, N, X0}},
     {{P, X1, P, Z1}, {P, X1, P, Z0}, {P, X0, P, Z0}, {P, X0, P, Z1}}},
    {// north
     {{N, X1, P, Y1}, {N, X0, P, Y1}, {N, X0, P, Y0}, {N, X1, P, Y0}},
     {{P, Y0, N, X0}, {P, Y0, N, X1}, {P, Y1, N, X1}, {P, Y1, N, X0}},
     {{N, Y0, P, X0}, {N, Y0, P, X1}, {N, Y1, P, X1}, {N, Y1, P, X0}},
     {{P, X1, N, Y1}, {P, X0, N, Y1}, {P, X0, N, Y0}, {P, X1, N, Y0}}},
    {// south
     {{N, X0, P, Y1}, {N, X0, P, Y0}, {N, X1, P, Y0}, {N, X1, P, Y1}},
     {{N, Y0, P, X0}, {N, Y1, P, X0}, {N, Y1, P, X1}, {N, Y0, P, X1}},
     {{P, Y0, N, X0}, {P, Y1, N, X0}, {P, Y1, N, X1}, {P, Y0, N, X1}},
     {{P, X0, N, Y1}, {P, X0, N, Y0}, {P, X1, N, Y0}, {P, X1, N, Y1}}},
    {// west
     {{N, Z1, P, Y1}, {N, Z0, P, Y1}, {N, Z0, P, Y0}, {N, Z1, P, Y0}},
     {{N, Y0, P, Z1}, {N, Y0, P, Z0}, {N, Y1, P, Z0}, {N, Y1, P, Z1}},
     {{P, Y0, N, Z1}, {P, Y0, N, Z0}, {P, Y1, N, Z0}, {P, Y1, N, Z1}},
     {{P, Z1, N, Y1}, {P, Z0, N, Y1}, {P, Z0, N, Y0}, {P, Z1, N, Y0}}},
    {// east
     {{N, Z0, P, Y0}, {N, Z1, P, Y0}, {N, Z1, P, Y1}, {N, Z0, P, Y1}},
     {{P, Y1, N, Z1}, {P, Y1, N, Z0}, {P, Y0, N, Z0}, {P, Y0, N, Z1}},
     {{N, Y1, P, Z1}, {N, Y1, P, Z0}, {N, Y0, P, Z0}, {N, Y0, P, Z1}},
     {{P, Z0, N, Y0}, {P, Z1, N, Y0}, {P, Z1, N, Y1}, {P, Z0, N, Y1}}},
};

// Vertex positions of each face as shape bounds (x, y, z).
constexpr Bound kCorners[6][4][3] = {
    {{X0, Y0, Z1}, {X0, Y0, Z0}, {X1, Y0, Z0}, {X1, Y0, Z1}},
    {{X1, Y1, Z1}, {X1, Y1, Z0}, {X0, Y1, Z0}, {X0, Y1, Z1}},
    {{X0, Y1, Z0}, {X1, Y1, Z0}, {X1, Y0, Z0}, {X0, Y0, Z0}},
    {{X0, Y1, Z1}, {X0, Y0, Z1}, {X1, Y0, Z1}, {X1, Y1, Z1}},
    {{X0, Y1, Z1}, {X0, Y1, Z0}, {X0, Y0, Z0}, {X0, Y0, Z1}},
    {{X1, Y0, Z1}, {X1, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}},
};

// The face order here is the one kCoords, kCorners, faceRotation and the randomizedFaces bits
// share: down, up, north (-z), south (+z), west (-x), east (+x). Changing it in one place means
// changing it in all of them.
const Vec3* faceNormal(int face) {
    static const Vec3* const normals[6] = {&Vec3::NEG_UNIT_Y, &Vec3::UNIT_Y, &Vec3::NEG_UNIT_Z,
                                           &Vec3::UNIT_Z,     &Vec3::NEG_UNIT_X, &Vec3::UNIT_X};
    return normals[face];
}

// Bounds of exactly 0 and 1 still count as inside.
bool leavesCell(float lower, float upper) { return lower < 0.0f || upper > 1.0f; }

} // namespace

// The cast gives null for a null source or one of another class; isBuriedCube then relies on plain
// tile look-ups.
TileRenderer::TileRenderer(LevelSource* levelSource)
    : levelSource(levelSource), snapshot(dynamic_cast<TileSnapshot*>(levelSource)) {}

// Unsigned arithmetic makes large products wrap and lets negative coordinates convert modulo 2^32,
// where signed multiplication could overflow with undefined behaviour. The same cell thus hashes
// alike on every rebuild.
int TileRenderer::positionHash(int x, int y, int z) {
    const uint32_t h = (uint32_t(x) * 3129871u) ^ (uint32_t(z) * 116129781u) ^ uint32_t(y);
    return int(h);
}

// Takes bits 24 and 25 of the scrambled hash. At (0, 1, 0) the hash is 1, the sum is 42317872,
// shifting leaves 2, and the rotation is 2.
int TileRenderer::randomFaceRotation(int x, int y, int z) {
    const uint32_t h = uint32_t(positionHash(x, y, z));
    return int(((h * h * 42317861u + h * 11u) >> 24) & 3u);
}

void TileRenderer::_randomizeFaceDirection(Tile* tile, int face, float x, float y, float z) {
    // A rotation set beforehand wins, as for the turned sides of a log. A hashed result of 0 looks
    // like no rotation and is simply computed again for the next quad of that face, with the same
    // outcome.
    if ((tile->randomizedFaces & (1 << face)) == 0 || faceRotation[face] != 0) return;
    faceRotation[face] = randomFaceRotation(int(x), int(y), int(z));
}

// Positions come from the tile's current bounds added to (x, y, z), texture coordinates from the
// same bounds scaled into the texture rectangle. A partial shape therefore shows the matching part
// of the picture: on a side face at rotation 0 with maxY = 0.5, the upper edge gets v1 - 0.5 dv,
// halfway up the rectangle.
void TileRenderer::emitFace(int face, Tile* tile, float x, float y, float z,
                            const TextureUVCoordinateSet& given) {
    const TextureUVCoordinateSet& uv = pick(given);
    _randomizeFaceDirection(tile, face, x, y, z);
    // The mask keeps the index within the four rotations of the table.
    const int rotation = faceRotation[face] & 3;
    float bounds[6] = {tile->minX, tile->minY, tile->minZ, tile->maxX, tile->maxY, tile->maxZ};
    // Texture bounds: at rotation 0 an axis that leaves the cell spreads the
    // whole texture over the face, and is then never mirrored.
    float texBounds[6] = {bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]};
    const bool side = face >= 2;
    // Mirroring applies to side faces at rotation 0 only; a rotated face ignores the flag.
    bool mirrorU = side && mirrorSideTexture && rotation == 0;
    if (rotation == 0) {
        for (int axis = 0; axis < 3; ++axis) {
            if (!leavesCell(bounds[axis], bounds[axis + 3])) continue;
            // Without this, a box with minX = -0.25 would sample at u0 - 0.25 du on its north
            // face, outside its own rectangle. The positions still use the untouched bounds, so
            // the quad keeps its full size.
            texBounds[axis] = 0.0f;
            texBounds[axis + 3] = 1.0f;
            // One vertex is enough to find the axis: at rotation 0 the four vertices of a face all
            // take u from the same axis. The remainder by 3 turns a lower or upper bound into its
            // axis number.
            const Bound uAxisBound = kCoords[face][0][0].uBound;
            if (uAxisBound % 3 == axis) mirrorU = false;
        }
    }
    const float du = uv.u1 - uv.u0;
    const float dv = uv.v1 - uv.v0;
    const float origin[3] = {x, y, z};
    Tesselator& t = Tesselator::instance;
    if (emitNormals) t.normal(*faceNormal(face));
    for (int k = 0; k < 4; ++k) {
        const Coord& c = kCoords[face][rotation][k];
        // Adding 3 modulo 6 swaps a bound for its partner on the axis: X0 (0) becomes X1 (3), and
        // Z1 (5) becomes Z0 (2). Only u is exchanged, so the picture flips left to right and never
        // upside down.
        const int uBound = mirrorU ? (c.uBound + 3) % 6 : c.uBound;
        const float su = texBounds[uBound];
        const float sv = texBounds[c.vBound];
        const float u = c.uFlipped ? uv.u1 - su * du : uv.u0 + su * du;
        const float v = c.vFlipped ? uv.v1 - sv * dv : uv.v0 + sv * dv;
        const Bound* p = kCorners[face][k];
        // The corner colours are indexed in the vertex order of kCorners, which differs from face
        // to face, so whoever fills them must follow the order of the face being drawn.
        if (perVertexColour) t.color(cornerRed[k], cornerGreen[k], cornerBlue[k]);
        t.vertexUV(origin[0] + bounds[p[0]], origin[1] + bounds[p[1]], origin[2] + bounds[p[2]], u, v);
    }
}

void TileRenderer::renderFaceDown(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    emitFace(0, tile, x, y, z, uv);
}
void TileRenderer::renderFaceUp(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    emitFace(1, tile, x, y, z, uv);
}
void TileRenderer::renderNorth(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    emitFace(2, tile, x, y, z, uv);
}
void TileRenderer::renderSouth(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    emitFace(3, tile, x, y, z, uv);
}
void TileRenderer::renderWest(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    emitFace(4, tile, x, y, z, uv);
}
void TileRenderer::renderEast(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    emitFace(5, tile, x, y, z, uv);
}

bool TileRenderer::canRender(int shape) {
    switch (shape) {
    // Shape 22 is accepted here although tesselateInWorld has no case for it and emits nothing.
    case 0: case 10: case 11: case 13: case 21: case 22: case 31: case 32:
        return true;
    default:
        return false;
    }
}

bool TileRenderer::tesselateInWorld(Tile* tile, int x, int y, int z, const TextureUVCoordinateSet& uv) {
    // The rectangle is copied into a member because the shape routines choose their own textures;
    // pick() swaps it in at emission. Clearing the flag out here covers every early return of the
    // inner call.
    fixedTexture = uv;
    useFixedTexture = true;
    const bool drawn = tesselateInWorld(tile, x, y, z);
    useFixedTexture = false;
    return drawn;
}

bool TileRenderer::tesselateInWorldNoCulling(Tile* tile, int x, int y, int z) {
    // The flag also switches off isBuriedCube, without which an enclosed cube would be dropped
    // before reaching its draw routine.
    noCulling = true;
    const bool drawn = tesselateInWorld(tile, x, y, z);
    noCulling = false;
    return drawn;
}

// Shapes drawn from a tile class's own queries; a tile of another class
// that returns such a shape draws nothing rather than being misread.
template <typename Kind>
bool TileRenderer::drawAs(bool (TileRenderer::*draw)(Kind*, int, int, int), Tile* tile, int x, int y, int z) {
    Kind* kind = dynamic_cast<Kind*>(tile);
    return kind != nullptr && (this->*draw)(kind, x, y, z);
}

bool TileRenderer::isBuriedCube(Tile* tile, int x, int y, int z) const {
    // An opaque unit cube between six opaque cubes shows no face: every face
    // test would say so, after a virtual call and a tile look-up each. All
    // face tests of opaque tiles end in the neighbour's opaque flag, which
    // the per-id table holds.
    if (noCulling || !Tile::solid[tile->id & 255]) return false;
    // The comparison is exact: a solid tile even slightly smaller than the cell is not treated as
    // buried.
    if (tile->minX != 0.0f || tile->minY != 0.0f || tile->minZ != 0.0f || tile->maxX != 1.0f ||
        tile->maxY != 1.0f || tile->maxZ != 1.0f)
        return false;
    // A negative answer from the snapshot is not final; the six neighbours are then looked up,
    // stopping at the first that is not solid.
    if (snapshot != nullptr && snapshot->isEnclosed(x, y, z)) return true;
    LevelSource* s = levelSource;
    return Tile::solid[s->getTile(x, y - 1, z) & 255] && Tile::solid[s->getTile(x, y + 1, z) & 255] &&
           Tile::solid[s->getTile(x, y, z - 1) & 255] && Tile::solid[s->getTile(x, y, z + 1) & 255] &&
           Tile::solid[s->getTile(x - 1, y, z) & 255] && Tile::solid[s->getTile(x + 1, y, z) & 255];
}

bool TileRenderer::tesselateInWorld(Tile* tile, int x, int y, int z) {
    if (tile == nullptr) return false;
    // Most cells of a section are buried cubes: answer them before any
    // virtual call. Opaque tiles always draw as blocks or pillars.
    if (snapshot != nullptr && snapshot->isEnclosed(x, y, z) && isBuriedCube(tile, x, y, z)) return false;
    const int shape = tile->getRenderShape();
    // This must precede the dispatch, since emitFace and the unit cube test below read the bounds
    // it may change for this cell.
    tile->updateShape(levelSource, x, y, z);
    // Rotations and mirroring never outlive one tile, whatever a shape path
    // or an earlier emitter call left behind.
    for (int& r : faceRotation) r = 0;
    mirrorSideTexture = false;
    bool drawn = false;
    switch (shape) {
    case 0:
        // Catches the buried cubes the early exit did not, such as all of them when the source is
        // not a snapshot.
        if (!isBuriedCube(tile, x, y, z)) drawn = tesselateBlockInWorld(tile, x, y, z);
        break;
    case 1: drawn = tesselateCrossInWorld(tile, x, y, z); break;
    case 2: drawn = tesselateTorchInWorld(tile, x, y, z); break;
    case 3: drawn = tesselateFireInWorld(tile, x, y, z); break;
    case 4: drawn = tesselateWaterInWorld(tile, x, y, z); break;
    case 6: drawn = tesselateRowInWorld(tile, x, y, z); break;
    case 7: drawn = tesselateDoorInWorld(tile, x, y, z); break;
    case 8: drawn = tesselateLadderInWorld(tile, x, y, z); break;
    case 9: drawn = drawAs<BaseRailTile>(&TileRenderer::tesselateRailInWorld, tile, x, y, z); break;
    case 10: drawn = drawAs<StairTile>(&TileRenderer::tesselateStairsInWorld, tile, x, y, z); break;
    case 11: drawn = drawAs<FenceTile>(&TileRenderer::tesselateFenceInWorld, tile, x, y, z); break;
    case 13: drawn = tesselateCactusInWorld(tile, x, y, z); break;
    case 14: drawn = tesselateBedInWorld(tile, x, y, z); break;
    case 18: drawn = drawAs<ThinFenceTile>(&TileRenderer::tesselateThinFenceInWorld, tile, x, y, z); break;
    case 19: drawn = tesselateStemInWorld(tile, x, y, z); break;
    case 21: drawn = drawAs<FenceGateTile>(&TileRenderer::tesselateFenceGateInWorld, tile, x, y, z); break;
    case 31:
        if (!isBuriedCube(tile, x, y, z)) drawn = tesselateTreeInWorld(tile, x, y, z);
        break;
    case 32: drawn = drawAs<WallTile>(&TileRenderer::tesselateWallInWorld, tile, x, y, z); break;
    default: drawn = false; break;
    }
    // Shape routines such as tesselateTreeInWorld set rotations and leave them set. Clearing them
    // again here keeps face methods called directly afterwards from inheriting them.
    for (int& r : faceRotation) r = 0;
    mirrorSideTexture = false;
    return drawn;
}

namespace {
struct Tint {
    float r, g, b;
};
// Each channel is masked to 8 bits, so anything above bit 23 is ignored. 0xFF8000 gives 1.0, about
// 0.502 and 0.0.
Tint splitColour(int c) {
    return {float((c >> 16) & 255) / 255.0f, float((c >> 8) & 255) / 255.0f, float(c & 255) / 255.0f};
}
} // namespace

bool TileRenderer::tesselateBlockInWorld(Tile* tile, int x, int y, int z) {
    const Tint c = splitColour(tile->getColor(levelSource, x, y, z));
    return tesselateBlockInWorldWithAmbienceOcclusion(tile, x, y, z, c.r, c.g, c.b);
}

bool TileRenderer::tesselateTreeInWorld(Tile* tile, int x, int y, int z) {
    // Only bits 2 and 3 hold the direction; the low two bits are dropped, so data 6 gives 4 and
    // data 9 gives 8. Values 0 and 12 leave the log upright.
    const int axis = levelSource->getData(x, y, z) & 0xC;
    // A log along x turns the four faces around that axis, so that v runs along x on each; west
    // and east become the ends. Along z only west and east need turning, because at rotation 0 the
    // up and down faces already run v along z.
    if (axis == 4) faceRotation[0] = faceRotation[1] = faceRotation[2] = faceRotation[3] = 1;
    else if (axis == 8) faceRotation[4] = faceRotation[5] = 1;
    return tesselateBlockInWorld(tile, x, y, z);
}

// Tiles built from boxes: stairs, fences, gates and walls shaded like plain
// blocks; doors, beds and cacti with one colour per face; thin panes.
#include "client/renderer/tile/TileRenderer.h"

#include "client/renderer/Tesselator.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/tile/BedTile.h"
#include "world/tile/FenceGateTile.h"
#include "world/tile/FenceTile.h"
#include "world/tile/StairTile.h"
#include "world/tile/ThinFenceTile.h"
#include "world/tile/Tile.h"
#include "world/tile/WallTile.h"

namespace {

// Turns a tile's data and neighbours into boxes or single faces for the tesselator. Stairs,
// fences, gates and walls set one box after another on the tile and run tesselateBlockInWorld for
// each; doors, beds and cacti colour and emit their faces themselves. The tile's bounds are the
// state both ways share: they must be right before a piece is drawn, and they stay until something
// sets them again. Faces are numbered 0 down, 1 up, 2 and 3 along z, 4 and 5 along x, and both
// tables below are indexed that way.
constexpr float kFaceFactor[6] = {0.5f, 1.0f, 0.8f, 0.8f, 0.6f, 0.6f};
// Step from a cell to the neighbour a face looks into; light lookups and culling tests both use
// it.
constexpr int kFaceStep[6][3] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
// A direction 0..3 to the face it looks at, and to the opposite direction.
constexpr int kDirectionFacing[4] = {3, 4, 2, 5};
// Same as (direction + 2) & 3: 0 pairs with 2, and 1 with 3.
constexpr int kDirectionOpposite[4] = {2, 3, 0, 1};

// True when the face lies strictly inside the cell. A bound on the border or beyond it counts as
// not inset, so minY = 0 or -0.1 gives false for face 0.
bool insetFrom(const Tile* tile, int face) {
    switch (face) {
    case 0: return tile->minY > 0.0f;
    case 1: return tile->maxY < 1.0f;
    case 2: return tile->minZ > 0.0f;
    case 3: return tile->maxZ < 1.0f;
    case 4: return tile->minX > 0.0f;
    default: return tile->maxX < 1.0f;
    }
}

} // namespace

// An inset face is lit by the tile's own cell, since there is open space in front of it there; a
// flush face takes the light of the neighbour it touches. The answer depends on the tile's current
// bounds, so set the shape first.
float TileRenderer::flatBrightness(Tile* tile, int x, int y, int z, int face) {
    if (insetFrom(tile, face)) return tile->getBrightness(levelSource, x, y, z);
    const int* d = kFaceStep[face];
    return tile->getBrightness(levelSource, x + d[0], y + d[1], z + d[2]);
}

// Leaves the box on the tile afterwards. A caller drawing several boxes must put a proper shape
// back once the last one is done.
void TileRenderer::drawBox(Tile* tile, int x, int y, int z, float x0, float y0, float z0, float x1, float y1,
                           float z1) {
    tile->setShape(x0, y0, z0, x1, y1, z1);
    tesselateBlockInWorld(tile, x, y, z);
}

// Each set...Shape call overwrites the tile's bounds and the tesselateBlockInWorld after it reads
// them, so the pairs cannot be regrouped.
bool TileRenderer::tesselateStairsInWorld(StairTile* tile, int x, int y, int z) {
    tile->setBaseShape(levelSource, x, y, z);
    tesselateBlockInWorld(tile, x, y, z);
    // The step always exists (a quarter at an outer corner, where the tile
    // answers false); the inner piece only beside a straight step. The
    // stair's collision boxes are the same pieces.
    const bool straight = tile->setStepShape(levelSource, x, y, z);
    tesselateBlockInWorld(tile, x, y, z);
    if (straight && tile->setInnerPieceShape(levelSource, x, y, z)) tesselateBlockInWorld(tile, x, y, z);
    return true;
}

// Draws a post, then up to two bars along each joined axis.
bool TileRenderer::tesselateFenceInWorld(FenceTile* tile, int x, int y, int z) {
    const bool w = tile->connectsTo(levelSource, x - 1, y, z);
    const bool e = tile->connectsTo(levelSource, x + 1, y, z);
    const bool n = tile->connectsTo(levelSource, x, y, z - 1);
    const bool s = tile->connectsTo(levelSource, x, y, z + 1);
    drawBox(tile, x, y, z, 0.375f, 0, 0.375f, 0.625f, 1, 0.625f);
    // A fence joined to nothing still shows two short bars inside its post.
    const bool xBars = w || e || !(n || s);
    const bool zBars = n || s;
    // A joined side runs to the cell border, an unjoined one ends inside the post. With only the
    // west side joined, the x bars go from 0 to 0.5625.
    const float xa = w ? 0.0f : 0.4375f, xb = e ? 1.0f : 0.5625f;
    const float za = n ? 0.0f : 0.4375f, zb = s ? 1.0f : 0.5625f;
    // Bottom and top of the upper bar, then of the lower one.
    const float heights[2][2] = {{0.75f, 0.9375f}, {0.375f, 0.5625f}};
    for (const auto& h : heights) {
        if (xBars) drawBox(tile, x, y, z, xa, h[0], 0.4375f, xb, h[1], 0.5625f);
        if (zBars) drawBox(tile, x, y, z, 0.4375f, h[0], za, 0.5625f, h[1], zb);
    }
    // The last bar is still on the tile here; the full cube replaces it.
    tile->setShape(0, 0, 0, 1, 1, 1);
    return true;
}

// Draws two posts and six leaf boxes chosen by the data: bits 0 and 1 hold the direction, bit 2
// the open state. Each Box lists x0, y0, z0, x1, y1, z1, the order drawBox takes.
bool TileRenderer::tesselateFenceGateInWorld(FenceGateTile* tile, int x, int y, int z) {
    using Box = float[6];
    // Posts for a gate spanning x; they start at 0.3125, clear of the ground.
    static const Box kAcrossX[] = {
        {0, 0.3125f, 0.4375f, 0.125f, 1, 0.5625f}, {0.875f, 0.3125f, 0.4375f, 1, 1, 0.5625f}};
    static const Box kAcrossZ[] = {
        {0.4375f, 0.3125f, 0, 0.5625f, 1, 0.125f}, {0.4375f, 0.3125f, 0.875f, 0.5625f, 1, 1}};
    // The first two boxes are the uprights that meet at the middle, the other four the lower and
    // upper rails reaching out to the posts.
    static const Box kClosedX[6] = {
        {0.375f, 0.375f, 0.4375f, 0.5f, 0.9375f, 0.5625f}, {0.5f, 0.375f, 0.4375f, 0.625f, 0.9375f, 0.5625f},
        {0.625f, 0.375f, 0.4375f, 0.875f, 0.5625f, 0.5625f}, {0.625f, 0.75f, 0.4375f, 0.875f, 0.9375f, 0.5625f},
        {0.125f, 0.375f, 0.4375f, 0.375f, 0.5625f, 0.5625f}, {0.125f, 0.75f, 0.4375f, 0.375f, 0.9375f, 0.5625f}};
    // Open leaves swung towards +z: one end upright per leaf, then the lower rails, then the upper
    // ones. The other open tables keep this order.
    static const Box kOpenX0[6] = {
        {0, 0.375f, 0.8125f, 0.125f, 0.9375f, 0.9375f}, {0.875f, 0.375f, 0.8125f, 1, 0.9375f, 0.9375f},
        {0, 0.375f, 0.5625f, 0.125f, 0.5625f, 0.8125f}, {0.875f, 0.375f, 0.5625f, 1, 0.5625f, 0.8125f},
        {0, 0.75f, 0.5625f, 0.125f, 0.9375f, 0.8125f}, {0.875f, 0.75f, 0.5625f, 1, 0.9375f, 0.8125f}};
    // The same leaves swung towards -z.
    static const Box kOpenX2[6] = {
        {0, 0.375f, 0.0625f, 0.125f, 0.9375f, 0.1875f}, {0.875f, 0.375f, 0.0625f, 1, 0.9375f, 0.1875f},
        {0, 0.375f, 0.1875f, 0.125f, 0.5625f, 0.4375f}, {0.875f, 0.375f, 0.1875f, 1, 0.5625f, 0.4375f},
        {0, 0.75f, 0.1875f, 0.125f, 0.9375f, 0.4375f}, {0.875f, 0.75f, 0.1875f, 1, 0.9375f, 0.4375f}};
    static const Box kClosedZ[6] = {
        {0.4375f, 0.375f, 0.375f, 0.5625f, 0.9375f, 0.5f}, {0.4375f, 0.375f, 0.5f, 0.5625f, 0.9375f, 0.625f},
        {0.4375f, 0.375f, 0.625f, 0.5625f, 0.5625f, 0.875f}, {0.4375f, 0.75f, 0.625f, 0.5625f, 0.9375f, 0.875f},
        {0.4375f, 0.375f, 0.125f, 0.5625f, 0.5625f, 0.375f}, {0.4375f, 0.75f, 0.125f, 0.5625f, 0.9375f, 0.375f}};
    // Leaves swung towards +x, for direction 3; kOpenZ1 swings them towards -x.
    static const Box kOpenZ3[6] = {
        {0.8125f, 0.375f, 0, 0.9375f, 0.9375f, 0.125f}, {0.8125f, 0.375f, 0.875f, 0.9375f, 0.9375f, 1},
        {0.5625f, 0.375f, 0, 0.8125f, 0.5625f, 0.125f}, {0.5625f, 0.375f, 0.875f, 0.8125f, 0.5625f, 1},
        {0.5625f, 0.75f, 0, 0.8125f, 0.9375f, 0.125f}, {0.5625f, 0.75f, 0.875f, 0.8125f, 0.9375f, 1}};
    static const Box kOpenZ1[6] = {
        {0.0625f, 0.375f, 0, 0.1875f, 0.9375f, 0.125f}, {0.0625f, 0.375f, 0.875f, 0.1875f, 0.9375f, 1},
        {0.1875f, 0.375f, 0, 0.4375f, 0.5625f, 0.125f}, {0.1875f, 0.375f, 0.875f, 0.4375f, 0.5625f, 1},
        {0.1875f, 0.75f, 0, 0.4375f, 0.9375f, 0.125f}, {0.1875f, 0.75f, 0.875f, 0.4375f, 0.9375f, 1}};
    const int data = levelSource->getData(x, y, z);
    // Odd directions span z, even ones x.
    const bool acrossZ = (data & 1) != 0;
    const bool open = (data & 4) != 0;
    const Box* posts = acrossZ ? kAcrossZ : kAcrossX;
    const Box* row;
    // Data 7 is odd, open and of direction 3, so it takes kOpenZ3; data 4 takes kOpenX0 and data 6
    // kOpenX2. A closed gate looks the same for both directions of an axis.
    if (!open) row = acrossZ ? kClosedZ : kClosedX;
    else if (acrossZ) row = (data & 3) == 3 ? kOpenZ3 : kOpenZ1;
    else row = (data & 3) == 0 ? kOpenX0 : kOpenX2;
    for (int i = 0; i < 2; ++i)
        drawBox(tile, x, y, z, posts[i][0], posts[i][1], posts[i][2], posts[i][3], posts[i][4], posts[i][5]);
    for (int i = 0; i < 6; ++i)
        drawBox(tile, x, y, z, row[i][0], row[i][1], row[i][2], row[i][3], row[i][4], row[i][5]);
    tile->setShape(0, 0, 0, 1, 1, 1);
    return true;
}

// Draws either one low run through the whole cell or a full-height post with an arm for each
// joined side.
bool TileRenderer::tesselateWallInWorld(WallTile* tile, int x, int y, int z) {
    const bool w = tile->connectsTo(levelSource, x - 1, y, z);
    const bool e = tile->connectsTo(levelSource, x + 1, y, z);
    const bool n = tile->connectsTo(levelSource, x, y, z - 1);
    const bool s = tile->connectsTo(levelSource, x, y, z + 1);
    const bool above = levelSource->isEmptyTile(x, y + 1, z);
    // The post is dropped only when exactly two opposite sides join and nothing sits on top. Ends,
    // corners, crossings and covered walls fall through to the post.
    if (n && s && !w && !e && above) {
        drawBox(tile, x, y, z, 0.3125f, 0, 0, 0.6875f, 0.8125f, 1);
    } else if (w && e && !n && !s && above) {
        drawBox(tile, x, y, z, 0, 0, 0.3125f, 1, 0.8125f, 0.6875f);
    } else {
        drawBox(tile, x, y, z, 0.25f, 0, 0.25f, 0.75f, 1, 0.75f);
        // Arms stop at the post's faces, 0.25 and 0.75, so they touch it without overlapping.
        if (w) drawBox(tile, x, y, z, 0, 0, 0.3125f, 0.25f, 0.8125f, 0.6875f);
        if (e) drawBox(tile, x, y, z, 0.75f, 0, 0.3125f, 1, 0.8125f, 0.6875f);
        if (n) drawBox(tile, x, y, z, 0.3125f, 0, 0, 0.6875f, 0.8125f, 0.25f);
        if (s) drawBox(tile, x, y, z, 0.3125f, 0, 0.75f, 0.6875f, 0.8125f, 1);
    }
    // The tile gets its bounds back from its surroundings, not as a full cube.
    tile->updateShape(levelSource, x, y, z);
    return true;
}

// Draws the bounds the tile already has, all six faces without a culling test.
bool TileRenderer::tesselateDoorInWorld(Tile* tile, int x, int y, int z) {
    // The door's own textures face its hinge: a mirrored side comes back from
    // the tile with its u values exchanged.
    const bool glowing = Tile::lightEmission[tile->id & 255] != 0;
    Tesselator& t = Tesselator::instance;
    for (int face = 0; face < 6; ++face) {
        const float b = glowing ? 1.0f : flatBrightness(tile, x, y, z, face);
        const float c = b * kFaceFactor[face];
        t.color(c, c, c);
        emitFace(face, tile, float(x), float(y), float(z), tile->getTexture(levelSource, x, y, z, face));
        // Cleared after every face, so a mirrored side cannot carry over to the next face or the
        // next tile.
        mirrorSideTexture = false;
    }
    return true;
}

bool TileRenderer::tesselateBedInWorld(Tile* tile, int x, int y, int z) {
    Tesselator& t = Tesselator::instance;
    const int data = levelSource->getData(x, y, z);
    const int direction = data & 3;
    const bool head = BedTile::isHeadPiece(data);
    const float fx = float(x), fy = float(y), fz = float(z);
    const float b = tile->getBrightness(levelSource, x, y, z);

    // Bottom and top always show the bed's own pictures.
    const TextureUVCoordinateSet& bottom = tile->getTexture(levelSource, x, y, z, 0);
    t.color(b * 0.5f, b * 0.5f, b * 0.5f);
    // The underside is drawn 3/16 above the lower bound, while the side faces still reach down to
    // it.
    const float yb = fy + tile->minY + 0.1875f;
    t.vertexUV(fx + tile->minX, yb, fz + tile->maxZ, bottom.u0, bottom.v1);
    t.vertexUV(fx + tile->minX, yb, fz + tile->minZ, bottom.u0, bottom.v0);
    t.vertexUV(fx + tile->maxX, yb, fz + tile->minZ, bottom.u1, bottom.v0);
    t.vertexUV(fx + tile->maxX, yb, fz + tile->maxZ, bottom.u1, bottom.v1);

    const TextureUVCoordinateSet& top = tile->getTexture(levelSource, x, y, z, 1);
    // The top is lit by the cell above, the bottom by the bed's own cell.
    const float bt = tile->getBrightness(levelSource, x, y + 1, z);
    t.color(bt, bt, bt);
    // Texture corners of V1..V4 by direction: 0 = (u0, v0) .. 3 = (u1, v0) style codes.
    static const int kTopCorners[4][4][2] = {
        {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
        {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
    };
    const float ytop = fy + tile->maxY;
    // Corners in drawing order; kTopCorners must list its pairs in the same order.
    const float px[4] = {fx + tile->maxX, fx + tile->maxX, fx + tile->minX, fx + tile->minX};
    const float pz[4] = {fz + tile->maxZ, fz + tile->minZ, fz + tile->minZ, fz + tile->maxZ};
    for (int k = 0; k < 4; ++k) {
        // The first number picks u1 or u0, the second v1 or v0. Each direction turns the picture a
        // quarter: the (maxX, maxZ) corner gets (u1, v1) for direction 0 and (u0, v1) for
        // direction 1.
        const int* c = kTopCorners[direction][k];
        t.vertexUV(px[k], ytop, pz[k], c[0] ? top.u1 : top.u0, c[1] ? top.v1 : top.v0);
    }

    // The end where the two halves meet is left out. For direction 0 the foot skips face 3 and the
    // head face 2.
    const int skipped = head ? kDirectionFacing[kDirectionOpposite[direction]] : kDirectionFacing[direction];
    // One long side per direction is mirrored. Direction 0 lies along z, so its long sides are 4
    // and 5, and 5 is the mirrored one.
    static const int kMirrored[4] = {5, 3, 4, 2};
    for (int face = 2; face < 6; ++face) {
        if (face == skipped) continue;
        const int* d = kFaceStep[face];
        if (!noCulling && !tile->shouldRenderFace(levelSource, x + d[0], y + d[1], z + d[2], face)) continue;
        const float c = flatBrightness(tile, x, y, z, face) * kFaceFactor[face];
        t.color(c, c, c);
        mirrorSideTexture = face == kMirrored[direction];
        emitFace(face, tile, fx, fy, fz, tile->getTexture(levelSource, x, y, z, face));
    }
    // The loop may end with the flag set, as face 5 does for direction 0.
    mirrorSideTexture = false;
    return true;
}

// Splits the packed colour into red, green and blue from 0 to 1; 0x80FF00 becomes about 0.502, 1
// and 0.
bool TileRenderer::tesselateCactusInWorld(Tile* tile, int x, int y, int z) {
    const int c = tile->getColor(levelSource, x, y, z);
    return tesselateCactusInWorld(tile, x, y, z, float((c >> 16) & 255) / 255.0f,
                                  float((c >> 8) & 255) / 255.0f, float(c & 255) / 255.0f);
}

// Returns false when every face was culled, so nothing was emitted.
bool TileRenderer::tesselateCactusInWorld(Tile* tile, int x, int y, int z, float r, float g, float b) {
    Tesselator& t = Tesselator::instance;
    // The sides sit 1/16 inside the cell. They are moved through the face
    // position, never through the tesselator offset, so the caller's offset
    // comes back exactly as it was.
    static const float kInset[6][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0.0625f}, {0, 0, -0.0625f},
                                       {0.0625f, 0, 0}, {-0.0625f, 0, 0}};
    bool drawn = false;
    for (int face = 0; face < 6; ++face) {
        const int* d = kFaceStep[face];
        if (!noCulling && !tile->shouldRenderFace(levelSource, x + d[0], y + d[1], z + d[2], face)) continue;
        drawn = true;
        float light;
        // The top uses its own cell's light only if it is lowered and not liquid. The sides go by
        // the tile's bounds, not by kInset, so a side on the border still takes its neighbour's
        // light.
        if (face == 0) light = tile->getBrightness(levelSource, x, y - 1, z);
        else if (face == 1)
            light = (tile->maxY != 1.0f && !tile->material->isLiquid())
                        ? tile->getBrightness(levelSource, x, y, z)
                        : tile->getBrightness(levelSource, x, y + 1, z);
        else light = flatBrightness(tile, x, y, z, face);
        const float f = light * kFaceFactor[face];
        t.color(f * r, f * g, f * b);
        emitFace(face, tile, float(x) + kInset[face][0], float(y) + kInset[face][1],
                         float(z) + kInset[face][2], tile->getTexture(levelSource, x, y, z, face));
    }
    return drawn;
}

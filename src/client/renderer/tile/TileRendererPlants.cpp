// Free-standing quads: plants, crops, stems, torches, fire, ladders, rails.
// Each sets one tesselator colour and emits its quads.
#include "client/renderer/tile/TileRenderer.h"

#include "client/renderer/Tesselator.h"
#include "world/level/LevelSource.h"
#include "world/tile/BaseRailTile.h"
#include "world/tile/FireTile.h"
#include "world/tile/StemTile.h"
#include "world/tile/Tile.h"

namespace {

// Unpacks the tile's colour as 0xRRGGBB and scales each channel: at brightness 0.5 a channel of
// 255 becomes 0.5. The tesselator is shared and keeps this colour for the vertices that follow, so
// call it before emitting quads.
void tinted(Tile* tile, LevelSource* source, int x, int y, int z, float brightness) {
    const int c = tile->getColor(source, x, y, z);
    Tesselator::instance.color(brightness * float((c >> 16) & 255) / 255.0f,
                               brightness * float((c >> 8) & 255) / 255.0f,
                               brightness * float(c & 255) / 255.0f);
}

} // namespace

// Draws an upright rectangle from (ax, az) to (bx, bz), v0 at the top and v1 at the bottom, as two
// quads of opposite winding so that it shows from both sides. The first quad has uS at the a end
// and uE at the b end.
void TileRenderer::panel(float ax, float az, float bx, float bz, float yb, float yt, float uS, float uE,
                         float v0, float v1, bool mirrored) {
    Tesselator& t = Tesselator::instance;
    t.vertexUV(ax, yt, az, uS, v0);
    t.vertexUV(ax, yb, az, uS, v1);
    t.vertexUV(bx, yb, bz, uE, v1);
    t.vertexUV(bx, yt, bz, uE, v0);
    // With `mirrored` each end keeps its u on the back, so a detail at the a end stays there.
    // Without it the back starts with uS at the b end, and the picture reads the same way round
    // from either side.
    if (mirrored) {
        t.vertexUV(bx, yt, bz, uE, v0);
        t.vertexUV(bx, yb, bz, uE, v1);
        t.vertexUV(ax, yb, az, uS, v1);
        t.vertexUV(ax, yt, az, uS, v0);
        return;
    }
    t.vertexUV(bx, yt, bz, uS, v0);
    t.vertexUV(bx, yb, bz, uS, v1);
    t.vertexUV(ax, yb, az, uE, v1);
    t.vertexUV(ax, yt, az, uE, v0);
}

bool TileRenderer::tesselateCrossInWorld(Tile* tile, int x, int y, int z) {
    tinted(tile, levelSource, x, y, z, tile->getBrightness(levelSource, x, y, z));
    float px = float(x), py = float(y), pz = float(z);
    if (tile == Tile::tallgrass || tile == Tile::flower || tile == Tile::rose) {
        // Unsigned arithmetic lets the mixing overflow and wrap without undefined behaviour. Three
        // 4-bit fields of the result move the plant: a field of 0 gives -0.175 in x or z and -0.1
        // in y, a field of 15 gives +0.175 and 0, so a plant may sink but is never lifted.
        const uint32_t h = uint32_t(positionHash(x, y, z));
        const uint32_t l = h * h * 42317861u + h * 11u;
        px += (float((l >> 16) & 15) / 15.0f - 0.5f) * 0.35f;
        pz += (float((l >> 24) & 15) / 15.0f - 0.5f) * 0.35f;
        py += (float((l >> 20) & 15) / 15.0f - 1.0f) * 0.1f;
    }
    tesselateCrossTexture(tile, levelSource->getData(x, y, z), px, py, pz);
    return true;
}

// Two double-sided panels along the cell's diagonals, from 0.05 to 0.95 of its width. vBottom is
// passed apart from uv so that a caller can crop the picture to match a reduced height.
void TileRenderer::crossedPanels(const TextureUVCoordinateSet& uv, float x, float y, float z, float height,
                                 float vBottom) {
    const float cx = x + 0.5f, cz = z + 0.5f, d = 0.45f;
    panel(cx - d, cz - d, cx + d, cz + d, y, y + height, uv.u0, uv.u1, uv.v0, vBottom, false);
    panel(cx - d, cz + d, cx + d, cz - d, y, y + height, uv.u0, uv.u1, uv.v0, vBottom, false);
}

void TileRenderer::tesselateCrossTexture(Tile* tile, int data, float x, float y, float z) {
    const TextureUVCoordinateSet& uv = pick(tile->getTexture(0, data));
    crossedPanels(uv, x, y, z, 1.0f, uv.v1);
}

void TileRenderer::tesselateStemTexture(Tile* tile, int data, float height, float x, float y, float z) {
    // A short stem shows only the upper part of its picture.
    const TextureUVCoordinateSet& uv = pick(tile->getTexture(0, data));
    // The crop follows the height, so the picture is cut and not squashed: v0 = 0.25, v1 = 0.5 and
    // height 0.5 give 0.375, less 0.0001 to stay just inside the part shown.
    crossedPanels(uv, x, y, z, height, (uv.v0 + (uv.v1 - uv.v0) * height) - 0.0001f);
}

// Draws the single panel that joins a stem to its neighbour, along x for dir 0 and 1, along z for
// 2 and 3. Unlike the upright stem, the full picture is fitted into `height`.
void TileRenderer::tesselateStemDirTexture(Tile* tile, int data, int dir, float height, float x, float y,
                                           float z) {
    (void)data;
    auto* stem = dynamic_cast<StemTile*>(tile);
    if (stem == nullptr) return;
    const TextureUVCoordinateSet& uv = pick(stem->getConnectedTexture());
    const float cx = x + 0.5f, cz = z + 0.5f;
    float uA = uv.u1, uB = uv.u0;
    // Gives u0 to the a end for dir 0 and 3, u1 for 1 and 2. The u0 edge thus lies at low x for 0,
    // high x for 1, low z for 2 and high z for 3. The panels are mirrored to keep it there seen
    // from behind.
    if (((dir + 1) / 2) % 2 != 1) {
        uA = uv.u0;
        uB = uv.u1;
    }
    if (dir < 2) panel(cx - 0.5f, cz, cx + 0.5f, cz, y, y + height, uA, uB, uv.v0, uv.v1, true);
    else panel(cx, cz + 0.5f, cx, cz - 0.5f, y, y + height, uA, uB, uv.v0, uv.v1, true);
}

bool TileRenderer::tesselateRowInWorld(Tile* tile, int x, int y, int z) {
    const float b = tile->getBrightness(levelSource, x, y, z);
    Tesselator::instance.color(b, b, b);
    tesselateRowTexture(tile, levelSource->getData(x, y, z), float(x), float(y) - 0.0625f, float(z));
    return true;
}

// Two panels a quarter cell either side of the centre in x and two in z form a # seen from above,
// each spanning the whole cell.
void TileRenderer::tesselateRowTexture(Tile* tile, int data, float x, float y, float z) {
    const TextureUVCoordinateSet& uv = pick(tile->getTexture(0, data));
    const float cx = x + 0.5f, cz = z + 0.5f;
    const float y1 = y + 1.0f;
    panel(cx - 0.25f, cz - 0.5f, cx - 0.25f, cz + 0.5f, y, y1, uv.u0, uv.u1, uv.v0, uv.v1, false);
    panel(cx + 0.25f, cz + 0.5f, cx + 0.25f, cz - 0.5f, y, y1, uv.u0, uv.u1, uv.v0, uv.v1, false);
    panel(cx - 0.5f, cz - 0.25f, cx + 0.5f, cz - 0.25f, y, y1, uv.u0, uv.u1, uv.v0, uv.v1, false);
    panel(cx + 0.5f, cz + 0.25f, cx - 0.5f, cz + 0.25f, y, y1, uv.u0, uv.u1, uv.v0, uv.v1, false);
}

bool TileRenderer::tesselateStemInWorld(Tile* tile, int x, int y, int z) {
    auto* stem = dynamic_cast<StemTile*>(tile);
    if (stem == nullptr) return false;
    tinted(tile, levelSource, x, y, z, tile->getBrightness(levelSource, x, y, z));
    // maxY belongs to the tile object and not to the cell, so the shape is updated for this cell
    // before the height is read; otherwise it could be that of another stem.
    tile->updateShape(levelSource, x, y, z);
    const int dir = stem->getConnectDir(levelSource, x, y, z);
    const float height = tile->maxY;
    const int data = levelSource->getData(x, y, z);
    const float fy = float(y) - 0.0625f;
    // A negative dir means no connection: the stem stands at its own height. Otherwise the upright
    // part is fixed at half a cell and only the joining panel uses the height.
    if (dir < 0) {
        tesselateStemTexture(tile, data, height, float(x), fy, float(z));
    } else {
        tesselateStemTexture(tile, data, 0.5f, float(x), fy, float(z));
        tesselateStemDirTexture(tile, data, dir, height, float(x), fy, float(z));
    }
    return true;
}

bool TileRenderer::tesselateTorchInWorld(Tile* tile, int x, int y, int z) {
    float b = tile->getBrightness(levelSource, x, y, z);
    if (Tile::lightEmission[tile->id & 255] != 0) b = 1.0f;
    Tesselator::instance.color(b, b, b);
    const float fx = float(x), fy = float(y), fz = float(z);
    // Data 1 to 4 lean from a wall: the torch is raised by 0.2 and shifted 0.1 towards the wall,
    // with a tilt of the same sign because tesselateTorch moves the foot further that way.
    switch (levelSource->getData(x, y, z)) {
    case 1: tesselateTorch(tile, fx - 0.1f, fy + 0.2f, fz, -0.4f, 0.0f); break;
    case 2: tesselateTorch(tile, fx + 0.1f, fy + 0.2f, fz, 0.4f, 0.0f); break;
    case 3: tesselateTorch(tile, fx, fy + 0.2f, fz - 0.1f, 0.0f, -0.4f); break;
    case 4: tesselateTorch(tile, fx, fy + 0.2f, fz + 0.1f, 0.0f, 0.4f); break;
    default: tesselateTorch(tile, fx, fy, fz, 0.0f, 0.0f); break;
    }
    return true;
}

// Builds a closed box of cap, foot and four sides, so each face needs drawing from outside only.
// tx and tz are roughly the foot's offset from upright; the top moves by only about 0.38 of them,
// which makes the lean.
void TileRenderer::tesselateTorch(Tile* tile, float x, float y, float z, float tx, float tz) {
    const TextureUVCoordinateSet& uv = pick(tile->getTexture(0));
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    const float uA = uv.u0 + du * 0.4375f, uB = uv.u0 + du * 0.5625f;
    const float vA = uv.v0 + dv * 0.375f;
    const float vB = vA == 0.0f ? uv.v0 + dv * 0.125f : vA + dv * 0.125f;
    const float v1 = uv.v1;
    const float a = 0.61875f, b = 0.38125f, w = 0.0625f;
    Tesselator& t = Tesselator::instance;
    const float cx = x + 0.5f + tx * b, cz = z + 0.5f + tz * b, top = y + a;
    t.vertexUV(cx - w, top, cz - w, uA, vA);
    t.vertexUV(cx - w, top, cz + w, uA, vB);
    t.vertexUV(cx + w, top, cz + w, uB, vB);
    t.vertexUV(cx + w, top, cz - w, uB, vA);
    // a * a is 0.3829, close enough to b = 0.38125 for the sides to meet the cap. For data 1 (x =
    // fx - 0.1, tx = -0.4) their top is centred near fx + 0.247, and dx = -0.2475 brings the foot
    // to about fx - 0.0006, at the cell's low x face.
    const float sx = x + 0.5f + tx * a * a, sz = z + 0.5f + tz * a * a;
    const float L = sx - w, R = sx + w, Nz = sz - w, S = sz + w;
    const float dx = tx * a, dz = tz * a;
    // foot
    t.vertexUV(R + dx, y, S + dz, uA, v1);
    t.vertexUV(L + dx, y, S + dz, uA, v1);
    t.vertexUV(L + dx, y, Nz + dz, uB, v1);
    t.vertexUV(R + dx, y, Nz + dz, uB, v1);
    // The four sides, each from one top corner down to the foot and back up
    // at the other corner: west, east, south, north.
    auto side = [&](float ax, float az, float bx, float bz) {
        t.vertexUV(ax, top, az, uA, vA);
        t.vertexUV(ax + dx, y, az + dz, uA, v1);
        t.vertexUV(bx + dx, y, bz + dz, uB, v1);
        t.vertexUV(bx, top, bz, uB, vA);
    };
    side(L, Nz, L, S);
    side(R, S, R, Nz);
    side(L, S, R, S);
    side(R, Nz, L, Nz);
}

// Over a solid or burnable tile, eight sheets rise from the floor; otherwise sheets cling to the
// burnable neighbours. With none of those nothing is emitted, yet the result is true; false means
// the tile is no FireTile.
bool TileRenderer::tesselateFireInWorld(Tile* tile, int x, int y, int z) {
    auto* fire = dynamic_cast<FireTile*>(tile);
    if (fire == nullptr) return false;
    Tesselator& t = Tesselator::instance;
    t.color(1.0f, 1.0f, 1.0f, 1.0f);
    // Flames always show their own pictures, the crack overlay included.
    const TextureUVCoordinateSet& t0 = tile->getTexture(0);
    const TextureUVCoordinateSet& t1 = tile->getTexture(1);
    const float fx = float(x), fy = float(y), fz = float(z);
    const float cx = fx + 0.5f, cz = fz + 0.5f;
    if (levelSource->isSolidBlockingTile(x, y - 1, z) || fire->canBurn(levelSource, x, y - 1, z)) {
        const float top = fy + 1.4f;
        struct V { float x, y, z; bool u1, v1; };
        auto quad = [&](const TextureUVCoordinateSet& uv, const V (&q)[4]) {
            for (const V& p : q) t.vertexUV(p.x, p.y, p.z, p.u1 ? uv.u1 : uv.u0, p.v1 ? uv.v1 : uv.v0);
        };
        // The first four sheets cross the middle, foot 0.2 to one side of the centre line and top
        // 0.3 to the other. The last four start at the cell's borders and lean in by 0.1. Each is
        // one-sided, with a partner facing the other way.
        quad(t0, {{cx - 0.3f, top, fz + 1, 1, 0}, {cx + 0.2f, fy, fz + 1, 1, 1}, {cx + 0.2f, fy, fz, 0, 1}, {cx - 0.3f, top, fz, 0, 0}});
        quad(t0, {{cx + 0.3f, top, fz, 1, 0}, {cx - 0.2f, fy, fz, 1, 1}, {cx - 0.2f, fy, fz + 1, 0, 1}, {cx + 0.3f, top, fz + 1, 0, 0}});
        quad(t1, {{fx + 1, top, cz + 0.3f, 1, 0}, {fx + 1, fy, cz - 0.2f, 1, 1}, {fx, fy, cz - 0.2f, 0, 1}, {fx, top, cz + 0.3f, 0, 0}});
        quad(t1, {{fx, top, cz - 0.3f, 1, 0}, {fx, fy, cz + 0.2f, 1, 1}, {fx + 1, fy, cz + 0.2f, 0, 1}, {fx + 1, top, cz - 0.3f, 0, 0}});
        quad(t1, {{cx - 0.4f, top, fz, 0, 0}, {cx - 0.5f, fy, fz, 0, 1}, {cx - 0.5f, fy, fz + 1, 1, 1}, {cx - 0.4f, top, fz + 1, 1, 0}});
        quad(t1, {{cx + 0.4f, top, fz + 1, 0, 0}, {cx + 0.5f, fy, fz + 1, 0, 1}, {cx + 0.5f, fy, fz, 1, 1}, {cx + 0.4f, top, fz, 1, 0}});
        quad(t0, {{fx, top, cz + 0.4f, 0, 0}, {fx, fy, cz + 0.5f, 0, 1}, {fx + 1, fy, cz + 0.5f, 1, 1}, {fx + 1, top, cz + 0.4f, 1, 0}});
        quad(t0, {{fx + 1, top, cz - 0.4f, 0, 0}, {fx + 1, fy, cz - 0.5f, 0, 1}, {fx, fy, cz - 0.5f, 1, 1}, {fx, top, cz - 0.4f, 1, 0}});
        return true;
    }
    // Adjacent cells alternate pictures, and pairs of cells alternate the u direction, which
    // breaks up repetition. At (4, 64, 2) the sum 70 is even, so t0, and 2 + 32 + 1 = 35 is odd,
    // so u is not flipped; at (6, 64, 2) it is 36 and u is flipped.
    const TextureUVCoordinateSet& tex = ((x + y + z) & 1) != 0 ? t1 : t0;
    float uA = tex.u0, uB = tex.u1;
    if ((x / 2 + y / 2 + z / 2) % 2 == 0) {
        uA = tex.u1;
        uB = tex.u0;
    }
    const float top = fy + 1.4f + 0.0625f, bottom = fy + 0.0625f;
    struct W { float x, y, z; bool a, v1; };
    // Emits the corners forwards and then backwards, so the sheet shows from both sides with the
    // flame in the same place.
    auto mirrored = [&](const W (&q)[4]) {
        for (const W& p : q) t.vertexUV(p.x, p.y, p.z, p.a ? uA : uB, p.v1 ? tex.v1 : tex.v0);
        for (int i = 3; i >= 0; --i) t.vertexUV(q[i].x, q[i].y, q[i].z, q[i].a ? uA : uB, q[i].v1 ? tex.v1 : tex.v0);
    };
    // Each burnable side adds its own sheet, its foot on the neighbour's face and its top leaning
    // 0.2 into the cell.
    if (fire->canBurn(levelSource, x - 1, y, z))
        mirrored({{fx + 0.2f, top, fz + 1, 1, 0}, {fx, bottom, fz + 1, 1, 1}, {fx, bottom, fz, 0, 1}, {fx + 0.2f, top, fz, 0, 0}});
    if (fire->canBurn(levelSource, x + 1, y, z))
        mirrored({{fx + 0.8f, top, fz, 0, 0}, {fx + 1, bottom, fz, 0, 1}, {fx + 1, bottom, fz + 1, 1, 1}, {fx + 0.8f, top, fz + 1, 1, 0}});
    if (fire->canBurn(levelSource, x, y, z - 1))
        mirrored({{fx, top, fz + 0.2f, 1, 0}, {fx, bottom, fz, 1, 1}, {fx + 1, bottom, fz, 0, 1}, {fx + 1, top, fz + 0.2f, 0, 0}});
    if (fire->canBurn(levelSource, x, y, z + 1))
        mirrored({{fx + 1, top, fz + 0.8f, 0, 0}, {fx + 1, bottom, fz + 1, 0, 1}, {fx, bottom, fz + 1, 1, 1}, {fx, top, fz + 0.8f, 1, 0}});
    if (fire->canBurn(levelSource, x, y + 1, z)) {
        const float low = fy + 1 - 0.2f, high = fy + 1;
        auto roof = [&](const TextureUVCoordinateSet& uv, float ax, float az, float bx, float bz, float cx2,
                        float cz2, float dx, float dz) {
            t.vertexUV(ax, low, az, uv.u1, uv.v0);
            t.vertexUV(bx, high, bz, uv.u1, uv.v1);
            t.vertexUV(cx2, high, cz2, uv.u0, uv.v1);
            t.vertexUV(dx, low, dz, uv.u0, uv.v0);
        };
        // Parity picks the axis of the two opposed slopes, so adjacent cells differ: even slopes
        // along x, odd along z. At (4, 64, 2) the sum is 4 + 65 + 2 = 71, hence z.
        if (((x + (y + 1) + z) & 1) == 0) {
            roof(t0, fx, fz, fx + 1, fz, fx + 1, fz + 1, fx, fz + 1);
            roof(t1, fx + 1, fz + 1, fx, fz + 1, fx, fz, fx + 1, fz);
        } else {
            roof(t0, fx, fz + 1, fx, fz, fx + 1, fz, fx + 1, fz + 1);
            roof(t1, fx + 1, fz, fx + 1, fz + 1, fx, fz + 1, fx, fz);
        }
    }
    return true;
}

// Draws one quad 0.05 off the wall, since in the same plane the two would flicker. Data 2 to 5 put
// it at high z, low z, high x and low x, with the corner order chosen so that the drawn side faces
// into the cell. Other values emit nothing.
bool TileRenderer::tesselateLadderInWorld(Tile* tile, int x, int y, int z) {
    const TextureUVCoordinateSet& uv = pick(tile->getTexture(0));
    const float b = tile->getBrightness(levelSource, x, y, z);
    Tesselator& t = Tesselator::instance;
    t.color(b, b, b);
    const float fx = float(x), fy = float(y), fz = float(z);
    switch (levelSource->getData(x, y, z)) {
    case 2: {
        const float pz = fz + 1 - 0.05f;
        t.vertexUV(fx + 1, fy + 1, pz, uv.u0, uv.v0);
        t.vertexUV(fx + 1, fy, pz, uv.u0, uv.v1);
        t.vertexUV(fx, fy, pz, uv.u1, uv.v1);
        t.vertexUV(fx, fy + 1, pz, uv.u1, uv.v0);
        break;
    }
    case 3: {
        const float pz = fz + 0.05f;
        t.vertexUV(fx + 1, fy, pz, uv.u1, uv.v1);
        t.vertexUV(fx + 1, fy + 1, pz, uv.u1, uv.v0);
        t.vertexUV(fx, fy + 1, pz, uv.u0, uv.v0);
        t.vertexUV(fx, fy, pz, uv.u0, uv.v1);
        break;
    }
    case 4: {
        const float px = fx + 1 - 0.05f;
        t.vertexUV(px, fy, fz + 1, uv.u1, uv.v1);
        t.vertexUV(px, fy + 1, fz + 1, uv.u1, uv.v0);
        t.vertexUV(px, fy + 1, fz, uv.u0, uv.v0);
        t.vertexUV(px, fy, fz, uv.u0, uv.v1);
        break;
    }
    case 5: {
        const float px = fx + 0.05f;
        t.vertexUV(px, fy + 1, fz + 1, uv.u0, uv.v0);
        t.vertexUV(px, fy, fz + 1, uv.u0, uv.v1);
        t.vertexUV(px, fy, fz, uv.u1, uv.v1);
        t.vertexUV(px, fy + 1, fz, uv.u1, uv.v0);
        break;
    }
    default: break;
    }
    return true;
}

bool TileRenderer::tesselateRailInWorld(BaseRailTile* tile, int x, int y, int z) {
    int d = levelSource->getData(x, y, z);
    // Looked up with the full data, before the mask, so that bit 8 can still affect the picture.
    // Where that bit is in use, data 10 then becomes shape 2; elsewhere 8 and 9 remain shapes of
    // their own.
    const TextureUVCoordinateSet& uv = pick(tile->getTexture(0, d));
    if (tile->isUsesDataBit()) d &= 7;
    const float b = tile->getBrightness(levelSource, x, y, z);
    Tesselator& t = Tesselator::instance;
    t.color(b, b, b);
    const float X0 = float(x), X1 = float(x + 1), Z0 = float(z), Z1 = float(z + 1);
    const float low = float(y) + 0.0625f;
    float vx[4], vz[4], vy[4] = {low, low, low, low};
    auto set = [&](float a, float b2, float c, float d2, float e, float f, float g, float h) {
        vx[0] = a; vz[0] = b2; vx[1] = c; vz[1] = d2; vx[2] = e; vz[2] = f; vx[3] = g; vz[3] = h;
    };
    // The texture coordinates of the four slots are fixed below, so the order of the corners is
    // what turns the picture.
    if (d == 1 || d == 7 || d == 2 || d == 3) set(X1, Z1, X0, Z1, X0, Z0, X1, Z0);
    else if (d == 8) set(X0, Z1, X0, Z0, X1, Z0, X1, Z1);
    else if (d == 9) set(X0, Z0, X1, Z0, X1, Z1, X0, Z1);
    else set(X1, Z0, X1, Z1, X0, Z1, X0, Z0);
    // Slots 0 and 3 share one edge, 1 and 2 the opposite one. Shape 2 climbs to high x, 3 to low
    // x, 4 to low z and 5 to high z, and the raised edge ends at y + 1.0625, level with a flat
    // rail one cell higher.
    if (d == 2 || d == 4) vy[0] = vy[3] = low + 1;
    if (d == 3 || d == 5) vy[1] = vy[2] = low + 1;
    const float us[4] = {uv.u1, uv.u1, uv.u0, uv.u0};
    const float vs[4] = {uv.v0, uv.v1, uv.v1, uv.v0};
    for (int i = 0; i < 4; ++i) t.vertexUV(vx[i], vy[i], vz[i], us[i], vs[i]);
    for (int i = 3; i >= 0; --i) t.vertexUV(vx[i], vy[i], vz[i], us[i], vs[i]);
    return true;
}

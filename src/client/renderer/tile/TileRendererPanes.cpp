// Glass panes and iron bars: zero-thickness double-sided panes along the
// cell's centre lines, with strips of the edge texture on cut ends, tops and
// bottoms.
#include "client/renderer/tile/TileRenderer.h"

#include "client/renderer/Tesselator.h"
#include "world/level/LevelSource.h"
#include "world/tile/ThinFenceTile.h"

namespace {

constexpr float kHalf = 0.0625f; // half the strip width

// One horizontal strip over a pane piece, drawn from both sides. `alongX`
// pieces run from a to b in x at z = c; others in z at x = c. uNeg is the u
// at c - kHalf, uPos at c + kHalf; va and vb the v at a and b.
void strip(bool alongX, float a, float b, float c, float h, float uNeg, float uPos, float va, float vb) {
    Tesselator& t = Tesselator::instance;
    auto put = [&](float along, float across, float u, float v) {
        if (alongX) t.vertexUV(along, h, across, u, v);
        else t.vertexUV(across, h, along, u, v);
    };
    put(a, c - kHalf, uNeg, va);
    put(a, c + kHalf, uPos, va);
    put(b, c + kHalf, uPos, vb);
    put(b, c - kHalf, uNeg, vb);
    // The other side: opposite winding, the ends' v values exchanged.
    put(a, c - kHalf, uNeg, vb);
    put(b, c - kHalf, uNeg, va);
    put(b, c + kHalf, uPos, va);
    put(a, c + kHalf, uPos, vb);
}

} // namespace

bool TileRenderer::tesselateThinFenceInWorld(ThinFenceTile* tile, int x, int y, int z) {
    LevelSource* source = levelSource;
    Tesselator& t = Tesselator::instance;
    const float b = tile->getBrightness(source, x, y, z);
    const int colour = tile->getColor(source, x, y, z);
    t.color(b * float((colour >> 16) & 255) / 255.0f, b * float((colour >> 8) & 255) / 255.0f,
            b * float(colour & 255) / 255.0f);

    const TextureUVCoordinateSet& T = pick(tile->getTexture(0, source->getData(x, y, z)));
    const TextureUVCoordinateSet& E = pick(tile->edgeTexture);
    const float uMid = T.u0 + (T.u1 - T.u0) * 0.49f;
    const float eA = E.u0 + (E.u1 - E.u0) * 0.4375f;
    const float eB = E.u0 + (E.u1 - E.u0) * 0.56187f;
    const float eMid = E.v0 + (E.v1 - E.v0) * 0.5f;
    const float fx = float(x), fz = float(z);
    const float yb = float(y) + 0.001f, yt = yb + 1 - 0.002f;
    const float cx = fx + 0.5f, cz = fz + 0.5f;

    const bool w = tile->attachsTo(source->getTile(x - 1, y, z));
    const bool e = tile->attachsTo(source->getTile(x + 1, y, z));
    const bool n = tile->attachsTo(source->getTile(x, y, z - 1));
    const bool s = tile->attachsTo(source->getTile(x, y, z + 1));
    const bool none = !(w || e || n || s);
    const bool up = tile->shouldRenderFace(source, x, y + 1, z, 1);
    const bool down = tile->shouldRenderFace(source, x, y - 1, z, 0);
    // The cells above and below a neighbour exist only inside the world's
    // height; y 0 has no layer below.
    auto openAbove = [&](int nx, int nz) { return y <= 126 && source->isEmptyTile(nx, y + 1, nz); };
    auto openBelow = [&](int nx, int nz) { return y > 0 && source->isEmptyTile(nx, y - 1, nz); };

    // x axis: pieces along x at z = cz.
    const float xTop = yt + 0.01f, xBottom = yb - 0.01f;
    const bool crossNone = !n && !s;
    if (w && !e) {
        panel(fx, cz, cx, cz, yb, yt, T.u0, uMid, T.v0, T.v1, false);
        if (crossNone) panel(cx, cz + kHalf, cx, cz - kHalf, yb, yt, eA, eB, E.v0, E.v1, false);
        if (up || openAbove(x - 1, z)) strip(true, fx, cx, cz, xTop, eA, eB, eMid, E.v1);
        if (down || openBelow(x - 1, z)) strip(true, fx, cx, cz, xBottom, eA, eB, eMid, E.v1);
    } else if (e && !w) {
        panel(cx, cz, fx + 1, cz, yb, yt, uMid, T.u1, T.v0, T.v1, false);
        if (crossNone) panel(cx, cz - kHalf, cx, cz + kHalf, yb, yt, eA, eB, E.v0, E.v1, false);
        if (up || openAbove(x + 1, z)) strip(true, cx, fx + 1, cz, xTop, eA, eB, E.v0, eMid);
        if (down || openBelow(x + 1, z)) strip(true, cx, fx + 1, cz, xBottom, eA, eB, E.v0, eMid);
    } else if ((w && e) || none) {
        panel(fx, cz, fx + 1, cz, yb, yt, T.u0, T.u1, T.v0, T.v1, false);
        if (up) {
            strip(true, fx, fx + 1, cz, xTop, eA, eB, E.v1, E.v0);
        } else {
            if (openAbove(x - 1, z)) strip(true, fx, cx, cz, xTop, eA, eB, eMid, E.v1);
            if (openAbove(x + 1, z)) strip(true, cx, fx + 1, cz, xTop, eA, eB, E.v0, eMid);
        }
        if (down) {
            strip(true, fx, fx + 1, cz, xBottom, eA, eB, E.v1, E.v0);
        } else {
            if (openBelow(x - 1, z)) strip(true, fx, cx, cz, xBottom, eA, eB, eMid, E.v1);
            if (openBelow(x + 1, z)) strip(true, cx, fx + 1, cz, xBottom, eA, eB, E.v0, eMid);
        }
    }

    // z axis: pieces along z at x = cx, strips exactly at the pane's ends.
    const bool alongNone = !w && !e;
    if (n && !s) {
        panel(cx, fz, cx, cz, yb, yt, T.u0, uMid, T.v0, T.v1, false);
        if (alongNone) panel(cx - kHalf, cz, cx + kHalf, cz, yb, yt, eA, eB, E.v0, E.v1, false);
        if (up || openAbove(x, z - 1)) strip(false, fz, cz, cx, yt, eB, eA, E.v0, eMid);
        if (down || openBelow(x, z - 1)) strip(false, fz, cz, cx, yb, eB, eA, E.v0, eMid);
    } else if (s && !n) {
        panel(cx, cz, cx, fz + 1, yb, yt, uMid, T.u1, T.v0, T.v1, false);
        if (alongNone) panel(cx + kHalf, cz, cx - kHalf, cz, yb, yt, eA, eB, E.v0, E.v1, false);
        if (up || openAbove(x, z + 1)) strip(false, cz, fz + 1, cx, yt, eA, eB, eMid, E.v1);
        if (down || openBelow(x, z + 1)) strip(false, cz, fz + 1, cx, yb, eA, eB, eMid, E.v1);
    } else if ((n && s) || none) {
        panel(cx, fz + 1, cx, fz, yb, yt, T.u0, T.u1, T.v0, T.v1, false);
        if (up) {
            strip(false, fz + 1, fz, cx, yt, eA, eB, E.v1, E.v0);
        } else {
            if (openAbove(x, z - 1)) strip(false, fz, cz, cx, yt, eB, eA, E.v0, eMid);
            if (openAbove(x, z + 1)) strip(false, cz, fz + 1, cx, yt, eA, eB, eMid, E.v1);
        }
        if (down) {
            strip(false, fz + 1, fz, cx, yb, eA, eB, E.v1, E.v0);
        } else {
            if (openBelow(x, z - 1)) strip(false, fz, cz, cx, yb, eB, eA, E.v0, eMid);
            if (openBelow(x, z + 1)) strip(false, cz, fz + 1, cx, yb, eA, eB, eMid, E.v1);
        }
    }
    return true;
}

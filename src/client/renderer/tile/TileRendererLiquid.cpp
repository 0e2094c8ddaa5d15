// Water and lava: a box whose top corners sit at the liquid's level.
#include "client/renderer/tile/TileRenderer.h"

#include "client/renderer/Tesselator.h"
#include "math/Mth.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/tile/LiquidTile.h"
#include "world/tile/Tile.h"

// Builds a liquid cell from four corner heights, then emits its top, bottom and sides. Each height
// averages how much is missing in the four cells around a corner, so neighbouring cells of one
// liquid work out the same value there and their surfaces join. The top is handled before the
// sides because it lowers the heights that the sides then use.
float TileRenderer::getWaterHeight(int x, int y, int z, const Material* material) {
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i steps back in x and bit 1 in z, visiting the four cells that share the
        // corner.
        const int cx = x - (i & 1), cz = z - (i >> 1);
        // The same liquid above any of the four fills the corner to the top, whatever was summed
        // so far.
        if (levelSource->getMaterial(cx, y + 1, cz) == material) return 1.0f;
        const Material* here = levelSource->getMaterial(cx, y, cz);
        if (here == material) {
            const int d = levelSource->getData(cx, y, cz);
            if (d >= 1 && d <= 7) {
                // The share of the cell that is missing: level 3 lacks 4/9.
                sum += float(d + 1) / 9.0f;
                count += 1;
            } else {
                // A source or falling liquid weighs eleven flowing cells.
                sum += 1.1111f;
                // Together the two additions make eleven times 1/9, so source cells alone give a
                // height of about 0.889.
                sum += 0.11111111f;
                count += 11;
            }
        } else if (here == nullptr || !here->isSolid()) {
            // An open cell counts as wholly empty; a solid one is left out and does not pull the
            // surface down. One source with three open cells gives 1 - 4.2222 / 14, about 0.70.
            sum += 1.0f;
            count += 1;
        }
    }
    // The drawn cell is one of the four, so count is never 0 in the world;
    // a corner with no liquid near it is treated as empty.
    if (count == 0) return 0.0f;
    return 1.0f - sum / float(count);
}

bool TileRenderer::tesselateWaterInWorld(Tile* tile, int x, int y, int z) {
    LevelSource* source = levelSource;
    const bool up = tile->shouldRenderFace(source, x, y + 1, z, 1);
    const bool down = tile->shouldRenderFace(source, x, y - 1, z, 0);
    const bool sides[4] = {tile->shouldRenderFace(source, x, y, z - 1, 2),
                           tile->shouldRenderFace(source, x, y, z + 1, 3),
                           tile->shouldRenderFace(source, x - 1, y, z, 4),
                           tile->shouldRenderFace(source, x + 1, y, z, 5)};
    if (!up && !down && !sides[0] && !sides[1] && !sides[2] && !sides[3]) return false;

    bool drawn = false;
    const Material* material = tile->material;
    const int data = source->getData(x, y, z);
    // The digits are the x and z offsets of the corner within the cell.
    float h00 = getWaterHeight(x, y, z, material);
    float h01 = getWaterHeight(x, y, z + 1, material);
    float h11 = getWaterHeight(x + 1, y, z + 1, material);
    float h10 = getWaterHeight(x + 1, y, z, material);
    const float fx = float(x), fy = float(y), fz = float(z);
    Tesselator& t = Tesselator::instance;

    if (up || noCulling) {
        drawn = true;
        const float angle = LiquidTile::getSlopeAngle(source, x, y, z, material);
        // An angle of -999 or less means no flow direction, and the still picture is used
        // unrotated.
        const TextureUVCoordinateSet& uv =
            angle > -999.0f ? tile->getTexture(2, data) : tile->getTexture(1, data);
        // Keeps a corner of height 1 just under the cell border. The sides pick up the lowered
        // values, so no gap opens along the edge.
        h00 -= 0.001f;
        h01 -= 0.001f;
        h11 -= 0.001f;
        h10 -= 0.001f;
        const float b = tile->getBrightness(source, x, y, z);
        t.color(b, b, b);
        const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
        float us[4] = {uv.u0, uv.u0, uv.u1, uv.u1};
        float vs[4] = {uv.v0, uv.v1, uv.v1, uv.v0};
        if (angle > -999.0f) {
            // The flowing picture is 2 x 2 cells; the square turned by the
            // flow direction is centred on the far corner of the first cell.
            const float s = Mth::sin(angle), c = Mth::cos(angle);
            // At angle 0 the points run from 0.5 to 1.5 on both axes. At any angle they stay
            // within about 0.29 to 1.71, inside the 2 x 2 picture.
            const float A = 1 + 0.5f * c, B = 1 - 0.5f * c;
            const float p1 = A + 0.5f * s, p2 = A - 0.5f * s, p3 = B + 0.5f * s, p4 = B - 0.5f * s;
            const float pu[4] = {p4, p3, p1, p2}, pv[4] = {p3, p1, p2, p4};
            for (int i = 0; i < 4; ++i) {
                us[i] = uv.u0 + du * pu[i];
                vs[i] = uv.v0 + dv * pv[i];
            }
        }
        t.vertexUV(fx, fy + h00, fz, us[0], vs[0]);
        t.vertexUV(fx, fy + h01, fz + 1, us[1], vs[1]);
        t.vertexUV(fx + 1, fy + h11, fz + 1, us[2], vs[2]);
        t.vertexUV(fx + 1, fy + h10, fz, us[3], vs[3]);
    }

    if (down || noCulling) {
        drawn = true;
        const float b = tile->getBrightness(source, x, y - 1, z) * 0.5f;
        t.color(b, b, b);
        renderFaceDown(tile, fx, fy, fz, tile->getTexture(0));
    }

    struct Side {
        int face, dx, dz;
        float factor;
        float ax, az, bx, bz; // ends relative to the cell
    };
    // Each side is pulled 0.001 into the cell. End a takes u0 and end b u1.
    const Side kSides[4] = {
        {2, 0, -1, 0.8f, 0, 0.001f, 1, 0.001f},
        {3, 0, 1, 0.8f, 1, 1 - 0.001f, 0, 1 - 0.001f},
        {4, -1, 0, 0.6f, 0.001f, 1, 0.001f, 0},
        {5, 1, 0, 0.6f, 1 - 0.001f, 0, 1 - 0.001f, 1},
    };
    // Heights at ends a and b, in kSides order: side 0 runs from corner 00 to corner 10.
    const float hA[4] = {h00, h11, h01, h10};
    const float hB[4] = {h10, h01, h00, h11};
    for (int i = 0; i < 4; ++i) {
        if (!sides[i] && !noCulling) continue;
        drawn = true;
        const Side& s = kSides[i];
        const TextureUVCoordinateSet& uv = tile->getTexture(s.face, data);
        const float b = tile->getBrightness(source, x + s.dx, y, z + s.dz) * s.factor;
        t.color(b, b, b);
        const float dv = uv.v1 - uv.v0;
        // The picture is cropped at the top, not squeezed: a height of 0.75 starts a quarter of
        // the way down.
        t.vertexUV(fx + s.ax, fy + hA[i], fz + s.az, uv.u0, uv.v0 + (1 - hA[i]) * dv);
        t.vertexUV(fx + s.bx, fy + hB[i], fz + s.bz, uv.u1, uv.v0 + (1 - hB[i]) * dv);
        t.vertexUV(fx + s.bx, fy, fz + s.bz, uv.u1, uv.v1);
        t.vertexUV(fx + s.ax, fy, fz + s.az, uv.u0, uv.v1);
    }
    // Only the vertical bounds are put back to the full cell.
    tile->minY = 0.0f;
    tile->maxY = 1.0f;
    return drawn;
}

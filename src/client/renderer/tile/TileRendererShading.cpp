// The shaded block path: every visible face of the tile's current box gets
// per-corner brightness, the mean of the four cells touching that corner in
// front of the face.
#include "client/renderer/tile/TileRenderer.h"

#include "client/renderer/Tesselator.h"
#include "world/level/LevelSource.h"
#include "world/tile/Tile.h"

namespace {

struct FaceSampling {
    int normal[3];     // the centre cell, relative to the tile
    int axisA, axisB;  // the two axes of the face (0 x, 1 y, 2 z)
    int fallbackAxis;  // which edge a hidden corner copies: 0 -> axisA, 1 -> axisB
    int corner[4][2];  // signs on axisA, axisB of vertex 1..4
    float factor;
};

constexpr FaceSampling kFaces[6] = {
    {{0, -1, 0}, 0, 2, 0, {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, 0.5f},
    {{0, 1, 0}, 0, 2, 0, {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, 1.0f},
    {{0, 0, -1}, 0, 1, 0, {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}, 0.8f},
    {{0, 0, 1}, 0, 1, 0, {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, 0.8f},
    {{-1, 0, 0}, 1, 2, 1, {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, 0.6f},
    {{1, 0, 0}, 1, 2, 1, {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, 0.6f},
};

} // namespace

bool TileRenderer::tesselateBlockInWorldWithAmbienceOcclusion(Tile* tile, int x, int y, int z, float r,
                                                               float g, float b) {
    LevelSource* source = levelSource;
    perVertexColour = true;
    bool drawn = false;
    const bool grass = tile == Tile::grass && tile != nullptr;
    for (int face = 0; face < 6; ++face) {
        const FaceSampling& f = kFaces[face];
        const int cx = x + f.normal[0], cy = y + f.normal[1], cz = z + f.normal[2];
        if (!noCulling && !tile->shouldRenderFace(source, cx, cy, cz, face)) continue;
        drawn = true;
        // A thin tile's top samples its own layer, so the tiles above its
        // neighbours do not darken it; the centre and the see-through tests
        // stay in the layer above.
        const int sampleDy = (face == 1 && tile->getThickness() > 0.0f) ? -1 : 0;
        const float centre = tile->getBrightness(source, cx, cy, cz);
        // Edge cells: index 0 -A, 1 +A, 2 -B, 3 +B.
        float edge[4];
        bool open[4];
        for (int e = 0; e < 4; ++e) {
            int p[3] = {cx, cy, cz};
            p[e < 2 ? f.axisA : f.axisB] += (e & 1) ? 1 : -1;
            open[e] = Tile::translucent[source->getTile(p[0], p[1], p[2]) & 255];
            edge[e] = tile->getBrightness(source, p[0], p[1] + sampleDy, p[2]);
        }
        float cornerLight[2][2]; // [A side][B side], 0 = negative
        for (int sa = 0; sa < 2; ++sa) {
            for (int sb = 0; sb < 2; ++sb) {
                const int ea = sa, eb = 2 + sb;
                if (open[ea] || open[eb]) {
                    int p[3] = {cx, cy + sampleDy, cz};
                    p[f.axisA] += sa ? 1 : -1;
                    p[f.axisB] += sb ? 1 : -1;
                    cornerLight[sa][sb] = tile->getBrightness(source, p[0], p[1], p[2]);
                } else {
                    cornerLight[sa][sb] = f.fallbackAxis == 0 ? edge[ea] : edge[eb];
                }
            }
        }
        float mr = f.factor * r, mg = f.factor * g, mb = f.factor * b;
        if (grass && face != 1) mr = mg = mb = f.factor;
        for (int k = 0; k < 4; ++k) {
            const int sa = f.corner[k][0] > 0, sb = f.corner[k][1] > 0;
            const float light = (centre + edge[sa] + edge[2 + sb] + cornerLight[sa][sb]) * 0.25f;
            cornerRed[k] = light * mr;
            cornerGreen[k] = light * mg;
            cornerBlue[k] = light * mb;
        }
        const TextureUVCoordinateSet& uv = tile->getTexture(source, x, y, z, face);
        emitFace(face, tile, float(x), float(y), float(z), uv);
    }
    perVertexColour = false;
    for (int& rotation : faceRotation) rotation = 0;
    return drawn;
}

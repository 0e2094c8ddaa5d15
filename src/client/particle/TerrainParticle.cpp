#include "client/particle/TerrainParticle.h"

#include "world/level/Level.h"
#include "world/tile/Tile.h"

TerrainParticle::TerrainParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {}

void TerrainParticle::init(float px, float py, float pz, float, float, float, int data) {
    const int id = data & 0xFFFF;
    tile = id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    size *= 0.5f;
    if (tile == nullptr) {
        // No such tile: nothing to show, and the particle goes at the next tick.
        remove();
        return;
    }
    tileUV = tile->getTexture(2, data >> 16);
    gravity = tile->particleGravity;
    // Grass is drawn from its own coloured texture; everything else takes
    // the tile's colour where it broke (leaves the foliage colour there).
    if (tile != Tile::grass && level != nullptr) {
        const int c = tile->getColor(level, static_cast<int>(px), static_cast<int>(py), static_cast<int>(pz));
        red *= ((c >> 16) & 255) / 255.0f;
        green *= ((c >> 8) & 255) / 255.0f;
        blue *= (c & 255) / 255.0f;
    }
}

// A sliver of about 1/64 of the tile texture at a random place in it, which
// gives the fragment a single colour of the tile.
void TerrainParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    if (tile == nullptr) return;
    const float w = tileUV.u1 - tileUV.u0;
    const float h = tileUV.v1 - tileUV.v0;
    const float u0 = tileUV.u0 + uvJitterU / 4 * w;
    const float v0 = tileUV.v0 + uvJitterV / 4 * h;
    emitQuad(t, a, xa, ya, za, xa2, za2, u0, v0, u0 + w * 0.015625f, v0 + h * 0.015609f, 0.0f);
}

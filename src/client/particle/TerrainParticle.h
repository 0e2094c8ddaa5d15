#pragma once

#include "client/particle/Particle.h"

class Tile;

// A fragment of a broken or dug tile: a sliver of the tile's texture, tinted
// with the tile's colour where it spawned.
class TerrainParticle : public Particle {
public:
    TerrainParticle(Level* level, ParticleType type, const std::string& atlasName);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) override;

    Tile* tile = nullptr; // registry entry, not owned; null when the id names none
    TextureUVCoordinateSet tileUV;
};

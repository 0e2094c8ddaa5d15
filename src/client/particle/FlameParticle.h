#pragma once

#include "client/particle/Particle.h"

// A small flame (torches, furnaces) that shrinks as it burns out.
class FlameParticle : public Particle {
public:
    FlameParticle(Level* level, ParticleType type, const std::string& atlasName);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void tick() override;
    void render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) override;
    float getBrightness(float a) override;

    float baseSize = 0;
};

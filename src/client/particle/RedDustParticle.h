#pragma once

#include "client/particle/Particle.h"

// A speck of pure red dust, animated through the puff frames.
class RedDustParticle : public Particle {
public:
    RedDustParticle(Level* level, ParticleType type, const std::string& atlasName);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void tick() override;
    void render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) override;

    float baseSize = 0;
};

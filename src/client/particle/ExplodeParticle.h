#pragma once

#include "client/particle/Particle.h"

// A large pale puff of an explosion, animated through the puff frames.
class ExplodeParticle : public Particle {
public:
    ExplodeParticle(Level* level, ParticleType type, const std::string& atlasName);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void tick() override;
};

#pragma once

#include "client/particle/Particle.h"

// Rises in water and bursts the moment it leaves it.
class BubbleParticle : public Particle {
public:
    BubbleParticle(Level* level, ParticleType type, const std::string& atlasName);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void tick() override;
};

#pragma once

#include "client/particle/Particle.h"

// A flame clinging to a burning entity, animated down a strip of 32 frames.
// The entity is held by its runtime id and looked up each tick, so a freed
// entity is simply gone.
class MobFlameParticle : public Particle {
public:
    static const std::string FLAME_ATLAS;

    MobFlameParticle(Level* level, ParticleType type, const std::string& atlasName);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void setEntity(Entity* e) override;
    void tick() override;
    void render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) override;
    float getBrightness(float a) override;

    int entity = 0; // runtime id of the entity followed; 0 when detached
    float offsetX = 0, offsetY = 0, offsetZ = 0;
    float riseSpeed = 0;
};

/*
 * Stores each particle's type and position and each sound's name in order of arrival, so a test
 * can count them or look at them afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "world/level/LevelListener.h"

namespace testworld {

// Counts the particles and records the sounds a level sends out.
class EffectListener : public LevelListener {
public:
    Particle* addParticle(ParticleType type, float x, float y, float z, float, float, float,
                          int) override {
        // The velocity and the last argument are dropped.
        particles.push_back({(int)type, x, y, z});
        // No particle object is made, so callers get null.
        return nullptr;
    }
    void playSound(const std::string& name, float, float, float, float, float) override {
        sounds.push_back(name);
    }

    int count(int type) const {
        int n = 0;
        for (const P& p : particles) n += p.type == type ? 1 : 0;
        return n;
    }

    struct P {
        int type;
        float x, y, z;
    };
    std::vector<P> particles;
    std::vector<std::string> sounds;
};

} // namespace testworld

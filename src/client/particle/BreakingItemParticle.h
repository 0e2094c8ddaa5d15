#pragma once

#include "client/particle/Particle.h"

class Item;

// A crumb of an item's icon (a snowball or egg bursting).
class BreakingItemParticle : public Particle {
public:
    BreakingItemParticle(Level* level, ParticleType type, const std::string& atlasName, Item* item = nullptr);

    void init(float x, float y, float z, float xa, float ya, float za, int data) override;
    void render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) override;

    Item* item; // registry entry, not owned; null when the id names none
};

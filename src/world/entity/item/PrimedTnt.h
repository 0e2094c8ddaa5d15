#pragma once

#include "world/entity/Entity.h"

// A lit explosive counting down to its explosion.
class PrimedTnt : public Entity {
public:
    PrimedTnt(Level* level, float x, float y, float z);

    int getEntityTypeId() const override { return 65; }

    // Ticks left before it goes off.
    int life = 80;
};

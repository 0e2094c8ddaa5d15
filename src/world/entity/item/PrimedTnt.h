#pragma once

#include "world/entity/Entity.h"

// A lit explosive counting down to its explosion.
class PrimedTnt : public Entity {
public:
    PrimedTnt(Level* level, float x, float y, float z);

    int getEntityTypeId() const override { return 65; }
    // Counts the fuse down; at its end the entity goes and the blast of 3.1
    // happens where it stands.
    void tick() override;

    static constexpr float POWER = 3.1f;

    // Ticks left before it goes off.
    int life = 80;
};

#pragma once

#include "world/entity/Mob.h"

// A free camera hovering 6 tiles above the entity it follows (by runtime
// id); it stays where it is while that entity is not in the level. Never
// saved.
class CameraEntity : public Mob {
public:
    static constexpr float HOVER_HEIGHT = 6.0f;

    explicit CameraEntity(Level* level);

    void tick() override;
    float getBaseSpeed() override { return 0.2f; }
    int getEntityTypeId() const override { return 0; }

    int followId = -1;
};

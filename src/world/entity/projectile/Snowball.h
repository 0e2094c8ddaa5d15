#pragma once

#include "world/entity/projectile/Throwable.h"

// A thrown snowball: it hits for 0 damage and bursts.
class Snowball : public Throwable {
public:
    static constexpr int TYPE_ID = 81;
    static constexpr int RENDERER_ID = 18;

    explicit Snowball(Level* level);
    Snowball(Level* level, Mob* thrower);
    Snowball(Level* level, float x, float y, float z);

    int getEntityTypeId() const override;
    void onHit(const HitResult& hit) override;
};

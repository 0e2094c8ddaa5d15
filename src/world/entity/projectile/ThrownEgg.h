#pragma once

#include "world/entity/projectile/Throwable.h"

// A thrown egg: one hit in eight hatches chickens (four in one of those 32
// times, else one), as babies where the egg broke.
class ThrownEgg : public Throwable {
public:
    static constexpr int TYPE_ID = 82;
    static constexpr int RENDERER_ID = 17;
    static constexpr int CHICKEN_TYPE_ID = 10;
    static constexpr int BABY_AGE = -24000;

    explicit ThrownEgg(Level* level);
    ThrownEgg(Level* level, Mob* thrower);
    ThrownEgg(Level* level, float x, float y, float z);

    int getEntityTypeId() const override;
    void onHit(const HitResult& hit) override;
};

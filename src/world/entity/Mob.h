#pragma once

#include "math/Random.h"
#include "world/entity/Entity.h"

// A living entity. For now it carries only what the foundation reads; the
// entity subsystem grows it.
class Mob : public Entity {
public:
    Mob();
    ~Mob() override;

    bool isMob() const override { return true; }

    // The mob's own generator (walk targets and the like).
    Random random;
};

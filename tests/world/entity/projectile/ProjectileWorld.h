#pragma once

#include <vector>

#include "world/entity/Mob.h"
#include "world/support/EntityWorld.h"

namespace testworld {

// A mob that records each hit and accepts or refuses it.
class TargetMob : public Mob {
public:
    explicit TargetMob(Level* level) : Mob(level) {}
    bool hurt(Entity* source, int damage) override {
        hits.push_back(damage);
        sources.push_back(source);
        return accept;
    }
    std::vector<int> hits;
    std::vector<Entity*> sources;
    bool accept = true;
};

// The entity world with helpers for flying things: a tick as the level
// runs it (previous position and rotation stored first).
class ProjectileWorldTest : public EntityWorldTest {
protected:
    static void step(Entity& e) {
        e.prevX = e.x;
        e.prevY = e.y;
        e.prevZ = e.z;
        e.prevYaw = e.yaw;
        e.prevPitch = e.pitch;
        e.tick();
    }

    // A mob added to the level with its feet at the point.
    TargetMob* addTarget(float px, float py, float pz) {
        auto* m = new TargetMob(level.get());
        m->moveTo(px, py, pz, 0.0f, 0.0f);
        level->addEntity(m);
        return m;
    }
};

} // namespace testworld

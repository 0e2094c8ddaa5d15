#pragma once

#include <set>

class Entity;
class Mob;

// Caches, for one AI step, whether the mob can see each entity it was
// asked about, so several goals cost one line-of-sight test per target.
class Sensing {
public:
    explicit Sensing(Mob* mob) : mob(mob) {}

    void reset();
    bool canSee(Entity* entity);

private:
    Mob* mob; // not owned
    std::set<int> seen;
    std::set<int> unseen;
};

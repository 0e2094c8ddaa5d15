#pragma once

class Entity;

// The end of a projectile's flying tick, after it has moved by its motion:
// air drags it a little, water much more (with bubbles behind it), gravity
// pulls it down, and its box follows the new position.
class ProjectileFlight {
public:
    // The projectile must be in a level.
    static void slowAndFall(Entity* projectile, float gravity);
};

#pragma once

class Entity;
class Level;

// The particles of the world: the shower of a broken tile, the crumbs of a
// tile being dug. Drawing and the particle kinds come with the entity
// renderers; until then the calls change nothing.
class ParticleEngine {
public:
    virtual ~ParticleEngine() = default;

    virtual void setLevel(Level* /*level*/) {}
    // A tile broke at x, y, z.
    virtual void destroy(int /*x*/, int /*y*/, int /*z*/) {}
    // A tile is being dug from the given face.
    virtual void crack(int /*x*/, int /*y*/, int /*z*/, int /*face*/) {}
    virtual void tick() {}
    // Draws the particles around the camera.
    virtual void render(Entity* /*camera*/, float /*partialTick*/) {}
};

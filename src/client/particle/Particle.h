#pragma once

#include <string>

#include "client/renderer/texture/TextureUVCoordinateSet.h"
#include "math/Random.h"
#include "math/Vec3.h"
#include "world/entity/Entity.h"
#include "world/level/ParticleType.h"

class Tesselator;

// A short-lived camera-facing square. Particles borrow the entity's
// position, motion and tile collision but never join the level's entity
// list and are never saved. The engine owns them, respawns them through
// _init and hands dead ones back to a pool of their type.
class Particle : public Entity {
public:
    static const std::string PARTICLE_ATLAS;
    static const std::string TERRAIN_ATLAS;
    static const std::string ITEMS_ATLAS;
    // The camera of the frame being drawn, written by the engine first.
    static Vec3 playerViewDir;
    static float xOff, yOff, zOff;
    // The particles' own jitter: drawing from the level's entity generator
    // would let what the camera happens to see shift the world's sequence.
    static Random particleRandom;

    Particle(Level* level, ParticleType type, const std::string& atlasName);

    // (Re)starts the particle: per-spawn state, the kind's init, one tick.
    void _init(float x, float y, float z, float xa, float ya, float za, int data);

    void tick() override;
    int getEntityTypeId() const override { return 0; }
    void readAdditionalSaveData(CompoundTag*) override {}
    void addAdditonalSaveData(CompoundTag*) override {}

    virtual void init(float x, float y, float z, float xa, float ya, float za, int data) = 0;
    virtual void setEntity(Entity* e);
    // Adds the quad; (xa, ya, za) and (xa2, 0, za2) are the camera-plane axes.
    virtual void render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2);

    void scale(float s);
    void setPower(float p);

    float viewDirOffset = 0;
    int lifetime = 0;
    TextureUVCoordinateSet uv;
    float uvJitterU = 0, uvJitterV = 0;
    int age = 0;
    float size = 0;
    float gravity = 0;
    float red = 1, green = 1, blue = 1;
    ParticleType particleType;
    std::string atlasName;

protected:
    // Steps shared by the kinds' ticks.
    void tickHead();
    void groundFriction();
    void stallBoost();
    // The motion step most kinds share: a move by the motion, a push along
    // the ground when the move stalled (if asked), the motion slowed by the
    // drag, then slowed further on the ground.
    void moveAndSlow(float drag, bool boostWhenStalled = false);
    // Grows to full size during the first thirty-second of life.
    float fadeIn(float a) const;
    // Cells 7 down to 0 of the sheet's first row as the particle ages.
    void setFrameFromAge();
    // Colour and the four corners c - A - B, c - A + B, c + A + B, c + A - B
    // (A, B scaled by size) at (uNear, vFar), (uNear, vNear), (uFar, vNear),
    // (uFar, vFar); dirOffset moves the centre along the view direction.
    void emitQuad(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2, float uNear,
                  float vNear, float uFar, float vFar, float dirOffset);
};

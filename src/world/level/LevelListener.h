#pragma once

#include <string>

#include "world/level/ParticleType.h"

class Entity;
class Particle;
class Player;
class TileEntity;
class TripodCamera;

// Observer of a level. Every slot has a harmless default so a listener
// overrides only what it cares about.
class LevelListener {
public:
    virtual ~LevelListener() = default;

    virtual void setTilesDirty(int /*x0*/, int /*y0*/, int /*z0*/, int /*x1*/, int /*y1*/,
                               int /*z1*/) {}
    virtual void tileChanged(int /*x*/, int /*y*/, int /*z*/) {}
    virtual void tileBrightnessChanged(int x, int y, int z) { tileChanged(x, y, z); }
    virtual void skyColorChanged() {}
    virtual void allChanged() {}
    virtual void takePicture(TripodCamera* /*camera*/, Entity* /*owner*/) {}
    virtual Particle* addParticle(ParticleType /*type*/, float /*x*/, float /*y*/, float /*z*/,
                                  float /*dx*/, float /*dy*/, float /*dz*/, int /*data*/) {
        return nullptr;
    }
    virtual void playSound(const std::string& /*name*/, float /*x*/, float /*y*/, float /*z*/,
                           float /*volume*/, float /*pitch*/) {}
    virtual void playMusic(const std::string& /*name*/, float /*x*/, float /*y*/, float /*z*/,
                           float /*f*/) {}
    virtual void playStreamingMusic(const std::string& /*name*/, int /*x*/, int /*y*/, int /*z*/) {}
    virtual void entityAdded(Entity* /*e*/) {}
    virtual void entityRemoved(Entity* /*e*/) {}
    virtual void levelEvent(Player* /*source*/, int /*type*/, int /*x*/, int /*y*/, int /*z*/,
                            int /*data*/) {}
    virtual void tileEvent(int /*x*/, int /*y*/, int /*z*/, int /*b0*/, int /*b1*/) {}
    virtual void tileEntityChanged(int /*x*/, int /*y*/, int /*z*/, TileEntity* /*te*/) {}
};

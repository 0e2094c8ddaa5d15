#pragma once

#include <cstdint>
#include <string>

#include "world/level/LevelListener.h"

class Cubeshire;
class Entity;
class Level;
class Particle;
class Player;
class TripodCamera;

// What the level asks of the client beyond redrawing its tiles, for the
// level renderer's listener: sounds and particles near the camera, the door
// sounds of level events, and the tripod camera's picture.
class LevelEffects {
public:
    explicit LevelEffects(Cubeshire* game) : game(game) {}

    // Plays the sound when the camera is within 16 blocks of it (16 times
    // the volume above a volume of 1).
    void playSound(const std::string& name, float x, float y, float z, float volume, float pitch);
    // A particle from the particle engine within 16 blocks of the camera,
    // else null.
    Particle* addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za, int data);
    // The door's sound of event 1003 at the tile, through the level.
    void levelEvent(Level* level, int type, int x, int y, int z);
    // Draws the level once from the tripod camera (no hand, no HUD, first
    // person) and hands the picture's name to the platform.
    void takePicture(TripodCamera* camera);
    // Where a picture taken at timeMs is named: the data folder's
    // games/com.tarvok/img_NNNN.jpg.
    static std::string pictureName(const std::string& dataPath, int64_t timeMs);

private:
    Cubeshire* game;
};

#pragma once

#include <memory>
#include <string>

#include "world/level/LevelListener.h"

class Cubeshire;
class Level;
class TextureAtlas;

// Draws the level and listens to it. For now it follows the level it is
// given (as a listener, so the level's sounds reach the sound engine) and
// keeps the breaking progress the game mode hands it; the render chunks
// come with the world renderer.
class LevelRenderer : public LevelListener {
public:
    LevelRenderer(Cubeshire* cubeshire, std::shared_ptr<TextureAtlas> terrainAtlas);
    ~LevelRenderer() override;

    // Stops listening to the previous level; null detaches.
    void setLevel(Level* newLevel);
    void tick() {}
    void allChanged() override {}
    void playSound(const std::string& name, float x, float y, float z, float volume,
                   float pitch) override;

    Level* getLevel() const { return level; }

    // 0..1, written every frame by the game mode.
    float destroyProgress = 0.0f;

private:
    Cubeshire* cubeshire;
    std::shared_ptr<TextureAtlas> terrainAtlas;
    Level* level = nullptr;
};

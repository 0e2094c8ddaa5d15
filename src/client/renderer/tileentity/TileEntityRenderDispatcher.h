#pragma once

#include <memory>

class Entity;
class Font;
class Level;
class TileEntity;
class Textures;

// Draws tile entities (chests, signs) by their renderer id; one per process,
// made on first use. The renderers come with the entity rendering; until
// then nothing is drawn.
class TileEntityRenderDispatcher {
public:
    static TileEntityRenderDispatcher* getInstance();

    void prepare(Level* level, Textures* textures, Font* font, Entity* camera, float partialTick);
    void render(TileEntity* tileEntity, float partialTick);

    // The frame's interpolated camera position.
    static float xOff, yOff, zOff;

private:
    static std::unique_ptr<TileEntityRenderDispatcher> instance;
};

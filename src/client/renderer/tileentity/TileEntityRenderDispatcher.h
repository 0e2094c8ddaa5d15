#pragma once

#include <map>
#include <memory>

#include "client/renderer/tileentity/TileEntityRenderer.h"

class Cubeshire;
class Entity;
class Font;
class Level;
class TileEntity;
class Textures;

// Draws tile entities (chests, signs) by their renderer id; one per process,
// made on first use. Holds the frame's camera state the renderers read.
class TileEntityRenderDispatcher {
public:
    // Tile entities this far (squared, from the block centre) or farther are
    // not drawn.
    static constexpr float MAX_DISTANCE_SQR = 64.0f * 64.0f;

    TileEntityRenderDispatcher();

    static TileEntityRenderDispatcher* getInstance();
    static void destroy();

    TileEntityRenderer* getRenderer(int rendererId) const;
    TileEntityRenderer* getRenderer(const TileEntity* te) const;

    void prepare(Level* level, Textures* textures, Font* font, Entity* camera, float partialTick);
    // Draws te in the world, lit by its block, unless it is 64 blocks or more away.
    void render(TileEntity* te, float partialTick);
    // Draws te at a camera-relative place with no distance test or colour.
    void render(TileEntity* te, float x, float y, float z, float partialTick);
    void setLevel(Level* level);
    Font* getFont() const { return font; }
    float distanceToSqr(float x, float y, float z) const;
    bool inRange(const TileEntity* te) const;
    // Fancy graphics come from the game's options; without a game (a chest
    // held before any level exists) they are off.
    bool fancy() const;

    Textures* textures = nullptr;
    Level* level = nullptr;
    Entity* cameraEntity = nullptr;
    float playerRotY = 0.0f, playerRotX = 0.0f;
    float xPlayer = 0.0f, yPlayer = 0.0f, zPlayer = 0.0f;
    Cubeshire* cubeshire = nullptr;
    Font* font = nullptr;

    // The frame's interpolated camera position.
    static float xOff, yOff, zOff;

private:
    std::map<int, std::unique_ptr<TileEntityRenderer>> renderers;
    static std::unique_ptr<TileEntityRenderDispatcher> instance;
};

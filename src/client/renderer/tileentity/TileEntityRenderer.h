#pragma once

#include <string>

class Font;
class Level;
class TileEntity;
class TileEntityRenderDispatcher;

// The base of the renderers of tile entities drawn with models of their own.
class TileEntityRenderer {
public:
    // The renderer ids tile entities carry; 0 has no renderer.
    static constexpr int CHEST = 1;
    static constexpr int SIGN = 2;

    TileEntityRenderer() = default;
    TileEntityRenderer(const TileEntityRenderer&) = delete;
    TileEntityRenderer& operator=(const TileEntityRenderer&) = delete;
    virtual ~TileEntityRenderer() = default;

    // x, y, z: the block corner relative to the camera.
    virtual void render(TileEntity* te, float x, float y, float z, float partialTick, bool fancy) = 0;
    virtual void onNewLevel(Level*) {}

    void init(TileEntityRenderDispatcher* owner) { dispatcher = owner; }
    void bindTexture(const std::string& name);
    Font* getFont() const;
    Level* getLevel() const;

    TileEntityRenderDispatcher* dispatcher = nullptr;

protected:
    // Sets the draw colour from the brightness of te's block.
    static void setupLighting(TileEntity* te, float partialTick);
};

#pragma once

#include <memory>

#include "client/renderer/ItemInHandRenderer.h"

class Cubeshire;

// Draws one frame: the world once it is ready, the HUD and the current
// screen. For now the frame is cleared and the current screen is drawn in
// GUI units over it; the world view comes with the world renderer.
class GameRenderer {
public:
    explicit GameRenderer(Cubeshire* cubeshire);

    void tick(int, int) {}
    void render(float partialTick);
    // Writes what the cross-hair points at into the game's hit result.
    void pick(float partialTick);

    std::unique_ptr<ItemInHandRenderer> itemInHandRenderer;

private:
    void setupGuiScreen();

    Cubeshire* cubeshire;
};

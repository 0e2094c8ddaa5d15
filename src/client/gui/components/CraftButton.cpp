/*
 * Builds two frames from the sprite sheet and draws one of them behind the slot. Call init before
 * setSize: until then there are no frames to resize, and init itself creates them at 32 by 32
 * whatever size the button has.
 */
#include "client/gui/components/CraftButton.h"

#include "client/gui/components/NinePatchFactory.h"
#include "client/renderer/Tesselator.h"

CraftButton::CraftButton(int id) : ImageButton(id, "") {}

CraftButton::~CraftButton() = default;

void CraftButton::init(Textures* textures) {
    NinePatchFactory factory(textures, "gui/spritesheet.png");
    normalLayer = factory.createSymmetrical(IntRectangle{112, 0, 8, 67}, 2, 2, 32.0f, 32.0f);
    pressedLayer = factory.createSymmetrical(IntRectangle{120, 0, 8, 67}, 2, 2, 32.0f, 32.0f);
}

// The rectangle is cut to whole units while the frames keep the fraction: a width of 30.5 gives 30
// for hit tests and 30.5 for drawing. Writing width or height directly leaves the frames as they
// were.
void CraftButton::setSize(float w, float h) {
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    if (!normalLayer || !pressedLayer) return;
    normalLayer->setSize(w, h);
    pressedLayer->setSize(w, h);
}

void CraftButton::renderBg(Cubeshire*, int mouseX, int mouseY) {
    if (!normalLayer || !pressedLayer) return;
    NinePatchLayer& layer = heldDown(mouseX, mouseY) || highlighted ? *pressedLayer : *normalLayer;
    layer.draw(Tesselator::instance, static_cast<float>(x), static_cast<float>(y));
}

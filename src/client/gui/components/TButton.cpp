/*
 * Builds two nine-patch layers from regions of one image and draws one of them as the button's
 * background. All constructors end in the one with a full rectangle, which calls init when it has
 * the game; otherwise init must be called before a background appears.
 */
#include "client/gui/components/TButton.h"

#include "client/Cubeshire.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/renderer/Tesselator.h"

namespace Touch {

TButton::TButton(int id, const std::string& msg, Cubeshire* cubeshire)
    : TButton(id, 0, 0, TOUCH_WIDTH, TOUCH_HEIGHT, msg, cubeshire) {}

TButton::TButton(int id, int x, int y, const std::string& msg, Cubeshire* cubeshire)
    : TButton(id, x, y, TOUCH_WIDTH, TOUCH_HEIGHT, msg, cubeshire) {}

TButton::TButton(int id, int x, int y, int w, int h, const std::string& msg, Cubeshire* cubeshire)
    : Button(id, x, y, w, h, msg) {
    if (cubeshire != nullptr) init(cubeshire);
}

TButton::~TButton() = default;

void TButton::init(Cubeshire* cubeshire) {
    init(cubeshire, "gui/spritesheet.png", IntRectangle{8, 32, 8, 8}, IntRectangle{0, 32, 8, 8}, 2, 2, width,
         height);
}

void TButton::init(Cubeshire* cubeshire, const std::string& image, const IntRectangle& normal,
                   const IntRectangle& pressedRect, int insetX, int insetY, int w, int h) {
    width = w;
    height = h;
    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, image);
    normalLayer = factory.createSymmetrical(normal, insetX, insetY, static_cast<float>(w), static_cast<float>(h));
    pressedLayer =
        factory.createSymmetrical(pressedRect, insetX, insetY, static_cast<float>(w), static_cast<float>(h));
}

void TButton::renderBg(Cubeshire*, int mouseX, int mouseY) {
    // Without init there are no layers and the background is skipped. TextBox relies on this: it
    // builds its Done button with no game and calls init only once textures exist.
    if (!normalLayer || !pressedLayer) return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Position and size are public and may change after init, so both layers follow the current
    // size.
    normalLayer->setSize(w, h);
    pressedLayer->setSize(w, h);
    // An inactive button keeps the normal frame even while it is held down.
    NinePatchLayer& layer = active && isPressed(mouseX, mouseY) ? *pressedLayer : *normalLayer;
    layer.draw(Tesselator::instance, static_cast<float>(x), static_cast<float>(y));
}

} // namespace Touch

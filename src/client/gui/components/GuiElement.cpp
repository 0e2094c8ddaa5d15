/*
 * Holds the state common to widgets and draws the optional background. The setters keep the colour
 * and the nine-patch exclusive by clearing one whenever the other is set, and renderBackground
 * depends on that, since it looks at the colour first.
 */
#include "client/gui/components/GuiElement.h"

#include "client/Cubeshire.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/renderer/Tesselator.h"

GuiElement::GuiElement(bool active, bool visible, int x, int y, int width, int height)
    : active(active), visible(visible), x(x), y(y), width(width), height(height) {}

// Defined here because the header only declares NinePatchLayer, and the unique_ptr needs the full
// type to delete it.
GuiElement::~GuiElement() = default;

// Does not test visible, so the caller or an override has to.
void GuiElement::render(Cubeshire*, int, int) {
    renderBackground();
}

void GuiElement::renderBackground() {
    if (backgroundColor != 0) {
        fill(x, y, x + width, y + height, static_cast<int>(backgroundColor));
    } else if (background != nullptr) {
        // Resized every time, so a changed size shows at once.
        background->setSize(static_cast<float>(width), static_cast<float>(height));
        background->draw(Tesselator::instance, static_cast<float>(x), static_cast<float>(y));
    }
}

bool GuiElement::pointInside(int px, int py) {
    return px >= x && px <= x + width && py >= y && py < y + height;
}

void GuiElement::setActiveAndVisibility(bool both) {
    active = both;
    visible = both;
}

void GuiElement::setActiveAndVisibility(bool isActive, bool isVisible) {
    active = isActive;
    visible = isVisible;
}

void GuiElement::setBackground(Cubeshire* cubeshire, const std::string& image, const IntRectangle& source,
                               int insetX, int insetY) {
    // A colour left in place would win in renderBackground and hide the new nine-patch.
    backgroundColor = 0;
    // Without a game the factory is given null textures.
    NinePatchFactory factory(cubeshire != nullptr ? cubeshire->textures.get() : nullptr, image);
    background = factory.createSymmetrical(source, insetX, insetY, static_cast<float>(width),
                                           static_cast<float>(height));
}

// Colour 0 means none, so passing it has the same effect as clearBackground.
void GuiElement::setBackground(unsigned colour) {
    background.reset();
    backgroundColor = colour;
}

void GuiElement::clearBackground() {
    background.reset();
    backgroundColor = 0;
}

/*
 * Draws a button in two layers, the strip and then the label, and answers hit tests against its
 * rectangle. The pressed flag, set by setPressed and cleared by released, links input to drawing:
 * together with highlighted it picks the strip and the label colour.
 */
#include "client/gui/components/Button.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/texture/Textures.h"

namespace {
// Rows 46, 66 and 86 of "gui/gui.png" hold the inactive, normal and hovered
// strips, each 200 × 20 texels.
constexpr int STRIP_TOP = 46;
constexpr int STRIP_HEIGHT = 20;
constexpr int STRIP_WIDTH = 200;
} // namespace

Button::Button(int id, int x, int y, int w, int h, const std::string& msg)
    : GuiElement(true, true, x, y, w, h), msg(msg), id(id) {}

Button::Button(int id, int x, int y, const std::string& msg)
    : Button(id, x, y, DEFAULT_WIDTH, DEFAULT_HEIGHT, msg) {}

Button::Button(int id, const std::string& msg) : Button(id, 0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT, msg) {}

void Button::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (!visible) return;
    renderBg(cubeshire, mouseX, mouseY);
    renderFace(cubeshire, mouseX, mouseY);
}

// Does not look at pressed or visible, so it can be asked before the press is recorded, and a
// hidden button can still be hit.
bool Button::clicked(Cubeshire*, int px, int py) {
    return active && isInside(px, py);
}

bool Button::isInside(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
}

// Pointing alone is not enough: the button must also be pressed, so a held button loses the look
// when the pointer slides off and regains it on return.
bool Button::hovered(Cubeshire*, int px, int py) const {
    return isPressed(px, py);
}

bool Button::isPressed(int px, int py) const {
    return pressed && isInside(px, py);
}

// The position is ignored, so a release outside the button ends the press too.
void Button::released(int, int) {
    pressed = false;
}

void Button::setPressed() {
    pressed = true;
}

int Button::getYImage(bool isHovered) {
    if (!active) return 0;
    return isHovered ? 2 : 1;
}

void Button::renderBg(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (cubeshire != nullptr && cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/gui.png");
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const bool isHovered = highlighted || isPressed(mouseX, mouseY);
    // The strip number steps down the texture: an active, untouched button gives 1, so v is 46 +
    // 20 = 66.
    const int v = STRIP_TOP + STRIP_HEIGHT * getYImage(isHovered);
    // The left half from the start of the strip, the right half from its
    // end, so both ends show whatever the width.
    const int half = width / 2;
    blit(x, y, 0, v, half, height, 0, STRIP_HEIGHT);
    // At width 120 each half is 60, so this one starts at texel 140 and ends at 200.
    blit(x + half, y, STRIP_WIDTH - half, v, half, height, 0, STRIP_HEIGHT);
}

void Button::renderFace(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (cubeshire == nullptr || !cubeshire->font) return;
    int colour = LABEL_COLOUR;
    // Inactive is tested first, so a highlighted button that is inactive keeps the inactive
    // colour.
    if (!active) colour = INACTIVE_COLOUR;
    else if (isPressed(mouseX, mouseY) || highlighted) colour = HOVER_COLOUR;
    drawCenteredString(cubeshire->font.get(), msg, x + width / 2, y + (height - 8) / 2, colour);
}

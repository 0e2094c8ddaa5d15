/*
 * Draws an image at its own size rather than stretched to the button, and animates the press
 * through scale, which persists between frames. Subclasses share stepScale and drawLargeLabel in
 * their own render.
 */
#include "client/gui/components/LargeImageButton.h"

#include <algorithm>

#include <epoxy/gl.h>

LargeImageButton::LargeImageButton(int id, const std::string& msg) : LargeImageButton(id, msg, ImageDef()) {}

LargeImageButton::LargeImageButton(int id, const std::string& msg, const ImageDef& image)
    : ImageButton(id, msg, image) {
    scale = 1.0f;
    width = LARGE_SIZE;
    height = LARGE_SIZE;
}

void LargeImageButton::setupDefault() {
    scale = 1.0f;
    width = LARGE_SIZE;
    height = LARGE_SIZE;
}

float LargeImageButton::stepScale(bool held) {
    // A press takes two frames, 1.0 to 0.975 to 0.95, and release takes two back. Calling this
    // twice in a frame would double the speed.
    scale = held ? std::max(scale - 0.025f, 0.95f) : std::min(scale + 0.025f, 1.0f);
    return scale;
}

void LargeImageButton::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (!visible) return;
    glColor4f(tint.r, tint.g, tint.b, tint.a);
    const bool held = heldDown(mouseX, mouseY);
    renderBg(cubeshire, mouseX, mouseY);
    const float hw = image.width * 0.5f;
    const float hh = image.height * 0.5f;
    const float cx = static_cast<float>(x + image.x) + hw;
    const float cy = static_cast<float>(y + image.y) + hh;
    const float s = stepScale(held);
    drawImage(cubeshire, cx, cy, hw * s, hh * s, held, 0.0f);
    drawLargeLabel(cubeshire);
}

void LargeImageButton::drawLargeLabel(Cubeshire* cubeshire) {
    // Passed as lit, so an active button's label has the hover colour even when idle.
    drawLabel(cubeshire, y + 11, true);
}

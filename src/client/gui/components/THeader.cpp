/*
 * Draws a stretched title bar from pieces of one texture and puts the label over it. render calls
 * renderBg first, since the background would otherwise cover the text.
 */
#include "client/gui/components/THeader.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/TButton.h"
#include "client/renderer/texture/Textures.h"

namespace Touch {

THeader::THeader(int id, const std::string& msg) : THeader(id, 0, 0, msg) {}

THeader::THeader(int id, int x, int y, const std::string& msg)
    : THeader(id, x, y, TButton::TOUCH_WIDTH, TButton::TOUCH_HEIGHT, msg) {}

THeader::THeader(int id, int x, int y, int w, int h, const std::string& msg) : Button(id, x, y, w, h, msg) {
    active = false;
}

void THeader::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    renderBg(cubeshire, mouseX, mouseY);
    if (cubeshire == nullptr || !cubeshire->font) return;
    // A set labelX is a screen position, not an offset from x, and still goes to the centred draw:
    // it marks the label's middle.
    const int labelLeft = labelX == CENTRED ? x + width / 2 : labelX;
    drawCenteredString(cubeshire->font.get(), msg, labelLeft, y + (height - 8) / 2, LABEL_COLOUR);
}

void THeader::renderBg(Cubeshire* cubeshire, int, int) {
    if (cubeshire != nullptr && cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/touchgui.png");
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    blit(x, y, 150, 26, 2, height - 1, 2, 25);
    // The middle runs one unit under the right cap, which is drawn after it and covers the
    // overlap.
    blit(x + 2, y, 153, 26, width - 3, height - 1, 8, 25);
    blit(x + width - 2, y, 162, 26, 2, height - 1, 2, 25);
    blit(x, y + height - 1, 153, 52, width, 3, 8, 3);
}

} // namespace Touch

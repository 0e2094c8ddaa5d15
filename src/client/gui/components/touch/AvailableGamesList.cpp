/*
 * Draws the touch list of network games: renderItem paints a row as highlight, badge and then the
 * two lines laid out by rowTexts, so the text ends up on top. The highlight needs both the
 * pressedItem set by selectStart and a pointer that pointerActive still finds busy.
 */
#include "client/gui/components/touch/AvailableGamesList.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/components/ListBackdrop.h"
#include "client/input/Multitouch.h"

namespace Touch {

AvailableGamesList::AvailableGamesList(Cubeshire* cubeshire, int width, int height)
    : RolledSelectionListV(cubeshire, width, height, 0, width, 24, height, 34) {}

bool AvailableGamesList::pointerActive() {
    for (int i = 0; i < Multitouch::MAX_POINTERS; ++i)
        if (Multitouch::_pointers[i].isButtonDown(1) || Multitouch::_wasReleased[i]) return true;
    return false;
}

// Does no range check, so item must be a valid row, as renderItem makes sure. The badge spans x0 +
// 24 to x0 + 61, which leaves 13 units before a special name at x0 + 74.
std::array<ServerRowText, 2> AvailableGamesList::rowTexts(int item, int y) const {
    const PingedCompatibleServer& server = servers[static_cast<size_t>(item)];
    const int rowX = static_cast<int>(x0);
    // A special server's name makes room for its badge.
    return {{{server.name, rowX + (server.isSpecial ? 74 : 24), y + 6, server.isSpecial ? 0x6090A0 : 0xFFFFB0},
             {server.address.ToString(false), rowX + 24, y + 18, 0xFFFFA0}}};
}

void AvailableGamesList::renderItem(int item, int, int y, int rowHeight, Tesselator&) {
    if (item < 0 || item >= getNumberOfItems()) return;
    if (item == pressedItem && pointerActive())
        fill(static_cast<int>(x0), y, static_cast<int>(x1), y + rowHeight, PressedColour);
    if (servers[static_cast<size_t>(item)].isSpecial) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        ListBackdrop::bind(cubeshire, BadgeImage);
        blit(static_cast<int>(x0) + 24, y + 6, 0, 0, BadgeWidth, BadgeHeight, BadgeTexelWidth, BadgeTexelHeight);
    }
    if (cubeshire == nullptr || !cubeshire->font) return;
    for (const ServerRowText& line : rowTexts(item, y))
        drawString(cubeshire->font.get(), line.text, line.x, line.y, line.colour);
}

} // namespace Touch

/*
 * Builds each server row as two positioned text lines and draws them with the game's font. Keeping
 * rowTexts apart from the drawing lets a row be worked out without a font.
 */
#include "client/gui/components/AvailableGamesList.h"

#include "client/Cubeshire.h"

AvailableGamesList::AvailableGamesList(Cubeshire* cubeshire, int width, int height)
    : ScrolledSelectionList(cubeshire, width, height, 24, height - 30, 28) {}

// The item is not range-checked here, so callers must pass a valid index, as renderItem does.
std::array<ServerRowText, 2> AvailableGamesList::rowTexts(int item, int x, int y) const {
    const PingedCompatibleServer& server = servers[static_cast<size_t>(item)];
    return {{{server.name, x, y + 2, server.isSpecial ? 0xFF00B0 : 0xFFFFA0},
             {server.address.ToString(false), x, y + 16, 0xFFFFA0}}};
}

void AvailableGamesList::renderItem(int item, int x, int y, int, Tesselator&) {
    if (item < 0 || item >= getNumberOfItems() || cubeshire == nullptr || !cubeshire->font) return;
    for (const ServerRowText& line : rowTexts(item, x, y))
        drawString(cubeshire->font.get(), line.text, line.x, line.y, line.colour);
}

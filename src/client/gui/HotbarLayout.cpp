/*
 * Turns a screen size and slot count into the hotbar's position and tests points against it.
 */
#include "client/gui/HotbarLayout.h"

HotbarLayout::HotbarLayout(int screenWidth, int screenHeight, int slotCount)
    : width(screenWidth), height(screenHeight), slots(slotCount), barLeft(screenWidth / 2 - 10 * slotCount) {}

int HotbarLayout::slotAt(int guiX, int guiY) const {
    if (guiY < height - 19 || guiY > height) return -1;
    const int d = guiX - (width / 2 + 2 - 10 * slots);
    // Division truncates towards zero, so a d of −19 to −1 would otherwise count as slot 0.
    if (d < 0) return -1;
    const int slot = d / CellWidth;
    return slot < slots ? slot : -1;
}

int HotbarLayout::slotAtPixel(int pixelX, int pixelY, float invGuiScale) const {
    return slotAt(static_cast<int>(static_cast<float>(pixelX) * invGuiScale),
                  static_cast<int>(static_cast<float>(pixelY) * invGuiScale));
}

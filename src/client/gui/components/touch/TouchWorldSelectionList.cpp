/*
 * Adds a create entry after the last world of the carousel and turns taps into steps or a choice.
 * selectItem steps when a neighbour of the middle entry is tapped, stepTarget tells where that
 * step ends, and a tap on the middle entry sets chosen. renderItem leaves worlds to the base class
 * and draws the create tile itself.
 */
#include "client/gui/components/touch/TouchWorldSelectionList.h"

#include "client/Cubeshire.h"
#include "client/gui/components/ListBackdrop.h"
#include "client/renderer/Tesselator.h"

namespace Touch {

TouchWorldSelectionList::TouchWorldSelectionList(Cubeshire* cubeshire, int width, int height)
    : WorldSelectionList(cubeshire, width, height, 24) {
    bottomBand = false;
    tweenClearsMeasuredSpeed = true;
}

// With the current entry centred at 240 and scrollPos at 247, a step right ends at 247 + 120 - 7 =
// 360 and a step left at 120.
float TouchWorldSelectionList::stepTarget(int direction) {
    // The integer part of any misalignment is taken out, so the neighbour
    // ends exactly centred.
    const float centred = firstCentredPosition() + static_cast<float>(currentIndex * itemWidth);
    const float off = static_cast<float>(static_cast<int>(scrollPos - centred));
    return scrollPos + static_cast<float>(direction * itemWidth) - off;
}

// Entries further than one from the middle are ignored. Choosing the create entry leaves
// selectedSummary as it was, so chosenIndex must be checked before that summary is used.
void TouchWorldSelectionList::selectItem(int item, bool) {
    if (currentIndex < 0) return;
    if (item == currentIndex - 1) {
        stepLeft();
    } else if (item == currentIndex + 1) {
        stepRight();
    } else if (item == currentIndex && !chosen && !isDamaged(item)) {
        chosenIndex = item;
        chosen = true;
        if (item < static_cast<int>(summaries.size())) selectedSummary = summaries[static_cast<size_t>(item)];
    }
}

void TouchWorldSelectionList::selectStart(int item, int, int) {
    if (currentIndex == static_cast<int>(summaries.size()) && item == currentIndex) createPressed = true;
}

void TouchWorldSelectionList::renderItem(int item, int x, int y, int, Tesselator& t) {
    const int centre = x + itemWidth / 2;
    const float f = fade(centre);
    const int bright = grey(f, 255);
    const int dim = grey(f, 140);
    if (item < static_cast<int>(summaries.size())) {
        // The middle three quarters of the picture.
        drawWorldEntry(item, x, y, {44, 54, 64, 74}, {bright, dim, dim, bright}, bright, 0.125f, 0.875f, t);
        return;
    }
    if (cubeshire != nullptr && cubeshire->font)
        drawCenteredString(cubeshire->font.get(), CreateText, centre, y + 56, bright);
    ListBackdrop::bind(cubeshire, CreateImage);
    // The texel squares (168, 32) and, pressed, (168, 86), 54 on a side.
    const float v0 = createPressed ? 0.33594f : 0.125f;
    const float v1 = createPressed ? 0.54688f : 0.33594f;
    const float c = static_cast<float>(centre);
    // The coordinates are texels over 256: 168 / 256 = 0.65625 and 222 / 256 = 0.86719. The tile
    // is 54 units wide, one per texel.
    drawPicture(t, c - 27.0f, static_cast<float>(y), c + 27.0f, static_cast<float>(y + 54), 0.65625f, 0.86719f, v0, v1,
                bright);
}

} // namespace Touch

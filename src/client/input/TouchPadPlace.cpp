#include "client/input/TouchPadPlace.h"

#include <algorithm>
#include <cmath>

namespace {
// The largest whole cell of a 3 x 3 pad that fits both extents.
float cellFor(float wanted, float across, float down) {
    return std::max(0.0f, std::floor(std::min({wanted, across / 3.0f, down / 3.0f})));
}
} // namespace

TouchPadPlace::Place TouchPadPlace::of(float width, float height, float wantedCell, bool leftHanded,
                                       const RectangleArea& hotbar, float pauseBottom) {
    const float highest = std::max(EDGE, pauseBottom + GAP);
    // In the bottom corner, between the window's side and the hotbar.
    const float besideAcross = leftHanded ? width - EDGE - (hotbar.maxX + GAP) : hotbar.minX - GAP - EDGE;
    const float besideCell = cellFor(wantedCell, besideAcross, height - EDGE - highest);
    // Above the hotbar, across the window.
    const float aboveBottom = hotbar.minY - GAP;
    const float aboveCell = cellFor(wantedCell, width - 2.0f * EDGE, aboveBottom - highest);

    Place place;
    // A window wider than tall keeps the pad in its corner; one taller than
    // wide puts it above the hotbar when the cells are larger there.
    const bool beside = width >= height || besideCell >= aboveCell;
    place.cell = beside ? besideCell : aboveCell;
    const float side = 3.0f * place.cell;
    place.left = leftHanded ? width - EDGE - side : EDGE;
    place.top = (beside ? height - EDGE : aboveBottom) - side;
    return place;
}

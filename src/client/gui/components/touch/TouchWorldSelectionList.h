#pragma once

#include "client/gui/components/WorldSelectionList.h"

namespace Touch {

// The touch world carousel: the desktop carousel's motion with a trailing
// "Create new" entry, taps on a neighbour of the middle entry that step to
// it, steps that land exactly on the neighbour's centred position, and a
// pressed look for the "Create new" tile. `chosenIndex` tells which entry
// was chosen (the number of summaries for "Create new").
class TouchWorldSelectionList : public WorldSelectionList {
public:
    TouchWorldSelectionList(Cubeshire* cubeshire, int width, int height);

    int getNumberOfItems() override { return static_cast<int>(summaries.size()) + 1; }
    void selectItem(int item, bool flag) override;
    // Always the base rule: during a step it follows the eased per-tick
    // velocity.
    float getPos(float partialTick) override { return RolledSelectionListH::getPos(partialTick); }
    void renderItem(int item, int x, int y, int itemWidth, Tesselator& t) override;
    void selectStart(int item, int, int) override;
    void selectCancel() override { createPressed = false; }

    bool createPressed = false;

    static constexpr const char* CreateText = "Create new";
    static constexpr const char* CreateImage = "gui/touchgui.png";

protected:
    float stepTarget(int direction) override;
    // Right of the last world lies "Create new"; a step right from there
    // runs into the cap, which ends it at once.
    int lastRightStepFrom() override { return getNumberOfItems() - 1; }
};

} // namespace Touch

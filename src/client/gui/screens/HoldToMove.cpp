/*
 * Turns the time a press rests on a cell into a percentage that step stores and amount reads
 * later, so step has to run first.
 */
#include "client/gui/screens/HoldToMove.h"

#include "client/gui/components/touch/InventoryPane.h"

int HoldToMove::step(Touch::InventoryPane& pane, int heldCell, int heldMillis, int count, bool allowed) {
    pane.progressItem = -1;
    if (heldCell < 0) return -1;
    holdMillis = heldMillis;
    if (count <= 1 || !allowed) return -1;
    pane.progressItem = heldCell;
    pane.progressStyle = 1;
    // A stack of 64 held for 870 ms gives 670 / 1340, so 50 percent, and amount then answers 32.
    const float e = static_cast<float>(heldMillis - TapMillis) / static_cast<float>(count * 10 + 700);
    pane.progress = e >= 0.0f ? e : 0.0f;
    if (e * 100.0f > 100.0f) {
        holdPercent = 100;
        return heldCell;
    }
    holdPercent = e * 100.0f <= 0.0f ? 0 : static_cast<int>(e * 100.0f);
    return holdPercent > 99 ? heldCell : -1;
}

int HoldToMove::amount(int count) const {
    const int share = count * holdPercent / 100;
    return share <= 0 || holdMillis < TapMillis ? 1 : share;
}

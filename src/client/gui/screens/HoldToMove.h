#pragma once

namespace Touch {
class InventoryPane;
}

// Hold-to-move of the container screens: a tap moves one item; holding a
// stack of n items (n > 1) for t ms shows the share (t - 200) / (10 n + 700)
// as a bar over the held cell, releasing it moves that share (at least one
// item), and the whole stack moves by itself once the share reaches 1.
class HoldToMove {
public:
    static constexpr int TapMillis = 200;

    // Starts a frame: no cell is held until a pane reports one.
    void beginFrame() { holdMillis = -1; }
    // The holding step of one pane, before it draws: clears its bar, then,
    // when a press rests on a cell whose stack has count items, records the
    // time, shows the bar for a stack of more than one (and when allowed)
    // and answers the cell to move at once because the share reached the
    // whole stack; -1 otherwise. count is 0 for an empty cell.
    int step(Touch::InventoryPane& pane, int heldCell, int heldMillis, int count, bool allowed = true);
    // The items a tap moves now out of a stack of count: the share, or one
    // for a short tap or a share below one item.
    int amount(int count) const;

    // Of the press resting on a cell in this frame; -1 while none.
    int holdMillis = -1;
    // 0 to 100; -1 before the first hold. Frames do not reset it.
    int holdPercent = -1;
};

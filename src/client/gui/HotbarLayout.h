#pragma once

// Where the hotbar's cells lie in GUI units on a screen of width × height
// units with a given slot count, and which slot a point falls on. The bar
// is centred at the bottom, 20 units a cell plus a 2-unit end cap; the last
// cell opens the inventory. GL-free.
class HotbarLayout {
public:
    static constexpr int CellWidth = 20;
    static constexpr int BarHeight = 22;

    HotbarLayout(int screenWidth, int screenHeight, int slots);

    // The drawn bar's left edge (x0).
    int left() const { return barLeft; }
    int top() const { return height - BarHeight; }
    // The top-left corner of the slot's cell.
    int cellX(int slot) const { return barLeft + CellWidth * slot; }
    // Where the slot's 16 × 16 icon starts.
    int iconX(int slot) const { return cellX(slot) + 4; }
    int iconY() const { return height - 20; }

    // The slot under a point in GUI units, −1 on a miss. The band covers
    // the bottom 19 units and the bottom row; it starts 2 units right of
    // the drawn bar's edge.
    int slotAt(int guiX, int guiY) const;
    // The same for a point in window pixels.
    int slotAtPixel(int pixelX, int pixelY, float invGuiScale) const;

    int width;
    int height;
    int slots;

private:
    int barLeft;
};

#pragma once

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/input/RectangleArea.h"

class Inventory;

// The inventory for keyboard and mouse: the storage slots drawn as rows of
// the hotbar strip over a darkened view, with a selection frame moved by the
// direction keys or the mouse. Choosing a slot shows its stack in hotbar
// slot 0 and closes the screen.
class IngameBlockSelectionScreen : public Screen {
public:
    static constexpr int ARMOR_ID = 1;

    IngameBlockSelectionScreen();
    ~IngameBlockSelectionScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void removed() override;
    bool renderGameBehind() override;
    void buttonClicked(Button* b) override;
    void mouseClicked(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;
    void keyPressed(int key) override;

    // The storage slot (0-based) under a point in GUI units, -1 for none.
    int getSelectedSlot(int x, int y) const;
    // Left edge of the grid, slot pitch down, first item row, hit-test top.
    int gridLeft() const { return width / 2 - 10 * columns; }
    int pitchY() const { return columns == 9 ? 22 : 20; }
    int itemTop() const { return columns == 9 ? 8 : 3; }
    int hitTop() const { return columns == 9 ? 4 : -1; }
    int itemX(int slot) const { return gridLeft() + 20 * (slot % columns) + 2; }
    int itemY(int slot) const { return (slot / columns) * pitchY() + itemTop(); }

    int columns = 1;
    int rows = 1;
    int slotCount = 1;
    int selected = 0;
    bool pressedOutside = false;
    Button armorButton;
    RectangleArea gridArea{1, 0.0f, 0.0f, 0.0f, 0.0f};

private:
    Inventory* inventory() const;
    void renderSlots();
    void selectSlotAndClose();
};

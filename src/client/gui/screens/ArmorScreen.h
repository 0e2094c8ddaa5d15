#pragma once

#include <memory>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/BlankButton.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "util/IntRectangle.h"

class Inventory;
class NinePatchLayer;
class Player;
class Tesselator;

namespace Touch {
class InventoryPane;
}

// Putting armour on and taking it off: a grid of the armour stacks in the
// player's storage, a column of the four armour slots and a slowly moving
// preview of the player wearing them. A grid cell equips its piece (the one
// it replaces goes back into the inventory); a slot takes its piece off.
// Leaving always returns to the inventory screen.
class ArmorScreen : public Screen, public Touch::IInventoryPaneCallback {
public:
    static constexpr int NUM_ARMOR_SLOTS = 4;
    static constexpr int BACK_ID = 4;
    static constexpr int HEADER_ID = 5;

    ArmorScreen();
    ~ArmorScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void tick() override;
    bool renderGameBehind() override { return false; }
    void buttonClicked(Button* b) override;

    bool addItem(const Touch::InventoryPane* pane, int index) override;
    bool isAllowed(int) override { return true; }
    std::vector<const ItemInstance*> getItems(const Touch::InventoryPane* pane) override;

    // The armour stacks of the storage slots, in slot order.
    void updateItems();
    void setupInventoryPane();

    Touch::TButton backButton;
    BlankButton armorSlots[NUM_ARMOR_SLOTS];
    Button* armorButtons[NUM_ARMOR_SLOTS] = {};
    Touch::THeader header;
    std::unique_ptr<Touch::InventoryPane> pane;
    IntRectangle gridArea{0, 0, 1, 1};
    IntRectangle previewArea{0, 0, 1, 1};
    std::vector<const ItemInstance*> items;
    bool changed = false;
    std::unique_ptr<NinePatchLayer> background;
    std::unique_ptr<NinePatchLayer> slotBackground;
    std::unique_ptr<NinePatchLayer> gridFrame;
    std::unique_ptr<NinePatchLayer> previewPanel;
    Player* player = nullptr;

private:
    Inventory* inventory() const;
    void takeOff(int slot);
    void drawSlotItemAt(Tesselator& t, int slot, const ItemInstance* stack, int x, int y);
    void renderPlayer(float x, float y);
};

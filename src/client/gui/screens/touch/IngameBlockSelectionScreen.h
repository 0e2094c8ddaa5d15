#pragma once

#include <memory>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "util/IntRectangle.h"

class Inventory;

namespace Touch {

class InventoryPane;

// The survival inventory of the touch layout: the storage slots (from slot 9
// up; the nine hotbar positions only link into them) as a scrolling grid
// over the hotbar. Choosing a cell shows its item in the hotbar; from here
// the player opens hand crafting and the armour screen.
class IngameBlockSelectionScreen : public Screen, public IInventoryPaneCallback {
public:
    static constexpr int HEADER_ID = 0;
    static constexpr int CRAFT_ID = 1;
    static constexpr int BACK_ID = 3;
    static constexpr int ARMOR_ID = 4;
    static constexpr int CELL_SIZE = 32;

    IngameBlockSelectionScreen();
    ~IngameBlockSelectionScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    void tick() override;
    void removed() override;
    bool hasClippingArea(IntRectangle& out) override;
    void buttonClicked(Button* b) override;
    void mouseClicked(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;

    bool addItem(const InventoryPane* pane, int index) override;
    bool isAllowed(int index) override;
    std::vector<const ItemInstance*> getItems(const InventoryPane* pane) override;

    InventoryPane* getPane() const { return pane.get(); }

    std::unique_ptr<InventoryPane> pane;
    THeader header;
    TButton backButton;
    TButton craftButton;
    TButton armorButton;
    int columns = 1;
    IntRectangle clippingArea{0, 0, 1, 1};

private:
    Inventory* inventory() const;
};

} // namespace Touch

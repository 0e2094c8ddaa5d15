#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "world/item/ItemInstance.h"

class ImageButton;
class ImageWithBackground;
class Item;
class NinePatchLayer;
class Tile;

namespace Touch {
class InventoryPane;
}

// The inventory of creative mode: the fixed catalogue in four category tabs,
// each a scrolling grid inside a framed panel, over the hotbar. Choosing a
// cell puts a copy of its stack into the selected hotbar slot; the player's
// own storage is never shown.
class CreativeInventoryScreen : public Screen, public Touch::IInventoryPaneCallback {
public:
    static constexpr int NUM_TABS = 4;
    static constexpr int CLOSE_ID = 5;
    static constexpr int FIRST_TAB_ID = 6;

    struct TabButtonWithMeta {
        int meta = 1;
        std::shared_ptr<ImageButton> button;
    };

    CreativeInventoryScreen();
    ~CreativeInventoryScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    bool handleBackEvent(bool down) override;
    void tick() override;
    bool renderGameBehind() override;
    void buttonClicked(Button* b) override;
    void mouseClicked(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;

    bool addItem(const Touch::InventoryPane* pane, int index) override;
    bool isAllowed(int) override { return true; }
    std::vector<const ItemInstance*> getItems(const Touch::InventoryPane* pane) override;

    // The catalogue, built by the first construction in a run and only read
    // afterwards; entry k of the split holds the stacks of category k + 1.
    static void populateItems();
    static void populateItem(Tile* tile, int count, int aux);
    static void populateItem(Item* item, int count, int aux);
    static void populateFilteredItems();
    static std::vector<ItemInstance> items;
    static std::array<std::vector<ItemInstance>, NUM_TABS> filteredItems;

    // The stack a tab shows: its category's icon, red brick for any other.
    static ItemInstance tabIcon(int meta);
    // Side of a tab for a screen h units high.
    static int tabSizeFor(int h);

    int tabSize = 24;
    int tabSpacing = 2;
    std::shared_ptr<ImageWithBackground> closeButton;
    std::shared_ptr<NinePatchLayer> frame;
    std::shared_ptr<NinePatchLayer> tabBackground;
    std::array<std::shared_ptr<Touch::InventoryPane>, NUM_TABS> panes;
    std::vector<TabButtonWithMeta> tabs;
    Button* currentTab = nullptr;
    int frameX = 0;
    int frameY = 0;
    int selectedTab = 0;
    int paneMargin = 0;

private:
    bool leftHanded() const;
    // The pane's position among the four, 0 for none of them.
    int paneIndex(const Touch::InventoryPane* pane) const;
    void createInventoryTabButton(int id, int meta);
    void drawTab(const TabButtonWithMeta& tab, bool current, int mouseX, int mouseY);
    void drawIcon(int meta, const Button& button, bool dimmed, bool pressed);
};

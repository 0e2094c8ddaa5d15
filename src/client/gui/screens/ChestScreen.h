#pragma once

#include <memory>
#include <vector>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "client/gui/screens/BaseContainerScreen.h"
#include "client/gui/screens/FlyingItem.h"
#include "client/gui/screens/HoldToMove.h"
#include "util/IntRectangle.h"

class ChestTileEntity;
class FillingContainer;
class NinePatchLayer;

// The player's storage slots on the left and the chest's slots on the right.
// A tap on a stack moves one item to the other side, holding it moves a
// growing share up to the whole stack, and each moved stack flies to the
// slots it went into.
class ChestScreen : public BaseContainerScreen, public Touch::IInventoryPaneCallback {
public:
    ChestScreen(Player* player, ChestTileEntity* chest);
    ~ChestScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    void tick() override;
    bool renderGameBehind() override { return false; }
    void onInternetUpdate() override;
    void buttonClicked(Button* button) override;

    // Inventory pane callback: entry i of the inventory pane is storage slot
    // i + 9, of the chest pane chest slot i.
    bool addItem(const Touch::InventoryPane* pane, int slot) override;
    bool isAllowed(int) override { return true; }
    std::vector<const ItemInstance*> getItems(const Touch::InventoryPane* pane) override;
    // Moves the tapped (or held) share of from's entry `slot` into to; true
    // when anything moved. Entries outside from's list move nothing.
    bool handleAddItem(FillingContainer* from, FillingContainer* to, int slot);

    Touch::THeader inventoryHeader;
    Touch::THeader chestHeader;
    std::unique_ptr<Touch::InventoryPane> inventoryPane;
    std::unique_ptr<Touch::InventoryPane> chestPane;
    IntRectangle flightArea{0, 0, 1, 1};
    std::vector<const ItemInstance*> inventoryItems;
    std::vector<const ItemInstance*> chestItems;
    ChestTileEntity* chest;
    std::vector<FlyingItem> flyingItems;
    HoldToMove hold;

    static constexpr float FlightSeconds = 0.3f;

private:
    void setupPane();
    void holdStep(Touch::InventoryPane& pane);
    void renderFlyingItems();
    void clearHeldCells();
};

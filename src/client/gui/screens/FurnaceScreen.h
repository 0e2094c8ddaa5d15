#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gui/components/BlankButton.h"
#include "client/gui/components/ImageButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "client/gui/screens/BaseContainerScreen.h"
#include "client/gui/screens/HoldToMove.h"
#include "util/IntRectangle.h"
#include "world/item/ItemInstance.h"

class CItem;
class FillingContainer;
class FurnaceTileEntity;
class NinePatchLayer;

// The furnace's input, fuel and result slots with the flame and the cooking
// arrow, and a pane of the inventory stacks that burn or smelt. Tapping the
// input or fuel slot chooses where pane taps go (tapping it again takes its
// stack back), a tap on a pane stack moves one item and holding moves more;
// the result slot is taken with one tap. While the result slot is empty, a
// dimmed preview shows what the input becomes.
class FurnaceScreen : public BaseContainerScreen, public Touch::IInventoryPaneCallback {
public:
    FurnaceScreen(Player* player, FurnaceTileEntity* furnace);
    ~FurnaceScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    void tick() override;
    bool renderGameBehind() override { return false; }
    void buttonClicked(Button* button) override;

    // Inventory pane callback over the fuel and smeltable stacks.
    bool addItem(const Touch::InventoryPane* pane, int index) override;
    bool isAllowed(int index) override;
    std::vector<const ItemInstance*> getItems(const Touch::InventoryPane* pane) override;

    void recheckRecipes();
    void updateItems();
    bool canMoveToFurnace(int index, const ItemInstance* stack);
    // Moves the tapped (or held) share of stack into furnace slot `slot`
    // (input or fuel); answers whether the inventory's empty slots changed.
    bool handleAddItem(int slot, const ItemInstance* stack);
    // Takes up to max of the stack's kind out of the inventory; what was
    // taken (empty when nothing was).
    ItemInstance moveOver(const ItemInstance* stack, int max);
    // Empties a furnace slot into the inventory; what does not fit drops.
    void takeAndClearSlot(int slot);
    void updateResult(const ItemInstance* input);

    std::string description;
    ItemInstance preview;
    float descriptionWidth = 90.0f;
    BlankButton inputButton;
    BlankButton fuelButton;
    BlankButton resultButton;
    Touch::THeader furnaceHeader;
    std::unique_ptr<Touch::InventoryPane> inventoryPane;
    IntRectangle paneArea{0, 0, 1, 1};
    std::vector<std::unique_ptr<CItem>> fuelEntries;
    std::vector<std::unique_ptr<CItem>> smeltableEntries;
    std::vector<int> paneSlots;
    std::vector<const ItemInstance*> paneItems;
    bool needsRebuild = false;
    int selectedFurnaceSlot = 0;
    int previewId = 0;
    std::unique_ptr<NinePatchLayer> slotFrameLayer;
    std::unique_ptr<NinePatchLayer> selectionLayer;
    FurnaceTileEntity* furnace;
    HoldToMove hold;

    static constexpr float MaxDescriptionWidth = 90.0f;

private:
    void setupInventoryPane();
    // The pane's stacks read again from their slots: an emptied slot shows
    // as a blank entry until the next rebuild.
    void refreshPaneItems();
    int emptySlots() const;
    void holdStep(Touch::InventoryPane& pane);
    void renderSlots();
    void renderProgress();
};

#pragma once

#include "client/gui/components/ScrollingPane.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/MeshBuffer.h"
#include "platform/AppPlatform.h"

class Cubeshire;
class ItemInstance;

namespace Touch {

class IInventoryPaneCallback;

// The grid of item stacks of the inventory, chest, furnace, armour and
// creative screens: slot backgrounds, icons baked once into three meshes
// (block tiles, flat tiles, items) and redrawn from them every frame, stack
// counts, durability bars, a short flash on the item just taken and a
// progress bar over the item being held. A tap asks the screen to take the
// item; the pane itself never keeps a selection.
class InventoryPane : public ScrollingPane, public AppPlatform::Listener {
public:
    static constexpr int FlashTicks = 7;

    // Square cells of itemSize, as many columns as fit in rect (width is
    // not used); the touch band reaches marginX past each side and 6 units
    // past the top and bottom.
    InventoryPane(IInventoryPaneCallback* callback, Cubeshire* cubeshire, const IntRectangle& rect, int width,
                  float marginX, int numItems, int itemSize, int iconInset, bool edgeShadows, Clock clock = {});
    ~InventoryPane() override;

    void setRenderDecorations(bool on) { renderDecorations = on; }
    // Counts the flash down, then fades the indicators.
    void tick();
    // Grey, as opaque as the indicator's alpha, against the area's right edge.
    void drawScrollBar(const ScrollBar& bar) const;
    // The icons of one kind, at their unscrolled places, into the open batch.
    void buildInventoryItemsChunk(ItemRenderChunkType type);
    // Where the icon of cell i is baked.
    float iconX(int i) const;
    float iconY(int i) const;
    // The brightness the taken item is drawn again at, ticks left of its flash.
    static float flashBrightness(int ticksLeft);

    void onAppSuspended() override;
    void onAppResumed() override;

    int borderX = 2;
    int borderY = 4;
    // 1 green, anything else dark green.
    int progressStyle = 1;
    int progressItem = -1;
    float progress = 0.0f;
    int flashItem = -1;
    int flashTicks = -1;

protected:
    void renderBatch(std::vector<GridItem>& items, float a, float scrollX, float scrollY) override;
    bool onSelect(int id, bool selected) override;
    void refreshItems() override;

private:
    void drawSlots(const std::vector<GridItem>& items);
    void drawIcons(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list);
    void renderSelectedItem(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list);
    void drawProgress(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list) const;
    void drawCounts(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list);
    void drawDecorations(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list) const;
    void drawEdgeShadows() const;
    static const ItemInstance* stackAt(const std::vector<const ItemInstance*>& list, int id);

    IntRectangle rect;
    IInventoryPaneCallback* callback;
    Cubeshire* cubeshire;
    int iconInset;
    bool renderDecorations = true;
    bool edgeShadows;
    MeshBuffer meshes[3];
};

} // namespace Touch

#pragma once

#include <memory>

#include "client/gui/components/ScrollingPane.h"

class CItem;
class Font;
class IItemPaneCallback;
class NinePatchLayer;
class Textures;

// The recipes of one crafting category: a vertical list of 22-unit rows or
// a horizontal row of 32-unit cells, each with a frame, the result's icon,
// its name and how many of it the player has, greyed when it cannot be
// made. Tapping or holding a cell tells the screen.
class ItemPane : public ScrollingPane {
public:
    static constexpr int RowHeight = 22;
    static constexpr int CellWidth = 32;

    // The touch band runs from the top of the screen to touchBottom and 4
    // units past each side; displayHeight is the window's height in pixels.
    ItemPane(IItemPaneCallback* callback, Textures* textures, const IntRectangle& rect, int numItems, int touchBottom,
             int displayHeight, bool vertical, Clock clock = {});
    ~ItemPane() override;

    // White, as opaque as the indicator's alpha; nothing while it is 0.
    static void drawScrollBar(const ScrollBar& bar);

    // Set by the owner right after construction; no texts without one.
    Font* font = nullptr;

protected:
    void renderBatch(std::vector<GridItem>& items, float a, float scrollX, float scrollY) override;
    bool onSelect(int id, bool selected) override;

private:
    void drawFrames(const std::vector<GridItem>& items);
    void drawIcons(const std::vector<GridItem>& items, const std::vector<CItem*>& list);
    void drawTexts(const std::vector<GridItem>& items, const std::vector<CItem*>& list);
    void drawEdgeShadows() const;

    Textures* textures;
    IItemPaneCallback* callback;
    int displayHeight;
    bool vertical;
    std::unique_ptr<NinePatchLayer> frame;
    std::unique_ptr<NinePatchLayer> selectedFrame;
};

/*
 * Draws the cells that the scrolling base passes to renderBatch, and reports selections to the
 * callback. The entries are not stored here: each batch asks the callback for the list and looks
 * cells up in it by id. Frames, icons, texts and edge shadows are drawn in that order inside a
 * clip, and the scroll bars after it ends. Drawing positions taken from scrolled cells pass
 * through align, which floors them to screen pixels.
 */
#include "client/gui/components/ItemPane.h"

#include <string>

#include "client/gui/Gui.h"
#include "client/gui/components/IItemPaneCallback.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/renderer/Font.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "util/Util.h"
#include "world/item/crafting/CItem.h"

namespace {

// These values exceed the range of a signed int, hence the unsigned literals and the casts.
constexpr int NameColour = static_cast<int>(0xFFF0F0F0u);
constexpr int GreyedColour = static_cast<int>(0xC0635558u);
constexpr int GreyedShadow = static_cast<int>(0xC0AAAAAAu);
// The inverse of the 1.5 that drawTexts multiplies the count's position by; the two must change
// together.
constexpr float CountScale = 0.6667f;

float align(float v) {
    return Gui::floorAlignToScreenPixel(v);
}

// The cell spans the pane across the scroll direction and has a fixed size along it: a vertical
// pane 100 wide has cells of 100 × 22, a horizontal one 40 high has cells of 32 × 40.
IntRectangle cellOf(const IntRectangle& rect, bool vertical) {
    return vertical ? IntRectangle{0, 0, rect.w, ItemPane::RowHeight} : IntRectangle{0, 0, ItemPane::CellWidth, rect.h};
}

int flagsOf(bool vertical) {
    return vertical ? (ScrollingPane::VerticalOnly | ScrollingPane::FadingIndicators)
                    : (ScrollingPane::HorizontalOnly | ScrollingPane::FadingIndicators);
}

} // namespace

ItemPane::ItemPane(IItemPaneCallback* callback, Textures* textures, const IntRectangle& rect, int numItems,
                   int touchBottom, int displayHeight, bool vertical, Clock clock)
    : ScrollingPane(flagsOf(vertical), rect, cellOf(rect, vertical), vertical ? 1 : numItems, numItems, Gui::GuiScale,
                    IntRectangle{}, std::move(clock)),
      textures(textures),
      callback(callback),
      displayHeight(displayHeight),
      vertical(vertical) {
    // A press anywhere in the band beside and above and below the list may
    // start a drag; only presses on the cells themselves choose one.
    touchArea.minX = static_cast<float>(rect.x - 4);
    touchArea.maxX = static_cast<float>(rect.x + rect.w + 4);
    touchArea.minY = 0.0f;
    touchArea.maxY = static_cast<float>(touchBottom);

    NinePatchFactory factory(textures, "gui/spritesheet.png");
    // The two frames are neighbouring 8 × 8 pieces of the sheet with borders of 2. The 32 × 32
    // size is replaced by the setSize calls below.
    frame = factory.createSymmetrical({20, 32, 8, 8}, 2, 2, 32, 32);
    selectedFrame = factory.createSymmetrical({28, 32, 8, 8}, 2, 2, 32, 32);
    // In a vertical list 100 wide the frame is 104 wide. drawFrames starts it one unit left of the
    // cell, so it reaches three units past the right side.
    const float frameWidth = static_cast<float>(rect.w + 4);
    frame->setSize(frameWidth, static_cast<float>(RowHeight));
    selectedFrame->setSize(frameWidth, static_cast<float>(RowHeight));
}

ItemPane::~ItemPane() = default;

// Losing the selection is not reported, and the result passes the requested state back unchanged.
bool ItemPane::onSelect(int id, bool selected) {
    if (selected && callback != nullptr) callback->onItemSelected(this, id);
    return selected;
}

void ItemPane::drawScrollBar(const ScrollBar& bar) {
    if (bar.alpha <= 0.0f) return;
    // The alpha goes into the top byte over white: 0.5 gives 127, so the colour is 0x7FFFFFFF. It
    // must not exceed 1, because 256 would be shifted out of that byte.
    const int colour = static_cast<int>(static_cast<unsigned>(bar.alpha * 255.0f) << 24 | 0xFFFFFFu);
    fill(bar.x + 2.0f, bar.y, bar.x + 2.0f + bar.w, bar.y + bar.h, colour);
}

void ItemPane::renderBatch(std::vector<GridItem>& items, float, float, float) {
    if (callback == nullptr) return;
    // The reference is used for the whole batch, so the owner's list must stay in place until
    // drawing ends. With an empty list not even frames or scroll bars appear.
    const std::vector<CItem*>& list = callback->getItems(this);
    if (list.empty()) return;

    beginClip(displayHeight);
    drawFrames(items);
    drawIcons(items, list);
    drawTexts(items, list);
    drawEdgeShadows();
    endClip();

    // Drawn after endClip, so the bars are not cut off by the pane's clip.
    drawScrollBar(horizontalBar);
    drawScrollBar(verticalBar);
}

void ItemPane::drawFrames(const std::vector<GridItem>& items) {
    Tesselator& t = Tesselator::instance;
    t.beginOverride();
    // The entry list is not consulted here, so a cell without an entry still gets its frame.
    for (const GridItem& cell : items) {
        NinePatchLayer& layer = cell.selected ? *selectedFrame : *frame;
        layer.draw(t, align(cell.xf - 1.0f), align(cell.yf));
    }
    t.endOverrideAndDraw();
}

void ItemPane::drawIcons(const std::vector<GridItem>& items, const std::vector<CItem*>& list) {
    const float cellW = static_cast<float>(cellRect.w);
    for (const GridItem& cell : items) {
        // A list shorter than the pane leaves its last cells empty.
        if (cell.id >= static_cast<int>(list.size()) || list[static_cast<size_t>(cell.id)] == nullptr) continue;
        const CItem& entry = *list[static_cast<size_t>(cell.id)];
        // The icon starts 16 units before the cell's right side: a cell 100 wide at x 10 puts it
        // at 94.
        ItemRenderer::renderGuiItemNew(textures, &entry.item, 0, align(cellW + cell.xf - 16.0f), align(cell.yf + 2.0f),
                                       1.0f, 1.0f, 1.0f);
    }
}

void ItemPane::drawTexts(const std::vector<GridItem>& items, const std::vector<CItem*>& list) {
    if (font == nullptr) return;
    Tesselator& t = Tesselator::instance;
    const float cellW = static_cast<float>(cellRect.w);
    const float cellH = static_cast<float>(cellRect.h);
    t.beginOverride();
    for (const GridItem& cell : items) {
        // The same test as in drawIcons, so a cell has both icon and texts or neither. It comes
        // before the scale is changed, so skipping leaves nothing to undo.
        if (cell.id >= static_cast<int>(list.size()) || list[static_cast<size_t>(cell.id)] == nullptr) continue;
        const CItem& entry = *list[static_cast<size_t>(cell.id)];
        const float x0 = cell.xf - 1.0f;
        if (entry.canCraft) {
            font->drawShadow(entry.text, align(x0 + 5.0f), align(cell.yf + 6.0f), NameColour);
        } else {
            // One unit lower and greyed.
            font->drawShadow(entry.text, align(x0 + 5.0f), align(cell.yf + 7.0f), GreyedColour, GreyedShadow);
        }
        // The owned count near the lower right corner at two thirds of the
        // normal size: positions are given in the scaled space.
        const std::string count = Util::toString(entry.ownedCount);
        const float length = static_cast<float>(count.size());
        // Each character is counted as 4 units wide. For the count 12 in a cell 100 wide with x0
        // at 10, the start is (100 + 10 - 8) × 1.5 = 153, which the two-thirds scale brings back
        // to 102.
        const float cx = align((cellW + x0 - 4.0f * length) * 1.5f);
        const float cy = align((cellH + cell.yf - 8.0f) * 1.5f);
        t.scale2d(CountScale, CountScale);
        if (entry.canCraft) {
            font->drawShadow(count, cx, cy, NameColour);
        } else {
            font->draw(count, cx, cy, GreyedColour);
        }
        // Without this reset the next cell's name would be drawn at the count's scale.
        t.resetScale();
    }
    t.endOverrideAndDraw();
}

// Black fades from each end of the scroll direction towards the middle, whatever the scroll
// position: 40 units deep in a vertical pane, 28 and darker in a horizontal one.
void ItemPane::drawEdgeShadows() const {
    const int x0 = area.x, y0 = area.y, x1 = area.x + area.w, y1 = area.y + area.h;
    if (vertical) {
        fillGradient(x0, y0, x1, y0 + 40, 0x44000000, 0);
        fillGradient(x0, y1 - 40, x1, y1, 0, 0x44000000);
    } else {
        fillHorizontalGradient(x0, y0, x0 + 28, y1, static_cast<int>(0xBB000000u), 0);
        fillHorizontalGradient(x1 - 28, y0, x1, y1, 0, static_cast<int>(0xBB000000u));
    }
}

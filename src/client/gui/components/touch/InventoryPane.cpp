/*
 * Shows a scrolling grid of item stacks that the owning screen supplies. refreshItems asks the
 * callback for the stacks and bakes their icons into three meshes; renderBatch draws from those
 * meshes, while counts, bars and the flash use a list fetched anew. A tap goes through onSelect to
 * the callback, and a successful take starts the flash that tick counts down. Icons are baked at
 * unscrolled places and need the scroll translation, whereas slots, counts and bars use the cells'
 * current positions.
 */
#include "client/gui/components/touch/InventoryPane.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "world/item/ItemInstance.h"

namespace Touch {

namespace {

constexpr int Flags = ScrollingPane::VerticalOnly | ScrollingPane::FadingIndicators | ScrollingPane::NoHoldSelection;
constexpr int Background = static_cast<int>(0xFF333333u);
constexpr int BarTrack = static_cast<int>(0xFF606060u);
constexpr int BarGreen = static_cast<int>(0xFF00FF00u);
constexpr int BarDarkGreen = static_cast<int>(0xFF476543u);
constexpr int Shadow = static_cast<int>(0x99000000u);
// Baked into the meshes, so a cell whose permission changes keeps its old brightness until
// refreshItems runs again.
constexpr float DisallowedBrightness = 0.25f;
// The icon's corner lies this far inside the icon inset of its cell.
constexpr float IconMargin = 4.0f;

const char* const TerrainAtlas = "terrain-atlas.tga";
const char* const ItemsAtlas = "items-opaque.png";

float align(float v) {
    return Gui::floorAlignToScreenPixel(v);
}

} // namespace

// The touch band is wider than rect: with rect.x 10, a width of 100 and marginX 5 it runs from 5
// to 115. Registering as a listener brings the suspend and resume calls, and the destructor must
// undo it so that the platform keeps no pointer to a dead pane.
InventoryPane::InventoryPane(IInventoryPaneCallback* callback, Cubeshire* cubeshire, const IntRectangle& rect, int,
                             float marginX, int numItems, int itemSize, int iconInset, bool edgeShadows, Clock clock)
    : ScrollingPane(Flags, rect, IntRectangle{0, 0, itemSize, itemSize}, 0, numItems, Gui::GuiScale, IntRectangle{},
                    std::move(clock)),
      rect(rect),
      callback(callback),
      cubeshire(cubeshire),
      iconInset(iconInset),
      edgeShadows(edgeShadows) {
    touchArea.minX = static_cast<float>(rect.x) - marginX;
    touchArea.maxX = static_cast<float>(rect.x + rect.w) + marginX;
    touchArea.minY = static_cast<float>(rect.y - 6);
    touchArea.maxY = static_cast<float>(rect.y + rect.h + 6);
    if (AppPlatform::_singleton != nullptr) AppPlatform::_singleton->addListener(this, 1.0f);
}

InventoryPane::~InventoryPane() {
    if (AppPlatform::_singleton != nullptr) AppPlatform::_singleton->removeListener(this);
}

void InventoryPane::tick() {
    --flashTicks;
    ScrollingPane::tick();
}

// Starts at 150/255, about 0.59, with 7 ticks left and reaches 240/255, about 0.94, with 1 left.
float InventoryPane::flashBrightness(int ticksLeft) {
    return static_cast<float>(255 - 15 * ticksLeft) / 255.0f;
}

// The callback is asked to take the item only if the cell is allowed, and the flash starts only
// when addItem reports success. A refusal leaves a flash that is already running untouched.
bool InventoryPane::onSelect(int id, bool) {
    if (callback != nullptr && callback->isAllowed(id) && callback->addItem(this, id)) {
        flashItem = id;
        flashTicks = FlashTicks;
    }
    // The screen's list changed instead: the refresh that every tap asks for
    // bakes the icons again from it.
    return false;
}

// Cell ids come from the pane's item count while the list comes from the callback, so an id past
// the list's end counts as an empty cell.
const ItemInstance* InventoryPane::stackAt(const std::vector<const ItemInstance*>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)] : nullptr;
}

// Cells fill row by row: with 4 columns, cell 5 is in column 1 of row 1. For rect.x 10, 30-unit
// cells and an inset of 4, its x is 10 + 30 + 4 + 4 = 48 before pixel alignment.
float InventoryPane::iconX(int i) const {
    return align(static_cast<float>(rect.x + cellRect.w * (i % columns) + iconInset) + IconMargin);
}

float InventoryPane::iconY(int i) const {
    return align(static_cast<float>(rect.y + cellRect.h * (i / columns) + iconInset) + IconMargin);
}

void InventoryPane::buildInventoryItemsChunk(ItemRenderChunkType type) {
    if (callback == nullptr) return;
    const std::vector<const ItemInstance*> list = callback->getItems(this);
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const ItemInstance* stack = list[static_cast<size_t>(i)];
        if (stack == nullptr) continue;
        const float brightness = callback->isAllowed(i) ? 1.0f : DisallowedBrightness;
        ItemRenderer::renderGuiItemInChunk(type, textures, stack, iconX(i), iconY(i), brightness, 1.0f, 1.0f);
    }
}

// The chunk type doubles as the index into meshes, so the loop's range and the array's three slots
// must change together. Tiles and items need separate meshes because drawIcons binds a different
// atlas for each.
void InventoryPane::refreshItems() {
    Tesselator& t = Tesselator::instance;
    for (int type = ITEM_CHUNK_BLOCK_TILES; type <= ITEM_CHUNK_ITEMS; ++type) {
        t.beginOverride();
        buildInventoryItemsChunk(static_cast<ItemRenderChunkType>(type));
        t.voidBeginAndEndCalls(false);
        meshes[type] = t.end();
    }
}

// Leaves no baked icons to draw until refreshItems runs again, which onAppResumed sees to.
void InventoryPane::onAppSuspended() {
    for (MeshBuffer& mesh : meshes) mesh.reset();
}

void InventoryPane::onAppResumed() {
    refreshItems();
}

// An alpha of 0.5 gives 127, or 0x7F, in the top byte: 0x7FAAAAAA. The shift is done unsigned
// because larger alphas reach the sign bit.
void InventoryPane::drawScrollBar(const ScrollBar& bar) const {
    if (bar.alpha <= 0.0f) return;
    const int colour = static_cast<int>(static_cast<unsigned>(bar.alpha * 255.0f) << 24 | 0xAAAAAAu);
    const float right = static_cast<float>(area.x + area.w);
    fill(right - bar.w, bar.y, right, bar.y + bar.h, colour);
}

// The background also covers the border outside the area, so it is filled before clipping starts;
// the edge shadows reach over the side borders and wait until clipping ends. One list serves the
// whole call, so counts, bars and flash agree on the stacks.
void InventoryPane::renderBatch(std::vector<GridItem>& items, float, float, float) {
    fill(area.x - borderX - 1, area.y - borderY, area.x + area.w + borderX + 1, area.y + area.h + borderY,
         Background);
    const std::vector<const ItemInstance*> list =
        callback != nullptr ? callback->getItems(this) : std::vector<const ItemInstance*>{};

    beginClip(cubeshire != nullptr ? cubeshire->height : 0);
    drawSlots(items);
    drawIcons(items, list);
    drawProgress(items, list);
    drawCounts(items, list);
    drawDecorations(items, list);
    endClip();

    drawEdgeShadows();
    drawScrollBar(horizontalBar);
    drawScrollBar(verticalBar);
}

void InventoryPane::drawSlots(const std::vector<GridItem>& items) {
    if (cubeshire != nullptr && cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/gui.png");
    Tesselator& t = Tesselator::instance;
    t.beginOverride();
    t.color(0xFFFFFF, 255);
    for (const GridItem& cell : items) {
        blit(cell.xf, cell.yf, 200, 46, static_cast<float>(cellRect.w), static_cast<float>(cellRect.h), 16, 16);
    }
    t.endOverrideAndDraw();
}

void InventoryPane::drawIcons(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list) {
    // The meshes hold the icons at their unscrolled places, with their
    // texture coordinates and baked brightness.
    EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
    EnableClientState colours(GL_COLOR_ARRAY);
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    glPushMatrix();
    // Moves the baked icons to where their cells are now. The flash is drawn under the same matrix
    // because iconX and iconY give unscrolled places too.
    glTranslatef(-scrollX, -scrollY, 0.0f);
    if (textures != nullptr) textures->loadAndBindTexture(TerrainAtlas);
    meshes[ITEM_CHUNK_BLOCK_TILES].render();
    meshes[ITEM_CHUNK_FLAT_TILES].render();
    if (textures != nullptr) textures->loadAndBindTexture(ItemsAtlas);
    meshes[ITEM_CHUNK_ITEMS].render();
    renderSelectedItem(items, list);
    glPopMatrix();
}

void InventoryPane::renderSelectedItem(const std::vector<GridItem>& items,
                                       const std::vector<const ItemInstance*>& list) {
    if (flashTicks <= 0) return;
    for (const GridItem& cell : items) {
        if (cell.id != flashItem) continue;
        const ItemInstance* stack = stackAt(list, cell.id);
        if (stack == nullptr) return;
        // The icon drawn again over itself, dark at first and brighter each tick.
        Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
        if (textures != nullptr) textures->loadAndBindTexture(stack->tile != nullptr ? TerrainAtlas : ItemsAtlas);
        Tesselator& t = Tesselator::instance;
        t.beginOverride();
        ItemRenderer::renderGuiItemInChunk(ITEM_CHUNK_ALL, textures, stack, iconX(cell.id), iconY(cell.id),
                                           flashBrightness(flashTicks), 1.0f, 1.0f);
        t.endOverrideAndDraw();
        return;
    }
}

void InventoryPane::drawProgress(const std::vector<GridItem>& items,
                                 const std::vector<const ItemInstance*>& list) const {
    if (progress < 0.0f) return;
    for (const GridItem& cell : items) {
        if (cell.id != progressItem || stackAt(list, cell.id) == nullptr) continue;
        // Over the cell where it is drawn now, scrolled or not.
        const float x = align(static_cast<float>(iconInset) + cell.xf + IconMargin);
        const float y = align(static_cast<float>(iconInset) + cell.yf + IconMargin);
        fill(x, y - 5.0f, x + 16.0f, y - 3.0f, BarTrack);
        fill(x, y - 5.0f, x + progress * 16.0f, y - 3.0f, progressStyle == 1 ? BarGreen : BarDarkGreen);
        return;
    }
}

void InventoryPane::drawCounts(const std::vector<GridItem>& items, const std::vector<const ItemInstance*>& list) {
    if (cubeshire == nullptr || cubeshire->isCreativeMode()) return;
    // Positions are given in the scaled space: the count lands at GUI
    // (iconInset + xf + 3, iconInset + yf + 3), one font pixel to two window pixels.
    const float s = Gui::GuiScale;
    Tesselator& t = Tesselator::instance;
    // With a GuiScale of 4 the scale is 0.5, so GUI x 50 is passed as 100. The tesselator is
    // shared, hence the resetScale after the loop.
    t.scale2d(2.0f * Gui::InvGuiScale, 2.0f * Gui::InvGuiScale);
    for (const GridItem& cell : items) {
        const ItemInstance* stack = stackAt(list, cell.id);
        if (stack == nullptr) continue;
        const float x = align((static_cast<float>(iconInset) + cell.xf + 3.0f) * s / 2.0f);
        const float y = align((static_cast<float>(iconInset) + cell.yf + 3.0f) * s / 2.0f);
        cubeshire->gui.renderSlotText(stack, x, y, true, true);
    }
    t.resetScale();
}

void InventoryPane::drawDecorations(const std::vector<GridItem>& items,
                                    const std::vector<const ItemInstance*>& list) const {
    if (!renderDecorations) return;
    DisableState texturing(GL_TEXTURE_2D);
    EnableClientState colours(GL_COLOR_ARRAY);
    Tesselator& t = Tesselator::instance;
    t.beginOverride();
    for (const GridItem& cell : items) {
        const ItemInstance* stack = stackAt(list, cell.id);
        if (stack == nullptr || stack->isNull() || !stack->isDamaged()) continue;
        ItemRenderer::renderGuiItemDecorations(stack, cell.xf + 7.0f, cell.yf + 11.0f);
    }
    t.endOverrideAndDraw();
}

// Two 20-unit bands, darkest at the top and bottom edges and clear towards the middle.
void InventoryPane::drawEdgeShadows() const {
    if (!edgeShadows) return;
    // Across the pane and its dark border.
    const int x0 = area.x - borderX;
    const int x1 = area.x + area.w + borderX;
    fillGradient(x0, area.y, x1, area.y + 20, Shadow, 0);
    fillGradient(x0, area.y + area.h - 20, x1, area.y + area.h, 0, Shadow);
}

} // namespace Touch

/*
 * Runs a crafting screen with category tabs, a pane of results and a craft button that shows the
 * ingredients. init turns the fitting recipes into entries owned by allItems, and categoryItems
 * holds plain pointers to them, so one entry may appear in several lists. setupPositions opens a
 * category through buttonClicked, which has onItemSelected build the ItemPane. The pane then calls
 * back through getItems and onItemSelected. Crafting changes the inventory, so recheckRecipes
 * counts again and re-sorts the lists.
 */
#include "client/gui/screens/PaneCraftingScreen.h"

#include <algorithm>
#include <cstring>

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/gui/Gui.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/ItemPane.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/renderer/Font.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "util/ImageDef.h"
#include "util/Stopwatch.h"
#include "util/StopwatchNLast.h"
#include "client/player/LocalPlayer.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/crafting/CItem.h"
#include "world/item/crafting/CraftingList.h"
#include "world/item/crafting/Recipe.h"
#include "world/item/crafting/Recipes.h"
#include "world/tile/Tile.h"

namespace {

constexpr const char* Sheet = "gui/spritesheet.png";
constexpr int TextColour = static_cast<int>(0xfff0f0f0u);
constexpr int ShortShadowColour = static_cast<int>(0xc0aaaaaau);
constexpr int ShortColour = static_cast<int>(0xc0635558u);

} // namespace

PaneCraftingScreen::PaneCraftingScreen(int size)
    : closeButton(CloseButtonId, ""), craftButton(CraftButtonId), craftingSize(size) {
    for (int i = 0; i < numCategories; ++i) {
        // By default category i matches bit i of an item's categories: the masks are 1, 2, 4 and
        // so on.
        categoryMasks.push_back(1 << i);
        categoryIcons.push_back(i);
    }
}

PaneCraftingScreen::~PaneCraftingScreen() = default;

// Must be called before init, because initCategories makes its lists and tabs from numCategories.
void PaneCraftingScreen::setSingleCategoryAndIcon(int mask, int icon) {
    numCategories = 1;
    categoryMasks = {mask};
    categoryIcons = {icon};
}

void PaneCraftingScreen::setCloseImage(ImageButton& button) {
    ImageDef close;
    close.name = Sheet;
    close.x = 0;
    close.y = 1;
    close.width = 18.0f;
    close.height = 18.0f;
    close.sourceX = 60;
    close.sourceY = 0;
    close.sourceWidth = 18;
    close.sourceHeight = 18;
    close.useSourceRect = true;
    button.setImageDef(close, true);
    button.scaleWhenPressed = false;
}

void PaneCraftingScreen::init() {
    setCloseImage(closeButton);
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    craftButton.init(textures);
    buttons.push_back(&craftButton);
    buttons.push_back(&closeButton);

    NinePatchFactory factory(textures, Sheet);
    backgroundLayer = factory.createSymmetrical({0, 0, 16, 16}, 4, 4, 32, 32);
    paneFrameLayer = factory.createSymmetrical({0, 20, 8, 8}, 1, 2, 32, 32);
    paneFrameLayer->setExcluded(16);
    tabNormalLayer = factory.createSymmetrical({8, 32, 8, 8}, 2, 2, 32, 32);
    tabSelectedLayer = factory.createSymmetrical({0, 32, 8, 8}, 2, 2, 32, 32);
    // The tabs are given plain pointers to the two tab layers, so the layers have to be made
    // first.
    initCategories();
}

void PaneCraftingScreen::initCategories() {
    categoryItems.assign(static_cast<size_t>(numCategories), {});
    for (int i = 0; i < numCategories; ++i) {
        auto tab = std::make_unique<CategoryButton>(FirstCategoryId + i, tabNormalLayer.get(), tabSelectedLayer.get(),
                                                    &currentCategoryButton);
        buttons.push_back(tab.get());
        categoryButtons.push_back(std::move(tab));
    }
    std::vector<Recipe*> recipes;
    if (Recipes* all = Recipes::getInstance()) {
        for (Recipe* recipe : all->getRecipes()) {
            // Recipes without a result are dropped here, which is what lets addItem read the first
            // result unchecked. Recipes that need a larger crafting size than this screen's are
            // dropped as well.
            if (recipe != nullptr && !recipe->getResultItem().empty() && recipe->getCraftingSize() <= craftingSize)
                recipes.push_back(recipe);
        }
    }
    filterRecipes(recipes);
    for (Recipe* recipe : recipes) addItem(recipe);
    // This first count also sorts the lists. There is no pane yet, so _resortRecipes stops after
    // sorting.
    recheckRecipes();
}

void PaneCraftingScreen::filterRecipes(std::vector<Recipe*>& recipes) {
    // Walking from the end means an erase shifts only entries already checked. The test runs
    // before the decrement takes effect, so an empty list ends at once without the unsigned index
    // wrapping.
    for (size_t i = recipes.size(); i-- > 0;) {
        if (!filterRecipe(*recipes[i])) recipes.erase(recipes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PaneCraftingScreen::addItem(Recipe* recipe) {
    const ItemInstance& result = recipe->getResultItem()[0];
    const std::string name = result.item != nullptr ? result.getName() : std::string();
    auto entry = std::make_unique<CItem>(result, recipe, name);
    // Wool colours sort together, dyes after everything else.
    if (Tile::cloth != nullptr && result.tile == Tile::cloth) {
        entry->sortText = "Wool " + name;
    } else if (Item::dye_powder != nullptr && result.item == Item::dye_powder) {
        // The leading Z puts dyes behind names that start with another capital letter, since
        // compareCItems compares bytes.
        entry->sortText = "ZDye " + name;
    }
    const int mask = result.item != nullptr ? result.item->craftingCategories : -1;
    // A negative mask has to be stopped here: -1 has every bit set and would match each category.
    // Such an entry stays in allItems but is listed nowhere. A mask of 6 puts the entry in the
    // lists whose masks are 2 and 4.
    if (mask >= 0) {
        for (int i = 0; i < numCategories; ++i) {
            if ((categoryMasks[static_cast<size_t>(i)] & mask) != 0)
                categoryItems[static_cast<size_t>(i)].push_back(entry.get());
        }
    }
    // The entry is moved last because the lists take its plain pointer above. The CItem stays
    // where it is on the heap when allItems grows, so those pointers remain valid.
    allItems.push_back(std::move(entry));
}

void PaneCraftingScreen::recheckRecipes() {
    ItemPack have;
    Player* player = cubeshire != nullptr ? cubeshire->player : nullptr;
    // The inventory is counted once and shared by all entries. Without a player the pack stays
    // empty, so the recount runs against no items.
    if (player != nullptr && player->inventory != nullptr) have = CraftingList::countInventory(*player->inventory);
    Stopwatch watch;
    watch.start();
    for (auto& entry : allItems) CraftingList::recount(*entry, have);
    watch.stop();
    watch.printEvery(1, "> craft ");
    _resortRecipes();
}

// Craftable entries come first, then byte order of sortText. If one text is the start of the
// other, the shorter wins: "Stone" and "Stone Slab" agree over 5 bytes, so "Stone" leads. Equal
// entries return false in both directions, as stable_sort requires.
bool PaneCraftingScreen::compareCItems(const CItem* a, const CItem* b) {
    if (a->canCraft != b->canCraft) return a->canCraft;
    const size_t n = std::min(a->sortText.size(), b->sortText.size());
    const int order = std::memcmp(a->sortText.data(), b->sortText.data(), n);
    if (order != 0) return order < 0;
    return a->sortText.size() < b->sortText.size();
}

void PaneCraftingScreen::_resortRecipes() {
    for (auto& list : categoryItems) std::stable_sort(list.begin(), list.end(), compareCItems);
    if (currentCategory < 0 || currentCategory >= static_cast<int>(categoryItems.size()) || itemPane == nullptr)
        return;
    const std::vector<CItem*>& list = categoryItems[static_cast<size_t>(currentCategory)];
    // Sorting moves entries to new indices, while the pane marks its selection by index. The flag
    // is therefore rewritten for the whole list, following the selectedItem pointer.
    for (size_t i = 0; i < list.size(); ++i) {
        itemPane->setSelected(static_cast<int>(i), list[i] == selectedItem);
    }
}

void PaneCraftingScreen::setupPositions() {
    const int W = width, H = height;
    // The lower limit of 4 keeps a lone tab as small as one of four, and rules out a division by
    // zero. At height 240 a tab is 56, and four of them with gaps of 1 end at 233.
    const int tab = (H - 16) / std::max(numCategories, 4);
    for (int i = 0; i < static_cast<int>(categoryButtons.size()); ++i) {
        ImageButton& button = *categoryButtons[static_cast<size_t>(i)];
        button.x = 6;
        button.y = 6 + i * (tab + 1);
        button.width = tab;
        button.height = tab;
        const int icon = categoryIcons[static_cast<size_t>(i)];
        ImageDef def;
        def.name = Sheet;
        def.width = static_cast<float>(tab);
        def.height = static_cast<float>(tab);
        // The icons lie in columns of two: icon 3 has its source at x 32, y 96.
        def.sourceX = (icon / 2) * 32;
        def.sourceY = 64 + (icon % 2) * 32;
        def.sourceWidth = 32;
        def.sourceHeight = 32;
        def.useSourceRect = true;
        button.setImageDef(def, false);
    }
    craftButton.x = W - 95;
    craftButton.y = 20;
    craftButton.setSize(88, 62);
    closeButton.x = W - 19;
    closeButton.y = 0;
    closeButton.width = 19;
    closeButton.height = 19;
    // The pane lies between the tabs and the craft button. At width 320 with tabs of 56 it starts
    // at 68 and is 152 wide, ending at 220, while the button starts at 225.
    paneArea = {tab + 12, 8, W - (tab + 12) - 100, H - 16};
    // The extra 2 and 4 units match the offsets of 1 and 2 in render, so the frame stands out
    // equally on opposite sides.
    if (paneFrameLayer) paneFrameLayer->setSize(static_cast<float>(paneArea.w + 2), static_cast<float>(paneArea.h + 4));
    if (backgroundLayer) backgroundLayer->setSize(static_cast<float>(W), static_cast<float>(H));
    if (tabNormalLayer) tabNormalLayer->setSize(static_cast<float>(tab), static_cast<float>(tab));
    if (tabSelectedLayer) tabSelectedLayer->setSize(static_cast<float>(tab), static_cast<float>(tab));

    const int chosen = itemPane != nullptr ? currentCategory : 0;
    // Clearing the category makes onItemSelected see a change and build a new pane for the new
    // paneArea. The open category is kept over a resize, but if it has entries its selection
    // returns to the first one.
    currentCategory = -1;
    if (chosen >= 0 && chosen < static_cast<int>(categoryButtons.size()))
        buttonClicked(categoryButtons[static_cast<size_t>(chosen)].get());
}

void PaneCraftingScreen::buttonClicked(Button* button) {
    if (button == &craftButton) {
        craftSelectedItem();
        return;
    }
    if (button == &closeButton) {
        close();
        return;
    }
    const int k = button->id - FirstCategoryId;
    if (k < 0 || k >= static_cast<int>(categoryButtons.size()) || k >= static_cast<int>(categoryItems.size()))
        return;
    const std::vector<CItem*>& list = categoryItems[static_cast<size_t>(k)];
    if (!list.empty()) {
        // This call must come before currentCategory is set below, because onItemSelected compares
        // the two to decide whether a new pane is needed.
        onItemSelected(k, list[0]);
        if (itemPane) itemPane->setSelected(0, true);
    }
    currentCategory = k;
    currentCategoryButton = button;
    _resortRecipes();
}

void PaneCraftingScreen::onItemSelected(int category, CItem* entry) {
    selectedItem = entry;
    description = entry != nullptr ? I18n::getDescriptionString(entry->item) : std::string();
    // A choice within the open category changes only the selection and description. The pane's own
    // callback passes currentCategory and so returns here, which means the pane is not destroyed
    // while it is still calling.
    if (category == currentCategory) return;
    itemPane.reset();
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    const int count = static_cast<int>(categoryItems[static_cast<size_t>(category)].size());
    itemPane = std::make_unique<ItemPane>(this, textures, paneArea, count, height,
                                          cubeshire != nullptr ? cubeshire->height : 0, true);
    itemPane->font = font;
    currentCategory = category;
}

void PaneCraftingScreen::onItemSelected(const ItemPane*, int index) {
    if (currentCategory < 0 || currentCategory >= static_cast<int>(categoryItems.size())) return;
    const std::vector<CItem*>& list = categoryItems[static_cast<size_t>(currentCategory)];
    // The index comes from the pane, so it is checked against the list before use.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    onItemSelected(currentCategory, list[static_cast<size_t>(index)]);
}

std::vector<CItem*>& PaneCraftingScreen::getItems(const ItemPane*) {
    // A reference must be returned even when no category is open. The shared empty list is cleared
    // on each such call, since a caller could have added to it.
    static std::vector<CItem*> none;
    if (currentCategory < 0 || currentCategory >= static_cast<int>(categoryItems.size())) {
        none.clear();
        return none;
    }
    return categoryItems[static_cast<size_t>(currentCategory)];
}

void PaneCraftingScreen::craftSelectedItem() {
    Player* player = cubeshire != nullptr ? cubeshire->player : nullptr;
    if (selectedItem == nullptr || !selectedItem->canCraft || player == nullptr || player->inventory == nullptr)
        return;
    // The entry's counts may be older than the inventory: the crafting
    // counts again, and takes and gives in one step or not at all.
    CraftingList::makeOnce(*selectedItem, *player->inventory);
    // One craft can change what other recipes have available, so all entries are counted and
    // sorted again. selectedItem still points to the same entry, wherever it now stands in the
    // list.
    recheckRecipes();
}

void PaneCraftingScreen::close() {
    if (cubeshire == nullptr) return;
    // Closing drops the screen altogether unless touch is in use and craftingSize is 0. In that
    // case the screen chooser opens its screen 6.
    if (!cubeshire->useTouchscreen() || craftingSize != 0) {
        cubeshire->setScreen(nullptr);
    } else {
        cubeshire->screenChooser.setScreen(6);
    }
}

bool PaneCraftingScreen::handleBackEvent(bool down) {
    // The screen closes on the key's press, and the release is reported as handled too.
    if (down) close();
    return true;
}

void PaneCraftingScreen::tick() {
    Screen::tick();
    if (itemPane) itemPane->tick();
}

void PaneCraftingScreen::render(int mouseX, int mouseY, float partialTick) {
    Tesselator& t = Tesselator::instance;
    if (backgroundLayer) backgroundLayer->draw(t, 0.0f, 0.0f);
    // The base class draws the listed buttons, the craft button among them. The ingredients are
    // drawn at the end of this method so that they lie on top of it.
    Screen::render(mouseX, mouseY, partialTick);
    static StopwatchNLast paneWatch(5);
    paneWatch.start();
    if (paneFrameLayer)
        paneFrameLayer->draw(t, static_cast<float>(paneArea.x - 1), static_cast<float>(paneArea.y - 2));
    if (itemPane) itemPane->render(mouseX, mouseY, partialTick);
    paneWatch.stop();
    if (selectedItem != nullptr) renderIngredients();
}

void PaneCraftingScreen::renderIngredients() {
    const float x = static_cast<float>(craftButton.x), y = static_cast<float>(craftButton.y);
    const float w = static_cast<float>(craftButton.width), h = static_cast<float>(craftButton.height);
    // The ingredients fill a grid two wide inside the button. With a button of 88 by 62 the first
    // icon is 14 right and 6.5 down from its corner, and cells are 44 and 31 apart, so index 3 is
    // one step right and one down. The caller must have checked that selectedItem is not null.
    const float gx = x + w / 4 - 8, gy = y + h / 4 - 9;
    const std::vector<CItem::ReqItem>& needed = selectedItem->neededItems;
    Textures* textures = cubeshire != nullptr ? cubeshire->textures.get() : nullptr;
    auto cellX = [&](size_t j) { return gx + static_cast<float>(j % 2) * (w / 2); };
    auto cellY = [&](size_t j) { return gy + static_cast<float>(j / 2) * (h / 2); };
    for (size_t j = 0; j < needed.size(); ++j) {
        ItemInstance icon = needed[j].item;
        // An aux value of -1 is drawn as 0. The change is made on a copy, so the entry's own
        // requirement keeps its -1.
        if (icon.getAuxValue() == -1) icon.setAuxValue(0);
        ItemRenderer::renderGuiItemNew(textures, &icon, 0, cellX(j), cellY(j), 1.0f, 1.0f, 1.0f);
    }
    if (font != nullptr) {
        Tesselator& t = Tesselator::instance;
        t.beginOverride();
        // The labels are drawn at two thirds of the size, so their positions are multiplied by 1.5
        // to land on the cells: a cell at x 30 becomes 45, plus 4 is 49, which scales back to
        // about 32.7.
        t.scale2d(0.66667f, 0.66667f);
        for (size_t j = 0; j < needed.size(); ++j) {
            char have[8], need[8];
            Gui::itemCountItoa(have, needed[j].available);
            Gui::itemCountItoa(need, needed[j].item.count);
            const std::string text = std::string(have) + "/" + need;
            const float tx = cellX(j) * 1.5f + 4, ty = cellY(j) * 1.5f + 23;
            // Having exactly the needed amount counts as enough. A short one such as "3/4" gets
            // the dimmer colours, with its shadow drawn by hand one unit right and down.
            if (needed[j].available >= needed[j].item.count) {
                font->drawShadow(text, tx, ty, TextColour);
            } else {
                font->draw(text, tx + 1, ty + 1, ShortShadowColour);
                font->draw(text, tx, ty, ShortColour);
            }
        }
        // The scale is reset before the description is drawn, or that text would shrink as well.
        t.resetScale();
        t.endOverrideAndDraw();
        // The description starts 6 units below the button and wraps at the button's width.
        font->drawWordWrap(description, x, y + h + 6, w, TextColour, true, false);
    }
}

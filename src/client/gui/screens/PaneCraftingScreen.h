#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/CraftButton.h"
#include "client/gui/components/IItemPaneCallback.h"
#include "client/gui/components/ImageButton.h"
#include "util/IntRectangle.h"

class CItem;
class ItemPane;
class NinePatchLayer;
class Recipe;

// Crafting by counts: category tabs down the left, the entries of the chosen
// tab in a list, the craft button with the selected entry's ingredients
// (held / needed) over it, and a close button. Every entry is a recipe the
// screen's crafting size allows and its filter keeps; the craftable ones sort
// first. One press of the craft button takes the ingredients from the
// player's inventory and gives the results in one step.
class PaneCraftingScreen : public Screen, public IItemPaneCallback {
public:
    explicit PaneCraftingScreen(int craftingSize);
    ~PaneCraftingScreen() override;

    void render(int mouseX, int mouseY, float partialTick) override;
    void init() override;
    void setupPositions() override;
    // Escape (0) is consumed and ignored; the other back actions close.
    bool handleBackEvent(bool down) override;
    void tick() override;
    bool renderGameBehind() override { return false; }
    bool closeOnPlayerHurt() override { return true; }
    void buttonClicked(Button* button) override;

    // Item pane callback: entry index of the current category.
    void onItemSelected(const ItemPane* pane, int index) override;
    std::vector<CItem*>& getItems(const ItemPane* pane) override;
    // Erases, from the back, every recipe filterRecipe rejects.
    virtual void filterRecipes(std::vector<Recipe*>& recipes);
    virtual bool filterRecipe(const Recipe& recipe) = 0;

    void initCategories();
    void addItem(Recipe* recipe);
    void recheckRecipes();
    void _resortRecipes();
    void setSingleCategoryAndIcon(int mask, int icon);
    void onItemSelected(int category, CItem* entry);
    void craftSelectedItem();

    // The close button's cross, shared by the container screens; it does not
    // shrink while pressed.
    static void setCloseImage(ImageButton& button);

    // Entry a goes before entry b: craftable first, then by sort text.
    static bool compareCItems(const CItem* a, const CItem* b);

    std::vector<std::unique_ptr<ImageButton>> categoryButtons;
    std::vector<std::unique_ptr<CItem>> allItems;
    std::vector<std::vector<CItem*>> categoryItems;
    int currentCategory = -1;
    CItem* selectedItem = nullptr;
    std::string description;
    ImageButton closeButton;
    CraftButton craftButton;
    int craftingSize;
    std::unique_ptr<ItemPane> itemPane;
    IntRectangle paneArea{0, 0, 1, 1};
    int numCategories = 4;
    std::vector<int> categoryMasks;
    std::vector<int> categoryIcons;
    Button* currentCategoryButton = nullptr;
    std::unique_ptr<NinePatchLayer> backgroundLayer;
    std::unique_ptr<NinePatchLayer> tabNormalLayer;
    std::unique_ptr<NinePatchLayer> tabSelectedLayer;
    std::unique_ptr<NinePatchLayer> paneFrameLayer;

    static constexpr int CraftButtonId = 1;
    static constexpr int CloseButtonId = 2;
    static constexpr int FirstCategoryId = 100;

private:
    void close();
    void renderIngredients();
};

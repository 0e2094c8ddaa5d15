/*
 * Builds the table of crafting recipes and finds a recipe by what it makes. The recipe families
 * call back into the add functions while the constructor runs, and each accepted call appends one
 * recipe to a single list. The shaped overloads all end in the one that takes a list of results,
 * which turns rows of symbols into a grid of stacks. Lookup walks the list from the front, so the
 * order of the calls in the constructor decides which of several fitting recipes is returned.
 */
#include "world/item/crafting/Recipes.h"

#include <map>
#include <memory>

#include "world/item/crafting/FurnaceRecipes.h"
#include "world/item/crafting/RecipeList.h"
#include "world/item/crafting/ShapedRecipe.h"
#include "world/item/crafting/ShapelessRecipe.h"

Recipes* Recipes::instance = nullptr;

// The families are handed this because instance stays null until the constructor has returned; a
// getInstance() call from one of them would start building a second registry.
Recipes::Recipes() {
    ToolRecipes::addRecipes(this);
    WeaponRecipes::addRecipes(this);
    OreRecipes::addRecipes(this);
    FoodRecipes::addRecipes(this);
    StructureRecipes::addRecipes(this);
    ArmorRecipes::addRecipes(this);
    ClothDyeRecipes::addRecipes(this);
    RecipeList::addOwnRecipes(this);
}

Recipes::~Recipes() {
    for (Recipe* recipe : recipes) delete recipe;
}

Recipes* Recipes::getInstance() {
    if (instance == nullptr) instance = new Recipes();
    return instance;
}

// Recipe pointers handed out earlier dangle after this. Resetting instance lets a later
// getInstance() build a fresh registry, and makes a repeated teardown delete null, which does
// nothing.
void Recipes::teardownRecipes() {
    delete instance;
    instance = nullptr;
    FurnaceRecipes::teardownFurnaceRecipes();
}

void Recipes::addShapedRecipe(const std::vector<ItemInstance>& results,
                              std::vector<std::string> rows, const std::vector<Type>& defs) {
    if (rows.empty()) return;
    // The first row sets the width, and cells are read from the joined text, so the rows need
    // equal lengths. Rows AB and C give 2 x 2 cells but three characters, leaving the last cell
    // unfilled; a short row in the middle would pull the later ones out of their columns.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    std::string text;
    for (const std::string& row : rows) text += row;

    std::map<char, ItemInstance> symbols;
    for (const Type& d : defs) {
        ItemInstance stack;
        if (d.item != nullptr) {
            stack = ItemInstance(d.item, 1, 0);
        } else if (d.tile != nullptr) {
            stack = ItemInstance(d.tile, 1, -1);
        } else if (!d.stack.isNull()) {
            stack = d.stack;
        } else {
            continue;
        }
        // When a symbol is defined twice, emplace keeps the first stack. A symbol without a
        // definition leaves its cells default-constructed.
        symbols.emplace(d.symbol, stack);
    }

    const int cells = width * height;
    auto grid = std::make_unique<ItemInstance[]>(static_cast<size_t>(cells));
    for (int i = 0; i < cells; i++) {
        if (i >= static_cast<int>(text.size())) break;
        auto it = symbols.find(text[static_cast<size_t>(i)]);
        if (it != symbols.end()) grid[i] = it->second;
    }
    // release() passes the array to the recipe, which frees it through its own unique_ptr.
    recipes.push_back(new ShapedRecipe(width, height, grid.release(), results));
}

void Recipes::addShapedRecipe(const ItemInstance& result, std::vector<std::string> rows,
                              const std::vector<Type>& defs) {
    addShapedRecipe(std::vector<ItemInstance>{result}, std::move(rows), defs);
}

void Recipes::addShapedRecipe(const ItemInstance& result, const std::string& row1,
                              const std::vector<Type>& defs) {
    addShapedRecipe(result, std::vector<std::string>{row1}, defs);
}

void Recipes::addShapedRecipe(const ItemInstance& result, const std::string& row1,
                              const std::string& row2, const std::vector<Type>& defs) {
    addShapedRecipe(result, std::vector<std::string>{row1, row2}, defs);
}

void Recipes::addShapedRecipe(const ItemInstance& result, const std::string& row1,
                              const std::string& row2, const std::string& row3,
                              const std::vector<Type>& defs) {
    addShapedRecipe(result, std::vector<std::string>{row1, row2, row3}, defs);
}

void Recipes::addShapelessRecipe(const ItemInstance& result, const std::vector<Type>& defs) {
    std::vector<ItemInstance> ingredients;
    for (const Type& d : defs) {
        if (d.item != nullptr) {
            ingredients.emplace_back(d.item, 1, 0);
        } else if (d.tile != nullptr) {
            // Aux 0 is compared exactly by ShapelessRecipe::matches, unlike the -1 that the shaped
            // form gives a tile.
            ingredients.emplace_back(d.tile, 1, 0);
        } else if (!d.stack.isNull()) {
            ingredients.push_back(d.stack);
        }
    }
    recipes.push_back(new ShapelessRecipe(std::vector<ItemInstance>{result}, ingredients));
}

Recipe* Recipes::getRecipeFor(const ItemInstance& item) {
    for (Recipe* recipe : recipes) {
        const std::vector<ItemInstance>& results = recipe->getResultItem();
        if (results.empty()) continue;
        const ItemInstance& first = results[0];
        if (!first.sameItem(&item) || first.getAuxValue() != item.getAuxValue()) continue;
        // A count of 0 accepts whatever yield comes first. Asking for 4 skips a recipe that yields
        // 1, even if the item and aux agree.
        if (item.count != 0 && first.count != item.count) continue;
        return recipe;
    }
    return nullptr;
}

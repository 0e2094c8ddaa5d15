#pragma once

#include <string>
#include <vector>

#include "world/item/ItemInstance.h"

class Item;
class Recipe;
class Tile;

// The registry of every crafting recipe, in the order added. Created on first
// use; it owns its recipes.
class Recipes {
public:
    // One symbol of a shape: an item (aux 0), a tile (any data value in a
    // shape, data value 0 in an ingredient list) or an exact stack.
    struct Type {
        Type(char symbol, Item* item) : item(item), symbol(symbol) {}
        Type(char symbol, Tile* tile) : tile(tile), symbol(symbol) {}
        Type(char symbol, const ItemInstance& stack) : stack(stack), symbol(symbol) {}
        Type(const Type& other) = default;

        Item* item = nullptr;
        Tile* tile = nullptr;
        ItemInstance stack;
        char symbol;
    };

    // One to three rows of symbols.
    struct Shape {
        explicit Shape(const std::string& r0) : rows{r0} {}
        Shape(const std::string& r0, const std::string& r1) : rows{r0, r1} {}
        Shape(const std::string& r0, const std::string& r1, const std::string& r2)
            : rows{r0, r1, r2} {}

        std::vector<std::string> rows;
    };

    Recipes(const Recipes&) = delete;
    Recipes& operator=(const Recipes&) = delete;
    ~Recipes();

    static Recipes* getInstance();
    // Frees the registry and the furnace table.
    static void teardownRecipes();

    std::vector<Recipe*>& getRecipes() { return recipes; }

    void addShapedRecipe(const std::vector<ItemInstance>& results, std::vector<std::string> rows,
                         const std::vector<Type>& definitions);
    void addShapedRecipe(const ItemInstance& result, std::vector<std::string> rows,
                         const std::vector<Type>& definitions);
    void addShapedRecipe(const ItemInstance& result, const std::string& row1,
                         const std::vector<Type>& definitions);
    void addShapedRecipe(const ItemInstance& result, const std::string& row1,
                         const std::string& row2, const std::vector<Type>& definitions);
    void addShapedRecipe(const ItemInstance& result, const std::string& row1,
                         const std::string& row2, const std::string& row3,
                         const std::vector<Type>& definitions);
    void addShapelessRecipe(const ItemInstance& result, const std::vector<Type>& definitions);

    // The first recipe making this item and aux (and count, unless 0).
    Recipe* getRecipeFor(const ItemInstance& item);

    static Recipes* instance;

private:
    Recipes();

    std::vector<Recipe*> recipes;
};

template <typename A, typename B>
std::vector<Recipes::Type> definition(char c0, A a, char c1, B b) {
    return {Recipes::Type(c0, a), Recipes::Type(c1, b)};
}

template <typename A, typename B, typename C>
std::vector<Recipes::Type> definition(char c0, A a, char c1, B b, char c2, C c) {
    return {Recipes::Type(c0, a), Recipes::Type(c1, b), Recipes::Type(c2, c)};
}

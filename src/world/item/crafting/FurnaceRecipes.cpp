/*
 * Keeps the smelting table in one shared object that is built on first use. The constructor reads
 * the Tile and Item pointers at that moment, so they must be set up before the first getInstance
 * call. Teardown deletes the table, which ends the life of every pointer to it, and the next
 * getInstance builds a new one from the fixed rows alone.
 */
#include "world/item/crafting/FurnaceRecipes.h"

#include "world/item/Item.h"
#include "world/tile/Tile.h"

FurnaceRecipes* FurnaceRecipes::instance = nullptr;

namespace {

// Gives -1 for something missing, which the constructor uses to skip the row.
int idOf(const Tile* t) { return t != nullptr ? t->id : -1; }
int idOf(const Item* i) { return i != nullptr ? i->id : -1; }

} // namespace

FurnaceRecipes::FurnaceRecipes() {
    struct Row {
        int input;
        ItemInstance result;
    };
    // The optional numbers are count and aux, so cactus yields one dye_powder with aux 2. Rows are
    // keyed by input id alone, so every data value of treeTrunk gives the same coal with aux 1.
    const Row table[] = {
        {idOf(Tile::ironOre), ItemInstance(Item::ironIngot)},
        {idOf(Tile::goldOre), ItemInstance(Item::goldIngot)},
        {idOf(Tile::emeraldOre), ItemInstance(Item::emerald)},
        {idOf(Tile::sand), ItemInstance(Tile::glass)},
        {idOf(Item::porkChop_raw), ItemInstance(Item::porkChop_cooked)},
        {idOf(Item::beef_raw), ItemInstance(Item::beef_cooked)},
        {idOf(Item::chicken_raw), ItemInstance(Item::chicken_cooked)},
        {idOf(Tile::stoneBrick), ItemInstance(Tile::rock)},
        {idOf(Item::clay), ItemInstance(Item::brick)},
        {idOf(Tile::cactus), ItemInstance(Item::dye_powder, 1, 2)},
        {idOf(Tile::mushroom2), ItemInstance(Item::dye_powder, 1, 1)},
        {idOf(Tile::treeTrunk), ItemInstance(Item::coal, 1, 1)},
        {idOf(Tile::netherrack), ItemInstance(Item::netherbrick)},
        {idOf(Item::potato), ItemInstance(Item::potatoBaked)},
    };
    // Inputs whose tile or item does not exist are left out.
    for (const Row& row : table) {
        if (row.input >= 0) addFurnaceRecipe(row.input, row.result);
    }
}

FurnaceRecipes* FurnaceRecipes::getInstance() {
    if (instance == nullptr) instance = new FurnaceRecipes();
    return instance;
}

void FurnaceRecipes::teardownFurnaceRecipes() {
    delete instance;
    // Clearing the pointer lets getInstance build again and makes a second teardown harmless.
    instance = nullptr;
}

void FurnaceRecipes::addFurnaceRecipe(int inputId, const ItemInstance& result) {
    recipes.emplace(inputId, result);
}

ItemInstance FurnaceRecipes::getResult(int inputId) const {
    auto it = recipes.find(inputId);
    return it != recipes.end() ? it->second : ItemInstance();
}

bool FurnaceRecipes::isFurnaceItem(int inputId) const { return recipes.count(inputId) > 0; }

#pragma once

class Recipes;

// The families of crafting recipes, in the order the registry adds them.
namespace ToolRecipes { void addRecipes(Recipes* r); }
namespace WeaponRecipes { void addRecipes(Recipes* r); }
namespace OreRecipes { void addRecipes(Recipes* r); }
namespace FoodRecipes { void addRecipes(Recipes* r); }
namespace StructureRecipes { void addRecipes(Recipes* r); }
namespace ArmorRecipes { void addRecipes(Recipes* r); }
namespace ClothDyeRecipes { void addRecipes(Recipes* r); }
// The registry's own list, added after the families.
namespace RecipeList { void addOwnRecipes(Recipes* r); }

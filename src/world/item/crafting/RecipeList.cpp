/*
 * Registers the crafting recipes with a Recipes object through one function per family. Each
 * function reads the Tile and Item pointers when it is called, so both sets must exist by then.
 * Tools, weapons and armor combine fixed shapes with parallel tables, whose order must agree,
 * while the other families mostly spell out each recipe. In the shapes a space is an empty cell
 * and every other character is explained by a symbol.
 */
#include "world/item/crafting/RecipeList.h"

#include <vector>

#include "world/item/Item.h"
#include "world/item/crafting/Recipes.h"
#include "world/tile/Tile.h"

// Every crafting recipe of the game, family by family. Shapes shared by a
// family are built once; materials are kept as ids and turned back into a
// tile symbol (any data value) below 256 or an item symbol above.

namespace {

using Type = Recipes::Type;
using Shape = Recipes::Shape;

// The order matters: the index of a shape is also the column in the tools table of ToolRecipes.
const std::vector<Shape> TOOL_SHAPES = {
    Shape("XXX", " # ", " # "), // pickaxe
    Shape("X", "#", "#"),       // shovel
    Shape("XX", "X#", " #"),    // hatchet
    Shape("XX", " #", " #"),    // hoe
};
// Two units of material above one stick.
const Shape SWORD_SHAPE("X", "X", "#");
// Indexed like the columns of the pieces table in ArmorRecipes. The shapes use 5, 8, 7 and 4
// units, so a full set costs 24.
const std::vector<Shape> ARMOR_SHAPES = {
    Shape("XXX", "X X"),        // helmet
    Shape("X X", "XXX", "XXX"), // chestplate
    Shape("XXX", "X X", "X X"), // leggings
    Shape("X X", "X X"),        // boots
};

int idOf(const Tile* t) { return t != nullptr ? t->id : 0; }
int idOf(const Item* i) { return i != nullptr ? i->id : 0; }

// Wood, cobblestone, iron, diamond, gold.
std::vector<int> toolMaterials() {
    // This order is shared by the rows of the tools table and by the swords list, so a new
    // material needs a new entry at the same place in both.
    return {idOf(Tile::wood), idOf(Tile::stoneBrick), idOf(Item::ironIngot),
            idOf(Item::emerald), idOf(Item::goldIngot)};
}

// Lets one list of ids mix tiles and items. Negative ids and ids from MAX_ITEMS up give a null
// symbol instead of reading outside the tables.
Type materialSymbol(char symbol, int id) {
    if (id < 256) return Type(symbol, id >= 0 ? Tile::tiles[id] : nullptr);
    return Type(symbol, id < Item::MAX_ITEMS ? Item::items[id] : nullptr);
}

// The defaults make a stack of one with aux 0. Ingredients wrapped this way carry a definite aux,
// unlike a symbol made from a bare tile.
ItemInstance of(Item* item, int count = 1, int aux = 0) { return ItemInstance(item, count, aux); }
ItemInstance of(Tile* tile, int count = 1, int aux = 0) { return ItemInstance(tile, count, aux); }

// Passes the stored rows of a shared shape on, so the loops need not know how many rows it has.
void shaped(Recipes* r, const ItemInstance& result, const Shape& shape,
            const std::vector<Type>& symbols) {
    r->addShapedRecipe(result, shape.rows, symbols);
}

// One unit of dye; the aux value alone selects the colour.
ItemInstance dye(int aux) { return ItemInstance(Item::dye_powder, 1, aux); }

} // namespace

namespace ToolRecipes {
void addRecipes(Recipes* r) {
    // Rows follow toolMaterials and columns follow TOOL_SHAPES, so tools[2][1] is the iron shovel.
    const std::vector<std::vector<Item*>> tools = {
        {Item::pickAxe_wood, Item::shovel_wood, Item::hatchet_wood, Item::hoe_wood},
        {Item::pickAxe_stone, Item::shovel_stone, Item::hatchet_stone, Item::hoe_stone},
        {Item::pickAxe_iron, Item::shovel_iron, Item::hatchet_iron, Item::hoe_iron},
        {Item::pickAxe_emerald, Item::shovel_emerald, Item::hatchet_emerald, Item::hoe_emerald},
        {Item::pickAxe_gold, Item::shovel_gold, Item::hatchet_gold, Item::hoe_gold},
    };
    const std::vector<int> materials = toolMaterials();
    // Five materials times four shapes give twenty recipes. The head changes with the material,
    // while the handle is a stick throughout.
    for (size_t m = 0; m < materials.size(); m++) {
        for (size_t s = 0; s < TOOL_SHAPES.size(); s++) {
            shaped(r, of(tools[m][s]), TOOL_SHAPES[s],
                   {Type('#', Item::stick), materialSymbol('X', materials[m])});
        }
    }
    // Shears stand outside the table because they need no stick, just two iron ingots placed
    // diagonally.
    r->addShapedRecipe(of(Item::shears), " #", "# ", {Type('#', Item::ironIngot)});
}
} // namespace ToolRecipes

namespace WeaponRecipes {
void addRecipes(Recipes* r) {
    // In the order of toolMaterials, because the loop below uses one index for both lists.
    const std::vector<Item*> swords = {Item::sword_wood, Item::sword_stone, Item::sword_iron,
                                       Item::sword_emerald, Item::sword_gold};
    const std::vector<int> materials = toolMaterials();
    for (size_t m = 0; m < materials.size(); m++) {
        shaped(r, of(swords[m]), SWORD_SHAPE,
               {Type('#', Item::stick), materialSymbol('X', materials[m])});
    }
    // Three strings and three sticks.
    r->addShapedRecipe(of(Item::bow), " #X", "# X", " #X",
                       definition('X', Item::string, '#', Item::stick));
    // One flint, one stick and one feather, from top to bottom, make four arrows.
    r->addShapedRecipe(of(Item::arrow, 4), "X", "#", "Y",
                       definition('Y', Item::feather, 'X', Item::flint, '#', Item::stick));
}
} // namespace WeaponRecipes

namespace OreRecipes {
void addRecipes(Recipes* r) {
    // Links a storage block with the nine units it is worth.
    struct Pair {
        Tile* block;
        ItemInstance material;
    };
    const std::vector<Pair> pairs = {
        {Tile::goldBlock, of(Item::goldIngot, 9)},  {Tile::ironBlock, of(Item::ironIngot, 9)},
        {Tile::emeraldBlock, of(Item::emerald, 9)}, {Tile::lapisBlock, of(Item::dye_powder, 9, 4)},
        {Tile::hayBlock, of(Item::wheat, 9)},       {Tile::coalBlock, of(Item::coal, 9)},
    };
    // Each pair gives two recipes, packing and unpacking. Nine gold ingots fill the grid to make a
    // gold block, and one block returns the stack of nine, so nothing is gained or lost. For lapis
    // the stack also carries aux 4, which picks the right dye.
    for (const Pair& p : pairs) {
        r->addShapedRecipe(of(p.block), "###", "###", "###", {Type('#', p.material)});
        r->addShapedRecipe(p.material, "#", {Type('#', p.block)});
    }
}
} // namespace OreRecipes

namespace FoodRecipes {
void addRecipes(Recipes* r) {
    // The symbols merely label the ingredients, since a shapeless recipe has no rows that refer to
    // them.
    r->addShapelessRecipe(of(Item::mushroomStew), {Type('Y', Tile::mushroom1),
                                                   Type('X', Tile::mushroom2),
                                                   Type('#', Item::bowl)});
    r->addShapedRecipe(of(Item::beetrootSoup), "BB", "BB", "#",
                       definition('B', Item::beetroot, '#', Item::bowl));
    // Nine slices make one melon, but there is no recipe here that turns the block back into
    // slices.
    r->addShapedRecipe(of(Tile::melon), "MMM", "MMM", "MMM", {Type('M', Item::melon)});
    r->addShapedRecipe(of(Item::seeds_melon), "M", {Type('M', Item::melon)});
    // A whole pumpkin gives four seeds, whereas the melon recipe above gives one seed per slice.
    r->addShapedRecipe(of(Item::seeds_pumpkin, 4), "M", {Type('M', Tile::pumpkin)});
    r->addShapelessRecipe(of(Item::pumpkinPie), {Type('P', Tile::pumpkin),
                                                 Type('S', Item::sugar), Type('E', Item::egg)});
}
} // namespace FoodRecipes

namespace StructureRecipes {
void addRecipes(Recipes* r) {
    r->addShapedRecipe(of(Tile::chest), "###", "# #", "###", {Type('#', Tile::wood)});
    r->addShapedRecipe(of(Tile::furnace), "###", "# #", "###", {Type('#', Tile::stoneBrick)});
    r->addShapedRecipe(of(Tile::workBench), "##", "##", {Type('#', Tile::wood)});
    r->addShapedRecipe(of(Tile::stonecutterBench), "##", "##", {Type('#', Tile::stoneBrick)});
    r->addShapedRecipe(of(Tile::sandStone), "##", "##", {Type('#', Tile::sand)});
    // Four sandstone give back four with aux 2, so this changes the kind without loss.
    r->addShapedRecipe(of(Tile::sandStone, 4, 2), "##", "##", {Type('#', Tile::sandStone)});
    // Names slab kind 1, the sandstone one. Slab data is told apart in crafting, so other stone
    // slabs do not count towards it.
    r->addShapedRecipe(of(Tile::sandStone, 1, 1), "#", "#",
                       {Type('#', of(Tile::stoneSlabHalf, 1, 1))});
    // Four in and four out, while the glass recipe below turns six blocks into sixteen panes.
    r->addShapedRecipe(of(Tile::stoneBrickSmooth, 4), "##", "##", {Type('#', Tile::rock)});
    r->addShapedRecipe(of(Tile::thinGlass, 16), "###", "###", {Type('#', Tile::glass)});
    r->addShapedRecipe(of(Tile::netherBrick), "NN", "NN", {Type('N', Item::netherbrick)});
    r->addShapedRecipe(of(Tile::quartzBlock), "NN", "NN", {Type('N', Item::netherQuartz)});
    // Slab kind 6 is the quartz slab, which RecipeList makes from quartzBlock.
    r->addShapedRecipe(of(Tile::quartzBlock, 1, 1), "#", "#",
                       {Type('#', of(Tile::stoneSlabHalf, 1, 6))});
    r->addShapedRecipe(of(Tile::quartzBlock, 2, 2), "#", "#",
                       {Type('#', of(Tile::quartzBlock, 1, 0))});
}
} // namespace StructureRecipes

namespace ArmorRecipes {
void addRecipes(Recipes* r) {
    // Each entry belongs to the row of pieces at the same index, so the two tables must grow
    // together.
    const std::vector<Item*> materials = {Item::leather, Item::ironIngot, Item::emerald,
                                          Item::goldIngot};
    const std::vector<std::vector<Item*>> pieces = {
        {Item::helmet_cloth, Item::chestplate_cloth, Item::leggings_cloth, Item::boots_cloth},
        {Item::helmet_iron, Item::chestplate_iron, Item::leggings_iron, Item::boots_iron},
        {Item::helmet_diamond, Item::chestplate_diamond, Item::leggings_diamond,
         Item::boots_diamond},
        {Item::helmet_gold, Item::chestplate_gold, Item::leggings_gold, Item::boots_gold},
    };
    // Four materials times four shapes give sixteen recipes, each with a single ingredient.
    for (size_t m = 0; m < materials.size(); m++) {
        for (size_t s = 0; s < ARMOR_SHAPES.size(); s++) {
            shaped(r, of(pieces[m][s]), ARMOR_SHAPES[s], {Type('X', materials[m])});
        }
    }
}
} // namespace ArmorRecipes

namespace ClothDyeRecipes {
void addRecipes(Recipes* r) {
    for (int i = 0; i < 16; i++) {
        // Dye and wool number their colours in opposite directions, and i ^ 15 turns one into the
        // other: dye 1 gives wool 14, and dye 15 gives wool 0. The wool ingredient has data 0, so
        // wool that is already coloured cannot be dyed again.
        r->addShapelessRecipe(of(Tile::cloth, 1, i ^ 15),
                              {Type('#', dye(i)), Type('X', of(Tile::cloth, 1, 0))});
    }
    // One dye mixture: how many units come out, their aux value, and the aux values that go in,
    // with repeats listed separately.
    struct Mix {
        int count;
        int aux;
        std::vector<int> dyes;
    };
    // These three make dye from something that is not a dye, so they do not fit the table below.
    r->addShapelessRecipe(of(Item::dye_powder, 2, 11), {Type('#', Tile::flower)});
    r->addShapelessRecipe(of(Item::dye_powder, 2, 1), {Type('#', Item::beetroot)});
    r->addShapelessRecipe(of(Item::dye_powder, 3, 15), {Type('#', Item::bone)});
    // In every row the output count equals the number of dyes used. {3, 7, {0, 15, 15}} takes one
    // dye 0 and two dye 15 and gives three of aux 7. A colour may have several rows: aux 13 can be
    // made from two, three or four dyes.
    const std::vector<Mix> mixes = {
        {2, 9, {1, 15}},     {2, 14, {1, 11}},   {2, 10, {2, 15}},      {2, 8, {0, 15}},
        {2, 7, {8, 15}},     {3, 7, {0, 15, 15}}, {2, 3, {0, 14}},      {3, 3, {0, 1, 11}},
        {2, 12, {4, 15}},    {2, 6, {4, 2}},     {2, 5, {4, 1}},        {2, 13, {5, 9}},
        {3, 13, {4, 1, 9}},  {4, 13, {4, 1, 1, 15}},
    };
    for (const Mix& m : mixes) {
        std::vector<Type> ingredients;
        // Every ingredient can share the symbol '#', because no pattern has to tell them apart. A
        // dye listed twice is added twice and so is needed twice.
        for (int d : m.dyes) ingredients.emplace_back('#', dye(d));
        r->addShapelessRecipe(of(Item::dye_powder, m.count, m.aux), ingredients);
    }
}
} // namespace ClothDyeRecipes

namespace RecipeList {
void addOwnRecipes(Recipes* r) {
    // Shared by all stairs below: 1 + 2 + 3 = 6 filled cells. The trailing spaces keep the rows
    // equally wide.
    const std::string stairs[] = {"#  ", "## ", "###"};
    r->addShapedRecipe(of(Item::paper, 3), "###", {Type('#', Item::reeds)});
    r->addShapedRecipe(of(Item::book), "#", "#", "#", {Type('#', Item::paper)});
    // Six sticks make two fences, so one fence costs three sticks.
    r->addShapedRecipe(of(Tile::fence, 2), "###", "###", {Type('#', Item::stick)});
    r->addShapedRecipe(of(Tile::cobbleWall, 6), "###", "###", {Type('#', Tile::stoneBrick)});
    // Four sticks and two planks make one gate.
    r->addShapedRecipe(of(Tile::fenceGate), "#W#", "#W#",
                       definition('#', Item::stick, 'W', Tile::wood));
    // Six planks and three books.
    r->addShapedRecipe(of(Tile::bookshelf), "###", "XXX", "###",
                       definition('#', Tile::wood, 'X', Item::book));
    r->addShapedRecipe(of(Tile::snow), "##", "##", {Type('#', Item::snowBall)});
    r->addShapedRecipe(of(Tile::clay), "##", "##", {Type('#', Item::clay)});
    r->addShapedRecipe(of(Tile::redBrick), "##", "##", {Type('#', Item::brick)});
    r->addShapedRecipe(of(Tile::lightGem), "##", "##", {Type('#', Item::yellowDust)});
    // The result has aux 0, the kind of wool that the dye recipes start from.
    r->addShapedRecipe(of(Tile::cloth), "##", "##", {Type('#', Item::string)});
    // Five sulphur and four sand in a checkerboard.
    r->addShapedRecipe(of(Tile::tnt), "X#X", "#X#", "X#X",
                       definition('X', Item::sulphur, '#', Tile::sand));
    // The last argument of the result is the slab kind. Three blocks give six half slabs, which
    // matches two halves making one double slab.
    r->addShapedRecipe(of(Tile::stoneSlabHalf, 6, 3), "###", {Type('#', Tile::stoneBrick)});
    r->addShapedRecipe(of(Tile::stoneSlabHalf, 6, 0), "###", {Type('#', Tile::rock)});
    r->addShapedRecipe(of(Tile::stoneSlabHalf, 6, 1), "###", {Type('#', Tile::sandStone)});
    // The data value runs from 0 to 2 and is the same on both sides, so a slab keeps the wood kind
    // of its planks.
    for (int data = 0; data < 3; data++) {
        r->addShapedRecipe(of(Tile::woodSlabHalf, 6, data), "###",
                           {Type('#', of(Tile::wood, 1, data))});
    }
    r->addShapedRecipe(of(Tile::stoneSlabHalf, 6, 4), "###", {Type('#', Tile::redBrick)});
    r->addShapedRecipe(of(Tile::stoneSlabHalf, 6, 5), "###",
                       {Type('#', Tile::stoneBrickSmooth)});
    r->addShapedRecipe(of(Tile::stoneSlabHalf, 6, 6), "###", {Type('#', Tile::quartzBlock)});
    // Seven sticks make two ladders.
    r->addShapedRecipe(of(Tile::ladder, 2), "# #", "###", "# #", {Type('#', Item::stick)});
    r->addShapedRecipe(of(Item::door_wood), "##", "##", "##", {Type('#', Tile::wood)});
    r->addShapedRecipe(of(Tile::trapdoor, 2), "###", "###", {Type('#', Tile::wood)});
    r->addShapedRecipe(of(Item::sign), "###", "###", " X ",
                       definition('#', Tile::wood, 'X', Item::stick));
    // The cake hands the three milk buckets back empty.
    r->addShapedRecipe(std::vector<ItemInstance>{of(Item::cake), of(Item::bucket, 3)},
                       {"AAA", "BEB", "CCC"},
                       {Type('A', of(Item::bucket, 1, 1)), Type('B', Item::sugar),
                        Type('C', Item::wheat), Type('E', Item::egg)});
    r->addShapedRecipe(of(Item::sugar), "#", {Type('#', Item::reeds)});
    // One log gives four planks with the same data, again for values 0 to 2.
    for (int data = 0; data < 3; data++) {
        r->addShapedRecipe(of(Tile::wood, 4, data), "#",
                           {Type('#', of(Tile::treeTrunk, 1, data))});
    }
    // The bare tile symbol accepts planks of any kind, so the wood kinds need no recipes of their
    // own here.
    r->addShapedRecipe(of(Item::stick, 4), "#", "#", {Type('#', Tile::wood)});
    r->addShapedRecipe(of(Tile::torch, 4), "X", "#",
                       definition('X', Item::coal, '#', Item::stick));
    // Smelting treeTrunk gives coal with aux 1. This recipe names that aux and yields the same
    // four torches as the one above.
    r->addShapedRecipe(of(Tile::torch, 4), "X", "#",
                       definition('X', of(Item::coal, 1, 1), '#', Item::stick));
    r->addShapedRecipe(of(Item::bowl, 4), "# #", " # ", {Type('#', Tile::wood)});
    // Six iron ingots and one stick make sixteen rails.
    r->addShapedRecipe(of(Tile::rail, 16), "X X", "X#X", "X X",
                       definition('X', Item::ironIngot, '#', Item::stick));
    // Six gold ingots, one stick and one redStone make six rails, so each costs one ingot.
    r->addShapedRecipe(of(Tile::goldenRail, 6), "X X", "X#X", "XRX",
                       definition('X', Item::goldIngot, 'R', Item::redStone, '#', Item::stick));
    r->addShapedRecipe(of(Item::minecart), "# #", "###", {Type('#', Item::ironIngot)});
    // The pumpkin must be above the torch.
    r->addShapedRecipe(of(Tile::litPumpkin), "A", "B",
                       definition('A', Tile::pumpkin, 'B', Tile::torch));
    r->addShapedRecipe(of(Item::bucket), "# #", " # ", {Type('#', Item::ironIngot)});
    r->addShapedRecipe(of(Item::flintAndSteel), "A ", " B",
                       definition('A', Item::ironIngot, 'B', Item::flint));
    r->addShapedRecipe(of(Item::bread), "###", {Type('#', Item::wheat)});
    // The three wooden stairs name the exact plank data, because one tile holds all plank kinds
    // and a bare symbol would match each of them. The other materials are given as bare tiles.
    const std::vector<std::pair<Tile*, Type>> stairKinds = {
        {Tile::stairs_wood, Type('#', of(Tile::wood, 1, 0))},
        {Tile::woodStairsDark, Type('#', of(Tile::wood, 1, 1))},
        {Tile::woodStairsBirch, Type('#', of(Tile::wood, 1, 2))},
        {Tile::stairs_stone, Type('#', Tile::stoneBrick)},
        {Tile::stairs_brick, Type('#', Tile::redBrick)},
        {Tile::stairs_sandStone, Type('#', Tile::sandStone)},
        {Tile::stairs_stoneBrickSmooth, Type('#', Tile::stoneBrickSmooth)},
        {Tile::stairs_netherBricks, Type('#', Tile::netherBrick)},
    };
    // Six blocks make four stairs of the matching kind.
    for (const auto& [result, symbol] : stairKinds) {
        r->addShapedRecipe(of(result, 4), stairs[0], stairs[1], stairs[2], {symbol});
    }
    // Eight sticks around one wool; the bare cloth symbol leaves the colour open.
    r->addShapedRecipe(of(Item::painting), "###", "#X#", "###",
                       definition('#', Item::stick, 'X', Tile::cloth));
    // The clock and the compass share a shape, four ingots around one redStone, and the metal
    // alone decides which one is made.
    r->addShapedRecipe(of(Item::clock), " # ", "#X#", " # ",
                       definition('#', Item::goldIngot, 'X', Item::redStone));
    r->addShapedRecipe(of(Item::compass), " # ", "#X#", " # ",
                       definition('#', Item::ironIngot, 'X', Item::redStone));
    // Three wool above three planks, with any colour and any wood kind.
    r->addShapedRecipe(of(Item::bed), "###", "XXX", definition('#', Tile::cloth, 'X', Tile::wood));
    r->addShapedRecipe(of(Tile::ironFence, 16), "###", "###", {Type('#', Item::ironIngot)});
    // Six iron ingots in the outer columns and three of Item::emerald down the middle.
    r->addShapedRecipe(of(Tile::netherReactor), "X#X", "X#X", "X#X",
                       definition('#', Item::emerald, 'X', Item::ironIngot));
    // Carpet is registered for wool data 14 alone, and the result carries the same aux: two wool
    // make three carpets.
    r->addShapedRecipe(of(Tile::woolCarpet, 3, 14), "##", {Type('#', of(Tile::cloth, 1, 14))});
}
} // namespace RecipeList

/*
 * Checks the crafting rules: how ItemPack turns stacks into integer keys and counts, how Recipes
 * turns rows of symbols into cells, and what the built-in recipe and furnace lists hold. The tests
 * share the scheme of the key helpers, id * 512 + aux, where an aux of -1 stands for any aux.
 * Recipes and FurnaceRecipes are singletons reached through getInstance(), so an added recipe
 * stays until they are torn down, and the list tests need the exact built-in list. Recipe numbers
 * in the tables are 1-based, while the list itself is indexed from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/item/crafting/CraftingContainer.h"
#include "world/item/crafting/CraftingFilters.h"
#include "world/item/crafting/FurnaceRecipes.h"
#include "world/item/crafting/ItemPack.h"
#include "world/item/crafting/Recipe.h"
#include "world/item/crafting/Recipes.h"
#include "world/item/crafting/ShapedRecipe.h"
#include "world/item/crafting/ShapelessRecipe.h"
#include "world/support/ItemWorld.h"

namespace {

// The ItemWorld member is built before each test body and destroyed after it. The key helpers read
// ids through Item and Tile pointers, so they belong in test bodies and not in static
// initialisers.
class RecipeTest : public ::testing::Test {
protected:
    testworld::ItemWorld world;

    // With 512 places per id, the apple, id 260, has the key 260 * 512 = 133120 at aux 0. An aux
    // from 0 to 511 stays within its own id's range.
    static int key(Item* item, int aux = 0) { return item->id * 512 + aux; }
    static int key(Tile* tile, int aux = 0) { return tile->id * 512 + aux; }
    // This equals key(id, -1): for id 5 it is 2559, one below the key 2560 of id 5 at aux 0. Plain
    // division would read it as id 4 with aux 511, so turning a key back into a stack has to treat
    // that last place apart.
    static int anyAux(int id) { return id * 512 - 1; }
    static ItemPack pack(const std::vector<std::pair<int, int>>& counts) {
        ItemPack p;
        for (auto [k, n] : counts) p.add(k, n);
        return p;
    }
};

// The answer is the smallest have / need over the needed keys, in integer division and capped at
// 99.
TEST_F(RecipeTest, MaxMultiplies) {
    const int sticks = key(Item::stick), coal = key(Item::coal);
    struct Row {
        const char* name;
        ItemPack have;
        ItemPack need;
        int times;
    };
    // 7 sticks for 2 give 7 / 2 = 3, and 40 sticks and 5 coal against 2 and 1 give 20 and 5, so 5.
    // An empty need leaves the cap of 99 as the answer, even with no stock. A needed count of 0
    // gives 0 and must not reach the division, since integer division by zero is undefined.
    const std::vector<Row> rows = {
        {"empty need fits 99 times into nothing", ItemPack(), ItemPack(), 99},
        {"empty need into a stock", pack({{sticks, 1}}), ItemPack(), 99},
        {"need into nothing", ItemPack(), pack({{sticks, 1}}), 0},
        {"250 sticks for 2 is capped at 99", pack({{sticks, 250}}), pack({{sticks, 2}}), 99},
        {"7 sticks for 2", pack({{sticks, 7}}), pack({{sticks, 2}}), 3},
        {"missing key", pack({{sticks, 250}}), pack({{sticks, 1}, {coal, 1}}), 0},
        {"smallest share wins", pack({{sticks, 40}, {coal, 5}}),
         pack({{sticks, 2}, {coal, 1}}), 5},
        {"too few", pack({{coal, 1}}), pack({{coal, 2}}), 0},
        {"a need of 0 gives 0", pack({{coal, 5}}), pack({{coal, 0}}), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(r.have.getMaxMultipliesOf(r.need), r.times) << r.name;
}

// A key leaves out the aux where it tells no variants apart. Cobblestone with aux 3 and with aux 0
// share the key 2047, and the pickaxe's 40 is dropped too, while planks and dye keep theirs.
TEST_F(RecipeTest, Keys) {
    const ItemInstance cobble3(Tile::stoneBrick, 1, 3), cobble0(Tile::stoneBrick, 1, 0);
    const ItemInstance planks1(Tile::wood, 1, 1), planks2(Tile::wood, 1, 2);
    const ItemInstance wornPick(Item::pickAxe_iron, 1, 40), dye4(Item::dye_powder, 1, 4);
    EXPECT_EQ(ItemPack::getIdForItemInstance(&cobble3), ItemPack::getIdForItemInstance(&cobble0));
    EXPECT_EQ(ItemPack::getIdForItemInstance(&cobble3), anyAux(4));
    EXPECT_EQ(ItemPack::getIdForItemInstance(&planks1), key(Tile::wood, 1));
    EXPECT_NE(ItemPack::getIdForItemInstance(&planks1), ItemPack::getIdForItemInstance(&planks2));
    EXPECT_EQ(ItemPack::getIdForItemInstance(&wornPick), anyAux(Item::pickAxe_iron->id));
    EXPECT_EQ(ItemPack::getIdForItemInstance(&dye4), key(Item::dye_powder, 4));
    // This variant drops the aux even for dye, whose ordinary key keeps it.
    EXPECT_EQ(ItemPack::getIdForItemInstanceAnyAux(&dye4), anyAux(Item::dye_powder->id));

    struct Row {
        int key;
        int id, aux;
    };
    // The way back from key to stack: 2559 must give id 5 with aux -1, and 2565 id 5 with aux 5. A
    // key holds no count, so the stack comes back with 1.
    for (Row r : std::vector<Row>{{anyAux(5), 5, -1},
                                  {5 * 512 + 5, 5, 5},
                                  {key(Item::dye_powder, 15), 351, 15},
                                  {anyAux(351), 351, -1},
                                  {key(Item::apple, 0), 260, 0}}) {
        const ItemInstance stack = ItemPack::getItemInstanceForId(r.key);
        EXPECT_EQ(stack.getId(), r.id) << r.key;
        EXPECT_EQ(stack.getAuxValue(), r.aux) << r.key;
        EXPECT_EQ(stack.count, 1) << r.key;
    }
    // These tiles tell variants apart by aux, so a recipe must not treat their values as one.
    for (Tile* byData : {Tile::cloth, Tile::stoneSlabHalf, Tile::sandStone, Tile::treeTrunk,
                         Tile::wood}) {
        EXPECT_FALSE(Recipe::isAnyAuxValue(byData->id)) << byData->id;
    }
    EXPECT_TRUE(Recipe::isAnyAuxValue(Tile::rock->id));
    // 255 takes any aux and 256 does not, which puts the limit between them.
    EXPECT_TRUE(Recipe::isAnyAuxValue(255));
    EXPECT_FALSE(Recipe::isAnyAuxValue(256));

    // The stick goes in first but comes out second, because stacks are listed by key and not by
    // insertion: 2559 is below the stick's key.
    ItemPack p = pack({{key(Item::stick), 3}, {anyAux(5), 2}});
    const std::vector<ItemInstance> stacks = p.getItemInstances();
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0].getId(), 5) << "ascending keys";
    EXPECT_EQ(stacks[0].count, 2);
    EXPECT_EQ(stacks[1].item, Item::stick);
    EXPECT_EQ(stacks[1].count, 3);
    EXPECT_EQ(p.getCount(key(Item::coal)), 0);
}

TEST_F(RecipeTest, ShapesBecomeCells) {
    Recipes* r = Recipes::getInstance();
    // The list already holds the built-in recipes, so the new ones are found at before and before
    // + 1.
    const size_t before = r->getRecipes().size();
    // The rows make a shape 2 wide and 3 high. The short last row leaves cell (1, 2) empty, so 4 +
    // 1 = 5 of the 6 cells are filled. B is defined twice, and the first definition, beetroot, is
    // the one used.
    r->addShapedRecipe(ItemInstance(Item::beetrootSoup), "BB", "BB", "#",
                       {Recipes::Type('B', Item::beetroot), Recipes::Type('#', Item::bowl),
                        Recipes::Type('B', Item::apple)});
    // Without rows nothing is added, so these three calls grow the list by 2.
    r->addShapedRecipe(ItemInstance(Item::stick), std::vector<std::string>{}, {});
    // The # symbol is given a Tile and not a stack, so its cell takes any aux, hence the -1 and
    // the any-aux key below. The ? symbol has an empty stack, and its cell stays empty.
    r->addShapedRecipe(ItemInstance(Item::stick), "#?", {Recipes::Type('#', Tile::wood),
                                                       Recipes::Type('?', ItemInstance())});
    ASSERT_EQ(r->getRecipes().size(), before + 2) << "no recipe from no rows";
    auto* soup = dynamic_cast<ShapedRecipe*>(r->getRecipes()[before]);
    // dynamic_cast gives null for another kind of recipe, so the test stops here before the
    // pointer is used.
    ASSERT_NE(soup, nullptr);
    EXPECT_EQ(soup->getWidth(), 2);
    EXPECT_EQ(soup->getHeight(), 3);
    int filled = 0;
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 2; x++) filled += soup->getCell(x, y).item != nullptr ? 1 : 0;
    }
    EXPECT_EQ(filled, 5);
    EXPECT_EQ(soup->getCell(1, 2).item, nullptr);
    EXPECT_EQ(soup->getItemPack().getCount(key(Item::beetroot)), 4) << "first definition kept";
    EXPECT_EQ(soup->getItemPack().getCount(key(Item::apple)), 0);
    EXPECT_EQ(soup->getItemPack().getCount(key(Item::bowl)), 1);
    // The height of 3 rules out the 2 x 2 grid, though the width would fit.
    EXPECT_EQ(soup->getCraftingSize(), Recipe::SIZE_3X3);

    auto* planks = dynamic_cast<ShapedRecipe*>(r->getRecipes()[before + 1]);
    EXPECT_EQ(planks->getCell(0, 0).getAuxValue(), -1) << "a tile symbol takes any data";
    EXPECT_EQ(planks->getCell(1, 0).item, nullptr) << "an empty stack defines nothing";
    EXPECT_EQ(planks->getItemPack().getCount(anyAux(Tile::wood->id)), 1);
}

// Size 0 is the 2 x 2 grid and 1 the 3 x 3 grid. The longer side decides, not the number of cells:
// 1 x 3 has fewer cells than 2 x 2 but needs the larger grid.
TEST_F(RecipeTest, CraftingSizes) {
    const std::vector<ItemInstance> result = {ItemInstance(Item::stick)};
    struct Row {
        const char* name;
        int w, h;
        int size;
    };
    for (Row r : std::vector<Row>{{"2x2", 2, 2, 0}, {"1x3", 1, 3, 1}, {"3x1", 3, 1, 1},
                                  {"1x1", 1, 1, 0}}) {
        ShapedRecipe recipe(r.w, r.h, new ItemInstance[r.w * r.h], result);
        EXPECT_EQ(recipe.getCraftingSize(), r.size) << r.name;
        EXPECT_EQ(recipe.size(), r.w * r.h) << r.name;
    }
    // A shapeless recipe has no sides, so the number of ingredients decides: four still fit 2 x 2.
    // An empty ingredient list gives 3 x 3.
    const std::vector<ItemInstance> four(4, ItemInstance(Item::stick));
    EXPECT_EQ(ShapelessRecipe(result, four).getCraftingSize(), Recipe::SIZE_2X2);
    EXPECT_EQ(ShapelessRecipe(result, {}).getCraftingSize(), Recipe::SIZE_3X3);
}

TEST_F(RecipeTest, GridNeverMatches) {
    CraftingContainer grid;
    // The output of the three calls is compared as a whole, and it must be the message exactly
    // once.
    testing::internal::CaptureStdout();
    EXPECT_EQ(grid.getItem(0, 0), nullptr);
    EXPECT_EQ(grid.getItem(-1, 0), nullptr);
    EXPECT_EQ(grid.getItem(0, 3), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CraftingContainer::getItem - not implemented <!>\n");
    // gtest allows one stdout capture at a time, so the first is read, and thereby ended, before
    // this one starts. What matches() prints is collected and dropped, not compared.
    testing::internal::CaptureStdout();
    Recipe* pickaxe = Recipes::getInstance()->getRecipes()[0];
    EXPECT_FALSE(pickaxe->matches(&grid));
    testing::internal::GetCapturedStdout();
}

TEST_F(RecipeTest, TheListInOrder) {
    std::vector<Recipe*>& list = Recipes::getInstance()->getRecipes();
    // The table below goes up to number 164, so a shorter list would be indexed past its end. The
    // exact count also means that recipes added by another test, as in ShapesBecomeCells, must be
    // gone by now.
    ASSERT_EQ(list.size(), 164u);
    int shaped = 0;
    for (Recipe* r : list) shaped += dynamic_cast<ShapedRecipe*>(r) != nullptr ? 1 : 0;
    EXPECT_EQ(shaped, 129);
    EXPECT_EQ(164 - shaped, 35);

    struct Row {
        int number;  // 1-based, as the recipes are counted
        ItemInstance result;
    };
    // Position matters as well as content, since a lookup by result returns the first recipe that
    // fits. Recipes 140 and 141 both make four torches, and the 16 places from 76 to 91 start with
    // wool 15 and end with wool 0.
    const std::vector<Row> rows = {
        {1, ItemInstance(Item::pickAxe_wood)},
        {2, ItemInstance(Item::shovel_wood)},
        {5, ItemInstance(Item::pickAxe_stone)},
        {20, ItemInstance(Item::hoe_gold)},
        {21, ItemInstance(Item::shears)},
        {22, ItemInstance(Item::sword_wood)},
        {28, ItemInstance(Item::arrow, 4, 0)},
        {29, ItemInstance(Tile::goldBlock)},
        {30, ItemInstance(Item::goldIngot, 9, 0)},
        {35, ItemInstance(Tile::lapisBlock)},
        {36, ItemInstance(Item::dye_powder, 9, 4)},
        {41, ItemInstance(Item::mushroomStew)},
        {42, ItemInstance(Item::beetrootSoup)},
        {52, ItemInstance(Tile::sandStone, 4, 2)},
        {59, ItemInstance(Tile::quartzBlock, 2, 2)},
        {60, ItemInstance(Item::helmet_cloth)},
        {75, ItemInstance(Item::boots_gold)},
        {76, ItemInstance(Tile::cloth, 1, 15)},
        {91, ItemInstance(Tile::cloth, 1, 0)},
        {92, ItemInstance(Item::dye_powder, 2, 11)},
        {108, ItemInstance(Item::dye_powder, 4, 13)},
        {109, ItemInstance(Item::paper, 3, 0)},
        {124, ItemInstance(Tile::woodSlabHalf, 6, 0)},
        {126, ItemInstance(Tile::woodSlabHalf, 6, 2)},
        {134, ItemInstance(Item::cake)},
        {140, ItemInstance(Tile::torch, 4, 0)},
        {141, ItemInstance(Tile::torch, 4, 0)},
        {157, ItemInstance(Tile::stairs_netherBricks, 4, 0)},
        {164, ItemInstance(Tile::woolCarpet, 3, 14)},
    };
    for (const Row& r : rows) {
        // Just the first result is compared; a recipe can give more than one, as the cake does.
        const ItemInstance& first = list[r.number - 1]->getResultItem()[0];
        EXPECT_TRUE(first.matches(&r.result))
            << "recipe " << r.number << " makes " << first.toString();
    }
}

TEST_F(RecipeTest, SpotChecksOfNeeds) {
    std::vector<Recipe*>& list = Recipes::getInstance()->getRecipes();
    // The lambda's auto return type drops any reference, so each call hands back its own ItemPack.
    // Binding it to a const reference in the loop keeps that temporary alive to the end of the
    // loop body.
    auto need = [&](int number) { return list[number - 1]->getItemPack(); };
    // For id 5 this is 2559, while key(Tile::wood, 0) is 2560. A recipe that takes any planks and
    // one that wants oak planks therefore count them under different keys.
    const int anyPlanks = anyAux(Tile::wood->id);
    struct Row {
        const char* name;
        int number;
        // Just the listed keys are looked up, so a recipe may need more than its row says. A count
        // of 0 states that the pack holds none of that key.
        std::vector<std::pair<int, int>> counts;
    };
    const std::vector<Row> rows = {
        {"wooden pickaxe: any planks", 1, {{anyPlanks, 3}, {key(Item::stick), 2}}},
        {"stone pickaxe: cobble of any data", 5, {{anyAux(4), 3}, {key(Item::stick), 2}}},
        {"chest: any planks", 47, {{anyPlanks, 8}}},
        {"workbench: any planks", 49, {{anyPlanks, 4}}},
        {"door: any planks", 131, {{anyPlanks, 6}}},
        {"trapdoor: any planks", 132, {{anyPlanks, 6}}},
        {"sticks: any planks", 139, {{anyPlanks, 2}}},
        {"bowls: any planks", 142, {{anyPlanks, 3}}},
        {"oak slabs need oak planks", 124, {{key(Tile::wood, 0), 3}}},
        {"oak stairs need oak planks", 150, {{key(Tile::wood, 0), 6}}},
        {"birch stairs need birch planks", 152, {{key(Tile::wood, 2), 6}}},
        {"planks from a log kind", 137, {{key(Tile::treeTrunk, 1), 1}}},
        {"sandstone from any sand", 51, {{anyAux(Tile::sand->id), 4}}},
        {"chiselled sandstone from slabs of aux 1", 53, {{key(Tile::stoneSlabHalf, 1), 2}}},
        {"wooden slabs need matching planks", 125, {{key(Tile::wood, 1), 3}}},
        {"dark stairs need planks of data 1", 151, {{key(Tile::wood, 1), 6}}},
        {"only wool 0 is dyed", 76, {{key(Item::dye_powder, 0), 1}, {key(Tile::cloth, 0), 1}}},
        {"grey from two whites", 100, {{key(Item::dye_powder, 0), 1},
                                       {key(Item::dye_powder, 15), 2}}},
        {"magenta from two reds", 108, {{key(Item::dye_powder, 1), 2},
                                        {key(Item::dye_powder, 4), 1},
                                        {key(Item::dye_powder, 15), 1}}},
        {"carpet from wool 14", 164, {{key(Tile::cloth, 14), 2}}},
        {"stew: mushrooms of any data", 41, {{anyAux(39), 1}, {anyAux(40), 1},
                                             {key(Item::bowl), 1}}},
        {"torch from charcoal", 141, {{key(Item::coal, 1), 1}, {key(Item::stick), 1}}},
        {"cake needs milk", 134, {{key(Item::wheat), 3}, {key(Item::egg), 1},
                                  {key(Item::sugar), 2}, {key(Item::bucket, 1), 3}}},
        {"bed: any wool and any planks", 161, {{anyPlanks, 3}, {key(Tile::cloth, 0), 0}}},
    };
    for (const Row& r : rows) {
        const ItemPack& p = need(r.number);
        for (auto [k, n] : r.counts) {
            EXPECT_EQ(p.getCount(k), n) << r.name << " key " << k;
        }
    }
    // The bed's wool is counted under the any-aux key, which is why its row expects 0 under the
    // key of wool 0.
    EXPECT_EQ(need(161).getCount(anyAux(Tile::cloth->id)), 3) << "a wool symbol takes any data";

    // Index 133 is recipe 134, the cake. It takes three buckets with aux 1 and gives back three
    // with aux 0 as its second result.
    const std::vector<ItemInstance>& cake = list[133]->getResultItem();
    ASSERT_EQ(cake.size(), 2u);
    const ItemInstance emptyBuckets(Item::bucket, 3, 0);
    EXPECT_TRUE(cake[1].matches(&emptyBuckets)) << "three empty buckets come back";
    // Index 41 is recipe 42, and index 48 below is recipe 49.
    EXPECT_EQ(list[41]->getCraftingSize(), Recipe::SIZE_3X3) << "the 2 x 3 soup";
    EXPECT_EQ(list[48]->getCraftingSize(), Recipe::SIZE_2X2) << "the workbench";
    // Each built-in shapeless recipe has at most four ingredients, so it fits the 2 x 2 grid.
    for (Recipe* recipe : list) {
        if (auto* shapeless = dynamic_cast<ShapelessRecipe*>(recipe)) {
            EXPECT_LE(shapeless->size(), 4);
            EXPECT_EQ(shapeless->getCraftingSize(), Recipe::SIZE_2X2);
        }
    }
}

// A count of 0 in the wanted stack means any count; otherwise it must equal the count the recipe
// makes. Torches are made in fours, so 4 is found and 3 is not.
TEST_F(RecipeTest, RecipeForAResult) {
    Recipes* r = Recipes::getInstance();
    std::vector<Recipe*>& list = r->getRecipes();
    // Index 139 is recipe 140, which comes before recipe 141, the charcoal one with the same
    // result.
    EXPECT_EQ(r->getRecipeFor(ItemInstance(Tile::torch, 0, 0)), list[139]);
    EXPECT_EQ(r->getRecipeFor(ItemInstance(Tile::torch, 4, 0)), list[139]);
    EXPECT_EQ(r->getRecipeFor(ItemInstance(Tile::torch, 3, 0)), nullptr);
    // Two recipes make dye 7 in different counts. A count of 0 takes the earlier one, recipe 99,
    // while a count of 3 passes over it and finds recipe 100.
    EXPECT_EQ(r->getRecipeFor(ItemInstance(Item::dye_powder, 0, 7)), list[98]);
    EXPECT_EQ(r->getRecipeFor(ItemInstance(Item::dye_powder, 3, 7)), list[99]);
    EXPECT_EQ(r->getRecipeFor(ItemInstance(Item::bone, 0, 0)), nullptr);
}

TEST_F(RecipeTest, StonecutterFilter) {
    struct Row {
        const char* name;
        ItemInstance stack;
        bool listed;
    };
    // The two slab rows share tile and count and differ in aux alone, so the filter has to read
    // the aux and not just the id.
    const std::vector<Row> rows = {
        {"stone slab aux 0", ItemInstance(Tile::stoneSlabHalf, 6, 0), true},
        {"wooden stone slab aux 2", ItemInstance(Tile::stoneSlabHalf, 6, 2), false},
        {"cobble stairs", ItemInstance(Tile::stairs_stone, 4, 0), true},
        {"sand", ItemInstance(Tile::sand), true},
        {"lapis block", ItemInstance(Tile::lapisBlock), false},
        {"furnace", ItemInstance(Tile::furnace), false},
        {"stonecutter", ItemInstance(Tile::stonecutterBench), false},
        {"planks", ItemInstance(Tile::wood), false},
        {"an item", ItemInstance(Item::stick), false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CraftingFilters::isStonecutterItem(r.stack), r.listed) << r.name;
    }
}

// Furnace inputs are looked up by id alone, without an aux, so a log of any kind gives the same
// result, coal with aux 1.
TEST_F(RecipeTest, Smelting) {
    FurnaceRecipes* f = FurnaceRecipes::getInstance();
    EXPECT_EQ(f->getRecipes().size(), 14u);
    struct Row {
        const char* name;
        int input;
        ItemInstance result;
    };
    const std::vector<Row> rows = {
        {"iron ore", Tile::ironOre->id, ItemInstance(Item::ironIngot)},
        {"diamond ore", Tile::emeraldOre->id, ItemInstance(Item::emerald)},
        {"sand", Tile::sand->id, ItemInstance(Tile::glass)},
        {"cobblestone", Tile::stoneBrick->id, ItemInstance(Tile::rock)},
        {"logs", Tile::treeTrunk->id, ItemInstance(Item::coal, 1, 1)},
        {"cactus", Tile::cactus->id, ItemInstance(Item::dye_powder, 1, 2)},
        {"red mushroom", Tile::mushroom2->id, ItemInstance(Item::dye_powder, 1, 1)},
        {"potato", Item::potato->id, ItemInstance(Item::potatoBaked)},
        {"pork", Item::porkChop_raw->id, ItemInstance(Item::porkChop_cooked)},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(f->isFurnaceItem(r.input)) << r.name;
        const ItemInstance out = f->getResult(r.input);
        EXPECT_TRUE(out.matches(&r.result)) << r.name << " gives " << out.toString();
    }
    // An id without a recipe, 0 and 600 included, gives a null stack, so a caller can test the
    // result with isNull().
    for (int id : {Item::stick->id, Tile::mushroom1->id, 0, 600}) {
        EXPECT_FALSE(f->isFurnaceItem(id)) << id;
        EXPECT_TRUE(f->getResult(id).isNull()) << id;
    }
    // A second recipe for an input that already has one does not replace it: sand still gives
    // glass, not brick.
    f->addFurnaceRecipe(Tile::sand->id, ItemInstance(Item::brick));
    EXPECT_EQ(f->getResult(Tile::sand->id).getId(), Tile::glass->id) << "the first result stays";

    // Makes sure there is an instance for the teardown to remove. The teardown resets both static
    // pointers, FurnaceRecipes::instance included, so it comes last and f is not used after it.
    Recipes::getInstance();
    Recipes::teardownRecipes();
    EXPECT_EQ(Recipes::instance, nullptr);
    EXPECT_EQ(FurnaceRecipes::instance, nullptr);
}

} // namespace

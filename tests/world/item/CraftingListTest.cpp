/*
 * Builds crafting lists from the full recipe set and checks which entries they hold, how they are
 * sorted and what crafting does to an inventory. The order of calls matters: build fills the
 * entries, recheck compares them with an inventory and sorts them, and craft takes an index into
 * that sorted order. The tests therefore look entries up by their result just before use.
 * Ingredients go in through addItem, and products come out in the inventory or, when there is no
 * room, in the owner's list of drops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/I18n.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/crafting/CraftingFilters.h"
#include "world/item/crafting/CraftingList.h"
#include "world/item/crafting/Recipe.h"
#include "world/item/crafting/Recipes.h"
#include "world/support/ItemWorld.h"

namespace {

class CountingPlayer : public Player {
public:
    // Leaves out the random flag and keeps the stack's text, which remains valid whatever happens
    // to the stack later.
    void drop(const ItemInstance* item, bool) override { dropped.push_back(item->toString()); }
    std::vector<std::string> dropped;
};

class CraftingListTest : public ::testing::Test {
protected:
    // addItem reports a stack it could not place with a negative number. A failed ASSERT_GE leaves
    // this helper but not the test that called it.
    void give(const std::vector<ItemInstance>& stacks) {
        for (const ItemInstance& s : stacks) ASSERT_GE(inv.addItem(&s), 0);
    }
    // The pointer leads into the list's own entries. Since recheck and craft may reorder them,
    // look the entry up again afterwards instead of keeping the pointer.
    const CItem* entryFor(CraftingList& list, const ItemInstance& result) {
        for (const CItem& e : list.getEntries()) {
            if (e.item.matches(&result)) return &e;
        }
        return nullptr;
    }
    size_t indexOf(CraftingList& list, const ItemInstance& result) {
        // Turns the entry's address into its index for craft. The entry must exist, because a null
        // pointer gives no meaningful distance.
        return static_cast<size_t>(entryFor(list, result) - list.getEntries().data());
    }
    // Starts at slot 9 because the slots before it are hotbar positions that link to storage
    // rather than hold stacks of their own.
    int countOf(int id, int aux) {
        int n = 0;
        for (int i = 9; i < inv.getContainerSize(); i++) {
            const ItemInstance* s = inv.getItem(i);
            if (s != nullptr && s->getId() == id && s->getAuxValue() == aux) n += s->count;
        }
        return n;
    }

    testworld::ItemWorld world;
    // The owner is declared before the inventory, which is given its address and is destroyed
    // first.
    CountingPlayer owner;
    Inventory inv{&owner, false};
};

TEST_F(CraftingListTest, CandidatesBySizeAndKind) {
    std::vector<Recipe*>& recipes = Recipes::getInstance()->getRecipes();
    int small = 0, stone = 0;
    for (Recipe* r : recipes) {
        // The expected sizes are counted from the recipes themselves, so they follow along when
        // recipes are added; the bench total below is fixed and has to be updated by hand.
        small += r->getCraftingSize() == Recipe::SIZE_2X2 ? 1 : 0;
        stone += CraftingFilters::isStonecutterItem(r->getResultItem()[0]) ? 1 : 0;
    }
    // Dye names carry their colour.
    I18n::fillTranslationsFromText("item.dyePowder.yellow.name=Dye\n");
    CraftingList hand(Recipe::SIZE_2X2, false), bench(Recipe::SIZE_3X3, false),
        cutter(Recipe::SIZE_3X3, true);
    hand.build(recipes);
    bench.build(recipes);
    cutter.build(recipes);
    EXPECT_EQ(static_cast<int>(hand.getEntries().size()), small);
    EXPECT_EQ(bench.getEntries().size(), 164u);
    EXPECT_EQ(static_cast<int>(cutter.getEntries().size()), stone);
    EXPECT_GT(stone, 0);
    EXPECT_EQ(entryFor(hand, ItemInstance(Item::beetrootSoup)), nullptr) << "2 x 3 needs a bench";
    EXPECT_NE(entryFor(hand, ItemInstance(Tile::workBench)), nullptr);

    const CItem* dye = entryFor(bench, ItemInstance(Item::dye_powder, 2, 11));
    ASSERT_NE(dye, nullptr);
    EXPECT_EQ(dye->text, "Dye");
    // The leading Z sorts dyes behind entries whose key starts with an earlier capital letter.
    EXPECT_EQ(dye->sortText, "ZDye Dye");
    const CItem* wool = entryFor(bench, ItemInstance(Tile::cloth, 1, 15));
    ASSERT_NE(wool, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(wool->sortText.rfind("Wool ", 0), 0u);
}

TEST_F(CraftingListTest, CountsDecideAndCraftableEntriesComeFirst) {
    // Two kinds of planks, 2 + 1 = 3: one short of a workbench but enough for sticks.
    give({ItemInstance(Tile::wood, 2, 0), ItemInstance(Tile::wood, 1, 2)});
    CraftingList list(Recipe::SIZE_2X2, false);
    list.build(Recipes::getInstance()->getRecipes());
    list.recheck(inv);

    const CItem* bench = entryFor(list, ItemInstance(Tile::workBench));
    ASSERT_NE(bench, nullptr);
    ASSERT_EQ(bench->neededItems.size(), 1u);
    EXPECT_EQ(bench->neededItems[0].item.count, 4);
    EXPECT_EQ(bench->neededItems[0].available, 3) << "planks of every data value add up";
    EXPECT_FALSE(bench->canCraft);
    const CItem* sticks = entryFor(list, ItemInstance(Item::stick, 4, 0));
    ASSERT_NE(sticks, nullptr);
    EXPECT_TRUE(sticks->canCraft);

    // The fourth plank is of a third kind. The list learns of it through recheck.
    give({ItemInstance(Tile::wood, 1, 1)});
    list.recheck(inv);
    EXPECT_TRUE(entryFor(list, ItemInstance(Tile::workBench))->canCraft);
    bool seenBlocked = false;
    for (const CItem& e : list.getEntries()) {
        if (!e.canCraft) seenBlocked = true;
        EXPECT_FALSE(seenBlocked && e.canCraft) << "craftable entries come first";
    }
    const std::vector<CItem>& entries = list.getEntries();
    for (size_t i = 1; i < entries.size(); i++) {
        // Keys rise only within the craftable and the blocked group, so the pair that spans the
        // border between them is skipped.
        if (entries[i - 1].canCraft == entries[i].canCraft) {
            EXPECT_LE(entries[i - 1].sortText, entries[i].sortText) << i;
        }
    }

    ASSERT_TRUE(list.craft(indexOf(list, ItemInstance(Tile::workBench)), inv));
    EXPECT_EQ(countOf(Tile::workBench->id, 0), 1);
    // The workbench took 2 + 1 + 1 planks across three stacks, which leaves nothing for a second
    // one.
    for (int aux : {0, 1, 2}) EXPECT_EQ(countOf(Tile::wood->id, aux), 0) << aux;
    EXPECT_FALSE(list.craft(indexOf(list, ItemInstance(Tile::workBench)), inv));
    // No recheck was called since crafting, so craft itself must have renewed the counts.
    EXPECT_EQ(entryFor(list, ItemInstance(Tile::workBench))->ownedCount, 1);
}

TEST_F(CraftingListTest, SandstoneOfDataZeroGoesFirst) {
    // The stack of data 2 goes in first, so taking sandstone in slot order would use it up; the
    // recipe must pick the three of data 0 instead.
    give({ItemInstance(Tile::sandStone, 2, 2), ItemInstance(Tile::sandStone, 3, 0)});
    CraftingList list(Recipe::SIZE_3X3, false);
    list.build(Recipes::getInstance()->getRecipes());
    list.recheck(inv);
    const ItemInstance slabs(Tile::stoneSlabHalf, 6, 1);
    ASSERT_TRUE(entryFor(list, slabs)->canCraft);
    ASSERT_TRUE(list.craft(indexOf(list, slabs), inv));
    EXPECT_EQ(countOf(Tile::sandStone->id, 0), 0);
    EXPECT_EQ(countOf(Tile::sandStone->id, 2), 2);
    EXPECT_EQ(countOf(Tile::stoneSlabHalf->id, 1), 6);
}

TEST_F(CraftingListTest, CakeHandsTheBucketsBack) {
    give({ItemInstance(Item::bucket, 1, 1), ItemInstance(Item::bucket, 1, 1),
          ItemInstance(Item::bucket, 1, 1), ItemInstance(Item::sugar, 2, 0),
          ItemInstance(Item::egg, 1, 0), ItemInstance(Item::wheat, 5, 0)});
    CraftingList list(Recipe::SIZE_3X3, false);
    list.build(Recipes::getInstance()->getRecipes());
    list.recheck(inv);
    ASSERT_TRUE(list.craft(indexOf(list, ItemInstance(Item::cake)), inv));
    EXPECT_EQ(countOf(Item::cake->id, 0), 1);
    // The three filled buckets, data 1, come back as empty ones with data 0; the cake also takes 3
    // of the 5 wheat.
    EXPECT_EQ(countOf(Item::bucket->id, 0), 3);
    EXPECT_EQ(countOf(Item::bucket->id, 1), 0);
    EXPECT_EQ(countOf(Item::wheat->id, 0), 2);
    EXPECT_TRUE(owner.dropped.empty());
}

TEST_F(CraftingListTest, WhatDoesNotFitIsDropped) {
    // Every storage slot is taken and the planks' slot keeps one plank, so
    // the sticks have nowhere to go.
    for (int i = 0; i < 35; i++) give({ItemInstance(Tile::stoneBrick, 64, 0)});
    // This fills the last of the 36 storage slots. Sticks use 2 of the 3 planks, so the slot stays
    // taken.
    give({ItemInstance(Tile::wood, 3, 0)});
    CraftingList list(Recipe::SIZE_2X2, false);
    list.build(Recipes::getInstance()->getRecipes());
    list.recheck(inv);
    // Crafting succeeds even though the product has to be dropped.
    ASSERT_TRUE(list.craft(indexOf(list, ItemInstance(Item::stick, 4, 0)), inv));
    EXPECT_EQ(countOf(Tile::wood->id, 0), 1);
    EXPECT_EQ(owner.dropped, std::vector<std::string>({"4 x item.stick(280)@0"}));
}

} // namespace

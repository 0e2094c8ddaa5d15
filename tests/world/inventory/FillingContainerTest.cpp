/*
 * Checks a container whose first indices are hotbar positions that hold links, while the stacks
 * lie in the storage slots behind them. A hotbar index therefore leads through its link to a
 * storage slot, and a storage index reaches the stack directly. TestContainer records thrown-out
 * stacks as text and shows links and counts as plain lists. Most survival tests first call
 * compressLinkedSlotList(0), which turns the links of a new container into -1, so that adding
 * items can fill them. Creative containers are checked apart, because they accept items without
 * storing them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/inventory/FillingContainer.h"
#include "world/item/ItemInstance.h"
#include "world/support/ItemWorld.h"

namespace {

// A container of 5 hotbar positions over 20 storage slots (indices 5..24)
// that records what it throws out.
class TestContainer : public FillingContainer {
public:
    // The size includes the 5 hotbar positions, so 25 leaves 20 slots for stacks.
    explicit TestContainer(bool creative = false, int size = 25)
        : FillingContainer(size, 5, Container::TYPE_CHEST, creative) {}

    int getContainerSize() override { return static_cast<int>(slots.size()); }
    void doDrop(ItemInstance* item, bool randomly) override {
        dropped.push_back(item->toString() + (randomly ? " random" : " aimed"));
    }

    std::vector<int> linkValues() const {
        std::vector<int> values;
        for (int h = 0; h < getLinkedSlotsCount(); h++) values.push_back(getLinkedSlot(h));
        return values;
    }
    std::vector<int> counts() {
        std::vector<int> values;
        // Counting starts behind the hotbar, so entry 0 of the result is slot 5. An empty slot
        // counts as 0.
        for (int i = getLinkedSlotsCount(); i < getContainerSize(); i++) {
            const ItemInstance* s = getItem(i);
            values.push_back(s != nullptr ? s->count : 0);
        }
        return values;
    }

    std::vector<std::string> dropped;
};

class FillingContainerTest : public ::testing::Test {
protected:
    testworld::ItemWorld world;
};

TEST_F(FillingContainerTest, NewContainerShowsNothing) {
    TestContainer c;
    // A new container links to index 0, which is a hotbar index and no storage slot, so the
    // positions show nothing although they are not -1.
    EXPECT_EQ(c.linkValues(), std::vector<int>({0, 0, 0, 0, 0}));
    // The range goes one past each end, so -1 and 25 must answer null as well.
    for (int i = -1; i <= 25; i++) EXPECT_EQ(c.getItem(i), nullptr) << i;
    EXPECT_EQ(c.getFreeSlot(), 5);
    EXPECT_EQ(c.getEmptySlotsCount(), 20);
    EXPECT_EQ(c.getName(), "Inventory");
    EXPECT_EQ(c.getMaxStackSize(), 254);
}

TEST_F(FillingContainerTest, AddingMergesFillsAndLinks) {
    struct Row {
        const char* name;
        std::vector<ItemInstance> adds;
        std::vector<bool> answers;
        std::vector<int> remaining;
        std::vector<int> counts;  // storage slots 5.. (first six)
        std::vector<int> links;
    };
    // The first row splits 300 into 4 * 64 + 44 and links every slot it fills. Apples merge even
    // when their data differs, so 10 and 20 become 30, while wool merges by colour: 3 + 5 = 8 in
    // one slot and 4 in another. A sword is linked if it is damaged and stays unlinked if it is
    // not.
    const std::vector<Row> rows = {
        {"300 apples fill five slots and link each",
         {ItemInstance(Item::apple, 300, 0)},
         {true},
         {0},
         {64, 64, 64, 64, 44, 0},
         {5, 6, 7, 8, 9}},
        {"apples merge into the first stack",
         {ItemInstance(Item::apple, 10, 0), ItemInstance(Item::apple, 20, 3)},
         {true, true},
         {0, 0},
         {30, 0, 0, 0, 0, 0},
         {5, -1, -1, -1, -1}},
        {"wool colours keep their own slots",
         {ItemInstance(Tile::cloth, 3, 0), ItemInstance(Tile::cloth, 4, 14),
          ItemInstance(Tile::cloth, 5, 0)},
         {true, true, true},
         {0, 0, 0},
         {8, 4, 0, 0, 0, 0},
         {5, 6, -1, -1, -1}},
        {"undamaged sword goes unlinked",
         {ItemInstance(Item::sword_iron, 1, 0)},
         {true},
         {0},
         {1, 0, 0, 0, 0, 0},
         {-1, -1, -1, -1, -1}},
        {"damaged sword is linked",
         {ItemInstance(Item::sword_iron, 1, 7)},
         {true},
         {0},
         {1, 0, 0, 0, 0, 0},
         {5, -1, -1, -1, -1}},
        {"empty stack is taken without storing", {ItemInstance()}, {true}, {0},
         {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}},
    };
    for (const Row& r : rows) {
        TestContainer c;
        // Without this call the links would still be 0 and not -1, the value that marks a free
        // position in the expected lists.
        c.compressLinkedSlotList(0);
        for (size_t i = 0; i < r.adds.size(); i++) {
            // add lowers the count of the stack it is given, so it works on a copy of the row's
            // stack.
            ItemInstance stack = r.adds[i];
            EXPECT_EQ(c.add(&stack), r.answers[i]) << r.name << " add " << i;
            EXPECT_EQ(stack.count, r.remaining[i]) << r.name << " add " << i;
        }
        std::vector<int> counts = c.counts();
        // The list has 20 entries, and cutting it to six lets the rows state just the slots they
        // fill.
        counts.resize(6);
        EXPECT_EQ(counts, r.counts) << r.name;
        EXPECT_EQ(c.linkValues(), r.links) << r.name;
    }
    EXPECT_EQ(ItemInstance(Item::apple).isNull(), false);
}

TEST_F(FillingContainerTest, FullContainerLeavesTheRest) {
    TestContainer c(false, 7);  // two storage slots
    c.compressLinkedSlotList(0);
    ItemInstance apples(Item::apple, 100, 0);
    EXPECT_TRUE(c.add(&apples));
    EXPECT_EQ(apples.count, 0);
    // The two slots hold 128 and already have 100, so 28 of these 50 fit and 22 stay with the
    // caller.
    ItemInstance more(Item::apple, 50, 0);
    EXPECT_FALSE(c.add(&more)) << "a partly added stack answers false";
    EXPECT_EQ(more.count, 22);
    EXPECT_EQ(c.counts(), std::vector<int>({64, 64}));
    // A sword cannot join a stack of apples and no slot is free, so its count stays as it was.
    ItemInstance sword(Item::sword_iron, 1, 3);
    EXPECT_FALSE(c.add(&sword));
    EXPECT_EQ(sword.count, 1);
}

TEST_F(FillingContainerTest, ClearingAHotbarPositionClosesTheGap) {
    TestContainer c;
    c.compressLinkedSlotList(0);
    // Five different items cannot merge, so they take slots 5 to 9 and the hotbar positions in
    // order.
    for (Item* item : {Item::apple, Item::bread, Item::stick, Item::bone, Item::sugar}) {
        ItemInstance stack(item, 2, 0);
        ASSERT_TRUE(c.add(&stack));
    }
    ASSERT_EQ(c.linkValues(), std::vector<int>({5, 6, 7, 8, 9}));
    // Position 2 leads to slot 7. The stack there is removed, and the later links move one place
    // to the left.
    c.clearSlot(2);
    EXPECT_EQ(c.linkValues(), std::vector<int>({5, 6, 8, 9, -1}));
    EXPECT_EQ(c.getItem(7), nullptr);
    EXPECT_EQ(c.getLinked(2)->item, Item::bone);

    // Unlike clearing, dropping leaves the link to slot 6 in place, so position 1 now points to an
    // empty slot.
    c.dropSlot(1, false, true);
    EXPECT_EQ(c.dropped, std::vector<std::string>({"2 x item.bread(297)@0 random"}));
    EXPECT_EQ(c.linkValues(), std::vector<int>({5, 6, 8, 9, -1})) << "dropping keeps the order";
    EXPECT_EQ(c.getLinked(1), nullptr);

    // Five are asked for but the slot holds two, so two come back. As the slot is now empty the
    // links are closed up, which also removes the stale link to slot 6 left by the drop.
    ItemInstance removed = c.removeItem(0, 5);
    EXPECT_TRUE(removed == ItemInstance(Item::apple, 2, 0)) << "the removed stack comes back";
    EXPECT_EQ(c.linkValues(), std::vector<int>({8, 9, -1, -1, -1}));
    // Position 4 has no link, so the answer is an empty stack.
    EXPECT_TRUE(c.removeItem(4, 1).isNull());
    // Index 8 is a storage slot and is used directly. One of its two bones stays.
    removed = c.removeItem(8, 1);
    EXPECT_TRUE(removed == ItemInstance(Item::bone, 1, 0));
    EXPECT_EQ(c.getItem(8)->count, 1);
}

TEST_F(FillingContainerTest, OutOfRangeIndexesAreRefused) {
    TestContainer c;
    ItemInstance apple(Item::apple, 3, 0);
    // The values lie just below the range, just past its end and far beyond it.
    for (int bad : {-1, 25, 1000}) {
        c.setItem(bad, &apple);
        c.replaceSlot(bad, &apple);
        // Both argument orders are tried, since either index alone must be enough to refuse the
        // swap.
        c.swapSlots(bad, 5);
        c.swapSlots(5, bad);
        c.clearSlot(bad);
        c.dropSlot(bad, false, false);
        EXPECT_TRUE(c.removeItem(bad, 1).isNull()) << bad;
        EXPECT_EQ(c.getLinked(bad), nullptr) << bad;
        EXPECT_EQ(c.getLinkedSlot(bad), -1) << bad;
        EXPECT_FALSE(c.linkSlot(bad, 6)) << bad;
        c.unlinkSlot(bad);
    }
    EXPECT_FALSE(c.linkSlot(0, 3)) << "a hotbar index is no storage slot";
    EXPECT_FALSE(c.linkSlot(0, 25));
    EXPECT_FALSE(c.linkEmptySlot(2));
    EXPECT_FALSE(c.linkEmptySlot(99));
    EXPECT_EQ(c.getEmptySlotsCount(), 20);
    EXPECT_TRUE(c.dropped.empty());
    // The links still have their first values, so none of the refused calls touched them.
    EXPECT_EQ(c.linkValues(), std::vector<int>({0, 0, 0, 0, 0}));
}

TEST_F(FillingContainerTest, RemovingByKind) {
    TestContainer c;
    c.compressLinkedSlotList(0);
    std::vector<ItemInstance> stock = {ItemInstance(Item::apple, 5, 0),
                                       ItemInstance(Tile::rock, 3, 2),
                                       ItemInstance(Item::apple, 64, 0),
                                       ItemInstance(Tile::wood, 4, 1)};
    // addItem gives each stack a slot of its own and does not merge, so the apples lie in slots 5
    // and 7, stone in 6 and planks in 8.
    for (const ItemInstance& s : stock) c.addItem(&s);
    // The result is the number that could not be removed. Seven apples take all 5 from slot 5 and
    // 2 from slot 7, which leaves 62 there and 0 missing.
    EXPECT_EQ(c.removeResource(ItemInstance(Item::apple, 7, 0), false), 0);
    EXPECT_EQ(c.getItem(5), nullptr) << "the lowest slot goes first";
    EXPECT_EQ(c.getItem(7)->count, 62);
    EXPECT_EQ(c.removeResource(ItemInstance(Tile::rock, 2, 0), false), 0)
        << "stone counts whatever its data";
    EXPECT_EQ(c.removeResource(ItemInstance(Tile::wood, 2, 0), false), 2)
        << "planks are told apart by data";
    // Data -1 stands for any data, so the planks of data 1 now count.
    EXPECT_EQ(c.removeResource(ItemInstance(Tile::wood, 2, -1), false), 0);
    // With true the data must match exactly, even for stone: data 5 does not fit the stored 2, so
    // the one asked for is still missing.
    EXPECT_EQ(c.removeResource(ItemInstance(Tile::rock, 1, 5), true), 1);
    // This form answers whether the full amount was found, and 62 apples are one too few.
    EXPECT_FALSE(c.removeResource(ItemInstance(Item::apple, 63, 0)));
    EXPECT_TRUE(c.removeResource(Tile::rock->id));
    EXPECT_EQ(c.getItem(6), nullptr) << "the last stone was taken";
    EXPECT_FALSE(c.removeResource(Item::bread->id));
    EXPECT_FALSE(c.hasResource(Item::bread->id));
}

TEST_F(FillingContainerTest, SaveAndLoad) {
    TestContainer c;
    c.compressLinkedSlotList(0);
    ItemInstance apples(Item::apple, 300, 0), sword(Item::sword_iron, 1, 7);
    c.add(&apples);
    c.add(&sword);
    ItemInstance over(Item::bread, 999, 0);
    // 999 is more than a byte can hold, which makes the clamping in save visible.
    c.setItem(20, &over);

    ListTag list;
    c.save(&list);
    EXPECT_EQ(c.getItem(20)->count, 255) << "counts are clamped in place";
    // Five links come first, followed by seven stacks: five of apples, the sword in slot 10 and
    // the bread in slot 20.
    ASSERT_EQ(list.size(), 5 + 7);
    auto* first = static_cast<CompoundTag*>(list.get(0));
    EXPECT_EQ(first->getByte("Slot"), 0);
    // A link is saved as an item with id 255 and count 255, and its Damage field carries the
    // storage slot, here 5.
    EXPECT_EQ(first->getShort("id"), 255);
    // getByte is signed and would give -1, so the mask brings back 255.
    EXPECT_EQ(first->getByte("Count") & 0xff, 255);
    EXPECT_EQ(first->getShort("Damage"), 5);

    TestContainer back;
    back.load(&list);
    EXPECT_EQ(back.linkValues(), c.linkValues());
    EXPECT_EQ(back.counts(), c.counts());
    const ItemInstance savedSword(Item::sword_iron, 1, 7);
    EXPECT_TRUE(back.getItem(10)->matches(&savedSword));
    EXPECT_TRUE(back.dropped.empty());
}

// Elements of a saved list, built by hand.
std::unique_ptr<CompoundTag> element(int slot, int id, int count, int aux) {
    auto tag = std::make_unique<CompoundTag>();
    tag->putByte("Slot", static_cast<signed char>(slot));
    tag->putShort("id", static_cast<short>(id));
    // A count of 255 is stored as -1 in the signed byte, so the loader has to undo the sign, just
    // as it does for real saves.
    tag->putByte("Count", static_cast<signed char>(count));
    tag->putShort("Damage", static_cast<short>(aux));
    return tag;
}

TEST_F(FillingContainerTest, LoadingOddEntries) {
    ListTag list;
    list.add(element(0, 255, 255, 12));  // hotbar link to 12
    list.add(element(1, 255, 255, 3));   // link to a hotbar index: dropped
    list.add(element(2, 260, 4, 0));     // a stack under the hotbar: dropped
    list.add(element(12, 44, 5, 9));     // stone slab of aux 9 loads as 1
    list.add(element(13, 260, 7, 0));    // wins over the later element for 13
    list.add(element(13, 297, 9, 0));
    list.add(element(20, 260, 0, 0));    // count 0: dropped
    list.add(element(96, 260, 1, 0));    // beyond 95: dropped
    list.add(element(24, 700, 1, 0));    // unknown id: skipped
    list.add(element(3, 255, 255, 40));  // link beyond the container
    // An element that is not a compound has no fields to read and must be passed over.
    list.add(std::make_unique<ListTag>());

    TestContainer survival;
    survival.load(&list);
    EXPECT_EQ(survival.linkValues(), std::vector<int>({12, -1, -1, -1, -1}))
        << "only the saved link to an existing slot is restored";
    EXPECT_EQ(survival.getItem(12)->getAuxValue(), 1);
    EXPECT_EQ(survival.getItem(13)->item, Item::apple);
    EXPECT_EQ(survival.getItem(20), nullptr);
    // The entries refused above are thrown away silently and do not land in the world.
    EXPECT_TRUE(survival.dropped.empty());

    ListTag beyond;
    // Slot 50 is within the accepted numbers but past the 25 of this container, so the stack is
    // thrown out and not lost.
    beyond.add(element(50, 260, 3, 0));
    TestContainer small;
    small.load(&beyond);
    EXPECT_EQ(small.dropped, std::vector<std::string>({"3 x item.apple(260)@0 random"}));

    TestContainer creative(true);
    creative.load(&list);
    EXPECT_EQ(creative.linkValues(), std::vector<int>({0, 0, 0, 0, 0})) << "links ignored";
    EXPECT_EQ(creative.getItem(13)->item, Item::apple);
    TestContainer creativeSmall(true);
    creativeSmall.load(&beyond);
    // A creative container discards the same stack without throwing it out.
    EXPECT_TRUE(creativeSmall.dropped.empty());
}

TEST_F(FillingContainerTest, CreativeTakesEverythingAndStoresNothing) {
    TestContainer c(true);
    ItemInstance apples(Item::apple, 10, 0);
    EXPECT_TRUE(c.add(&apples));
    EXPECT_EQ(c.getEmptySlotsCount(), 20);
    // Nothing is reported missing although no bread is stored, so creative use is not limited by
    // stock.
    EXPECT_EQ(c.removeResource(ItemInstance(Item::bread, 5, 0), false), 0);
    EXPECT_TRUE(c.removeResource(Item::arrow->id));
    EXPECT_TRUE(c.hasResource(Item::bread->id));
    EXPECT_FALSE(c.linkEmptySlot(6));
}

TEST_F(FillingContainerTest, BulkOperations) {
    TestContainer c;
    c.compressLinkedSlotList(0);
    // The copies start at slot 5 and an empty stack still takes its place, so the limit of 3
    // covers apples, a gap and bones, and the stick is left out.
    c.replace({ItemInstance(Item::apple, 2, 0), ItemInstance(), ItemInstance(Item::bone, 3, 0),
               ItemInstance(Item::stick, 1, 0)},
              3);
    EXPECT_EQ(c.counts()[0], 2);
    EXPECT_EQ(c.getItem(6), nullptr);
    EXPECT_EQ(c.getItem(7)->item, Item::bone);
    EXPECT_EQ(c.getItem(8), nullptr) << "max limits the copies";
    const ItemInstance threeBones(Item::bone, 3, 0), twoBones(Item::bone, 2, 0);
    EXPECT_TRUE(c.contains(&threeBones));
    EXPECT_FALSE(c.contains(&twoBones)) << "contains wants an exact match";

    const ItemInstance sugar(Item::sugar, 4, 0);
    c.replaceSlot(9, &sugar);
    EXPECT_TRUE(c.getItem(9)->matches(&sugar));
    c.release(9);
    EXPECT_EQ(c.getItem(9), nullptr);
    // The bones move to slot 5 and the apples to slot 7, which leaves the gap at 6.
    c.swapSlots(5, 7);
    EXPECT_EQ(c.getItem(5)->item, Item::bone);
    // The result is the slot used, here the lowest free one.
    EXPECT_EQ(c.addItem(&sugar), 6);
    c.dropAll(false);
    // Bones, sugar and apples are the three stacks left; empty slots add no entry.
    EXPECT_EQ(c.dropped.size(), 3u);
    EXPECT_EQ(c.getEmptySlotsCount(), 20);
    std::vector<ItemInstance> copies = c.getSlotCopies();
    // The copies cover the hotbar indices too, so there are 25 and not 20.
    EXPECT_EQ(copies.size(), 25u);
    // The argument is the new size. Afterwards each hotbar position links to its own index.
    c.clearInventory(10);
    EXPECT_EQ(c.getContainerSize(), 10);
    EXPECT_EQ(c.linkValues(), std::vector<int>({0, 1, 2, 3, 4}));
}

} // namespace

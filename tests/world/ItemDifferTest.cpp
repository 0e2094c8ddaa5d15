/*
 * Checks a differ that takes a snapshot of a list of item stacks and later reports the slots at
 * which a second list differs from it. The before list goes to the constructor and the after list
 * to getDiff, which adds the changed slot numbers to a vector the caller owns. A separate test
 * alters a stack in place to show that the snapshot keeps its own values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/inventory/ItemDiffer.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"

namespace {

class ItemDifferTest : public ::testing::Test {
protected:
    ItemDifferTest() : apple(4), arrow(6) {}

    Item apple;  // id 260
    Item arrow;  // id 262
};

TEST_F(ItemDifferTest, ReportsTheSlotsThatChanged) {
    const ItemInstance apples(&apple, 3, 0);
    const ItemInstance moreApples(&apple, 4, 0);
    const ItemInstance arrows(&arrow, 3, 0);
    const ItemInstance auxApples(&apple, 3, 1);
    // No item and a count of zero; the cases expect this to equal a null entry in either list.
    const ItemInstance empty(0, 0, 0);
    using List = std::vector<const ItemInstance*>;
    struct Case { const char* name; List before, after; std::vector<int> expected; };
    const Case cases[] = {
        {"unchanged", {&apples, nullptr, &arrows}, {&apples, nullptr, &arrows}, {}},
        {"a longer list with a new stack", {&apples, nullptr, &arrows}, {&apples, nullptr, &arrows, &apples}, {3}},
        {"a longer list with a null entry", {&apples, nullptr, &arrows}, {&apples, nullptr, &arrows, nullptr}, {}},
        {"a longer list with an empty stack", {&apples}, {&apples, &empty}, {}},
        {"a shorter list", {&apples, &arrows}, {&apples}, {1}},
        {"count changed", {&apples}, {&moreApples}, {0}},
        {"item changed", {&apples}, {&arrows}, {0}},
        {"aux changed", {&apples}, {&auxApples}, {0}},
        {"filled and emptied", {nullptr, &apples}, {&arrows, nullptr}, {0, 1}},
        {"null and empty match", {nullptr, &empty}, {&empty, nullptr}, {}},
        {"equal copies match", {&apples}, {&apples}, {}},
        {"ascending order", {&apples, &apples, &apples}, {&arrows, &apples, &arrows}, {0, 2}},
        {"both empty", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const ItemDiffer differ(c.before);
        // The count is the length of the before list, null entries included, whatever the after
        // list holds.
        EXPECT_EQ(differ.getCount(), static_cast<int>(c.before.size())) << c.name;
        std::vector<int> changed;
        differ.getDiff(c.after, changed);
        EXPECT_EQ(changed, c.expected) << c.name;
    }
}

TEST_F(ItemDifferTest, SnapshotIsACopy) {
    ItemInstance stack(&apple, 5, 0);
    const ItemDiffer differ({&stack});
    stack.count = 2;  // changed in place after the snapshot
    // The 7 is no slot of this one-entry list, so it would vanish if getDiff cleared the vector
    // first.
    std::vector<int> changed{7};
    differ.getDiff({&stack}, changed);
    EXPECT_EQ(changed, (std::vector<int>{7, 0})) << "appends to what is there";
}

}  // namespace

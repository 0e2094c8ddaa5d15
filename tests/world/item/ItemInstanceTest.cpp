/*
 * Checks how an item stack behaves when it is empty, invalid, copied, compared, split, worn out,
 * burned as fuel, saved to a tag and printed. Cases sit mostly in local tables of rows, filled
 * once the fixture's world exists, and a failing row check prints the row's name. The wear test
 * runs a longer path: the stack breaks, the owner's level is told, and a listener there logs the
 * sound as text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "world/entity/Mob.h"
#include "world/item/ItemInstance.h"
#include "world/support/ItemWorld.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/storage/LevelSettings.h"

namespace {

class ItemInstanceTest : public ::testing::Test {
protected:
    testworld::ItemWorld world;
};

// Null, valid and count 0 are separate ideas. The default stack is valid and null; an apple stack
// with count 0 is valid but not null; an unknown id makes a stack that is invalid and null and
// reports -1 throughout.
TEST_F(ItemInstanceTest, KindsOfNothing) {
    struct Row {
        const char* name;
        ItemInstance stack;
        bool valid;
        int id, count, aux;
        bool null;
    };
    ItemInstance countZeroApple(Item::apple, 0, 0);
    ItemInstance nulled(Item::apple, 3, 1);
    nulled.setNull();
    const std::vector<Row> rows = {
        {"default empty", ItemInstance(), true, 0, 0, 0, true},
        {"unknown id 600", ItemInstance(600, 5, 2), false, -1, -1, -1, true},
        {"negative id", ItemInstance(-4, 5, 2), false, -1, -1, -1, true},
        {"unregistered item id", ItemInstance(447, 5, 2), false, -1, -1, -1, true},
        {"id 0 keeps count and aux", ItemInstance(0, 5, 2), true, 0, 5, 2, false},
        {"count 0 of an apple is not null", countZeroApple, true, 260, 0, 0, false},
        {"set null", nulled, true, 0, 0, 0, true},
        {"tile stack", ItemInstance(Tile::rock, 3, 0), true, 1, 3, 0, false},
        // Rows are copies, and the copy of an invalid stack is the invalid stack.
        {"invalid by flag, copied", ItemInstance(false), false, -1, -1, -1, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.stack.valid, r.valid) << r.name;
        EXPECT_EQ(r.stack.getId(), r.id) << r.name;
        EXPECT_EQ(r.stack.count, r.count) << r.name;
        EXPECT_EQ(r.stack.getAuxValue(), r.aux) << r.name;
        EXPECT_EQ(r.stack.isNull(), r.null) << r.name;
    }
    // Built straight from the flag, the stack has count 0. The last row above reports -1 for such
    // a stack once copied, so copying an invalid stack rewrites its count.
    const ItemInstance flagged(false);
    EXPECT_EQ(flagged.count, 0);
    EXPECT_TRUE(flagged.isNull());
    EXPECT_EQ(ItemInstance(Tile::rock).tile, Tile::rock);
    EXPECT_EQ(ItemInstance(Item::apple).tile, nullptr);
}

TEST_F(ItemInstanceTest, CopiesAndClones) {
    const ItemInstance invalid(false);
    const ItemInstance copyOfInvalid(invalid);
    EXPECT_FALSE(copyOfInvalid.valid);
    EXPECT_EQ(copyOfInvalid.count, -1);
    EXPECT_EQ(copyOfInvalid.getAuxValue(), -1);

    const ItemInstance copyOfEmpty{ItemInstance()};
    EXPECT_TRUE(copyOfEmpty.valid);
    EXPECT_TRUE(copyOfEmpty.isNull());

    const ItemInstance apples(Item::apple, 3, 1);
    // clone hands back a pointer that the caller owns, hence the unique_ptr. For a null source it
    // gives null, while cloneSafe gives an empty stack that can be used at once.
    std::unique_ptr<ItemInstance> clone(ItemInstance::clone(&apples));
    EXPECT_TRUE(clone->matches(&apples));
    EXPECT_EQ(ItemInstance::clone(nullptr), nullptr);
    EXPECT_TRUE(ItemInstance::cloneSafe(nullptr).isNull());
    EXPECT_TRUE(ItemInstance::cloneSafe(&apples) == apples);
}

// Both static comparisons need equal count and aux. They differ on a null pointer against an empty
// stack, which matchesNulls accepts and matches rejects. sameItem ignores the count, and
// sameItemAndAux rejects aux 0 against 2.
TEST_F(ItemInstanceTest, Comparisons) {
    const ItemInstance threeApples(Item::apple, 3, 0), otherThree(Item::apple, 3, 0),
        fourApples(Item::apple, 4, 0), auxApples(Item::apple, 3, 2), empty;
    struct Row {
        const char* name;
        const ItemInstance* a;
        const ItemInstance* b;
        bool matchesNulls;
        bool matches;
    };
    const std::vector<Row> rows = {
        {"null and empty", nullptr, &empty, true, false},
        {"null and null", nullptr, nullptr, true, true},
        {"empty and apples", &empty, &threeApples, false, false},
        {"same apples", &threeApples, &otherThree, true, true},
        {"counts differ", &threeApples, &fourApples, false, false},
        {"aux differs", &threeApples, &auxApples, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ItemInstance::matchesNulls(r.a, r.b), r.matchesNulls) << r.name;
        EXPECT_EQ(ItemInstance::matches(r.a, r.b), r.matches) << r.name;
    }
    EXPECT_TRUE(threeApples.sameItem(&fourApples));
    EXPECT_FALSE(threeApples.sameItemAndAux(&auxApples));
    EXPECT_FALSE(empty.sameItem(&empty));
}

// Whether aux matters depends on the item: cloth 0 and 14 stay apart, apples 0 and 3 stack. The
// two counts may differ, as 1 and 5 cloth do.
TEST_F(ItemInstanceTest, Stackability) {
    const ItemInstance sword(Item::sword_iron), otherSword(Item::sword_iron);
    const ItemInstance white(Tile::cloth, 1, 0), red(Tile::cloth, 1, 14), white2(Tile::cloth, 5, 0);
    const ItemInstance apple(Item::apple, 1, 0), oddApple(Item::apple, 2, 3);
    const ItemInstance worn(Item::shovel_iron, 1, 5);
    struct Row {
        const char* name;
        const ItemInstance* a;
        const ItemInstance* b;
        bool stackable;
    };
    const std::vector<Row> rows = {
        {"two swords", &sword, &otherSword, false},
        {"wool of two colours", &white, &red, false},
        {"wool of one colour", &white, &white2, true},
        {"apples whatever their aux", &apple, &oddApple, true},
        {"different items", &apple, &white, false},
        {"null side", &apple, nullptr, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ItemInstance::isStackable(r.a, r.b), r.stackable) << r.name;
    }
    EXPECT_TRUE(apple.isStackable());
    EXPECT_FALSE(sword.isStackable());
    EXPECT_TRUE(worn.isDamaged());
    EXPECT_FALSE(sword.isDamaged());
    EXPECT_TRUE(sword.isDamageableItem());
}

TEST_F(ItemInstanceTest, RemoveSplitsOffAStack) {
    ItemInstance apples(Item::apple, 5, 2);
    const ItemInstance taken = apples.remove(3);
    EXPECT_EQ(apples.count, 2);
    EXPECT_TRUE(taken == ItemInstance(Item::apple, 3, 2));
    // remove subtracts without a floor: 5 - 3 leaves 2, then 2 - 4 leaves -2. A caller must
    // compare with count first.
    apples.remove(4);
    EXPECT_EQ(apples.count, -2);
}

class RecordingMob : public Mob {};

// Keeps every sound as "name x,y,z volume pitch".
class SoundLog : public LevelListener {
public:
    void playSound(const std::string& name, float x, float y, float z, float volume,
                   float pitch) override {
        // %g prints up to six significant digits, so the float 0.9f is logged as 0.9 and 1.0f as
        // 1, which the expected string relies on.
        char text[128];
        std::snprintf(text, sizeof text, "%s %g,%g,%g %g %g", name.c_str(), x, y, z, volume,
                      pitch);
        sounds.push_back(text);
    }
    std::vector<std::string> sounds;
};

// A stack breaks when its aux passes the maximum, not when it reaches it. With a maximum of 59, 58
// + 1 = 59 survives and 59 + 1 = 60 breaks, leaving count and aux at 0. A count already at 0 does
// not fall to -1, though the sound still plays.
TEST_F(ItemInstanceTest, HurtAndBreak) {
    Level levelObject(nullptr, "items", LevelSettings(1, 0), false, 1, nullptr);
    Level* level = &levelObject;
    SoundLog listener;
    level->addListener(&listener);
    RecordingMob owner;
    owner.level = level;
    owner.setPos(1, 2, 3);

    struct Row {
        const char* name;
        Item* item;
        int count, aux, amount;
        int countAfter, auxAfter;
        size_t sounds;
    };
    const std::vector<Row> rows = {
        {"at the maximum one more breaks", Item::sword_wood, 1, 59, 1, 0, 0, 1},
        {"reaching the maximum survives", Item::sword_wood, 1, 58, 1, 1, 59, 0},
        {"count 0 stays 0", Item::sword_wood, 0, 59, 1, 0, 0, 1},
        {"no wear without maximum damage", Item::apple, 4, 0, 5, 4, 0, 0},
    };
    for (const Row& r : rows) {
        listener.sounds.clear();
        ItemInstance stack(r.item, r.count, r.aux);
        stack.hurtAndBreak(r.amount, &owner);
        EXPECT_EQ(stack.count, r.countAfter) << r.name;
        EXPECT_EQ(stack.getAuxValue(), r.auxAfter) << r.name;
        ASSERT_EQ(listener.sounds.size(), r.sounds) << r.name;
        if (r.sounds > 0) {
            EXPECT_EQ(listener.sounds[0], "random.break 1,2,3 1 0.9") << r.name;
        }
    }
    // The log is declared after the level and so is destroyed before it. Taking it off here keeps
    // the level from holding a pointer to a dead listener.
    level->removeListener(&listener);
}

TEST_F(ItemInstanceTest, UseAsFuel) {
    struct Row {
        const char* name;
        ItemInstance stack;
        ItemInstance expected;
    };
    const int lava = Tile::lava->id;
    // A bucket's aux is the id of the tile it holds, with 0 for empty. Burning lava keeps the
    // bucket and sets aux to 0; coal and the water bucket lose one, and a count of 1 ends as the
    // empty stack.
    const std::vector<Row> rows = {
        {"single lava bucket leaves an empty bucket", ItemInstance(Item::bucket, 1, lava),
         ItemInstance(Item::bucket, 1, 0)},
        {"three coal leave two", ItemInstance(Item::coal, 3, 0), ItemInstance(Item::coal, 2, 0)},
        {"single coal leaves nothing", ItemInstance(Item::coal, 1, 1), ItemInstance()},
        {"single water bucket is used up", ItemInstance(Item::bucket, 1, Tile::water->id),
         ItemInstance()},
    };
    for (Row r : rows) {
        EXPECT_TRUE(r.stack.useAsFuel()->matches(&r.expected)) << r.name;
    }
}

TEST_F(ItemInstanceTest, TagForm) {
    struct Row {
        const char* name;
        ItemInstance stack;
        int id, count, aux;
    };
    // Count is stored in one byte and read back unsigned. 200 would be -56 as a signed byte but
    // returns as 200; 300 is 256 + 44, so 44 returns.
    const std::vector<Row> rows = {
        {"200 apples read unsigned", ItemInstance(Item::apple, 200, 0), 260, 200, 0},
        {"tile with data", ItemInstance(Tile::cloth, 3, 14), 35, 3, 14},
        {"worn tool", ItemInstance(Item::sword_iron, 1, 249), 267, 1, 249},
        {"count keeps its low byte", ItemInstance(Item::apple, 300, 0), 260, 44, 0},
    };
    for (const Row& r : rows) {
        CompoundTag tag;
        r.stack.save(&tag);
        EXPECT_TRUE(tag.contains("id", Tag::TAG_Short)) << r.name;
        EXPECT_TRUE(tag.contains("Count", Tag::TAG_Byte)) << r.name;
        EXPECT_TRUE(tag.contains("Damage", Tag::TAG_Short)) << r.name;
        ItemInstance back;
        back.load(&tag);
        EXPECT_EQ(back.getId(), r.id) << r.name;
        EXPECT_EQ(back.count, r.count) << r.name;
        EXPECT_EQ(back.getAuxValue(), r.aux) << r.name;
        std::unique_ptr<ItemInstance> fresh(ItemInstance::fromTag(&tag));
        ASSERT_NE(fresh, nullptr) << r.name;
        EXPECT_TRUE(fresh->matches(&back)) << r.name;
    }

    CompoundTag invalid;
    ItemInstance(600, 1, 1).save(&invalid);
    EXPECT_EQ(invalid.getShort("id"), -1);

    CompoundTag noCount;
    noCount.putShort("id", 260);
    noCount.putShort("Damage", 3);
    ItemInstance loaded(Item::apple, 9, 9);
    // A missing Count reads as 0 and replaces the old 9, so load does not keep an earlier count
    // when the tag lacks one.
    loaded.load(&noCount);
    EXPECT_EQ(loaded.count, 0);
    EXPECT_EQ(loaded.getAuxValue(), 3);

    // None of these ids names an item, so fromTag returns null and a caller must check for that.
    // load still takes Count 4 and Damage 5 from the same tag.
    for (int id : {0, 700, 447}) {
        CompoundTag tag;
        tag.putShort("id", static_cast<short>(id));
        tag.putByte("Count", 4);
        tag.putShort("Damage", 5);
        EXPECT_EQ(ItemInstance::fromTag(&tag), nullptr) << id;
        ItemInstance kept;
        kept.load(&tag);
        EXPECT_EQ(kept.count, 4) << id;
        EXPECT_EQ(kept.getAuxValue(), 5) << id;
    }
}

// The text is the count, the description id, the numeric id in brackets and the aux after @. A
// stack without an item prints a fixed placeholder.
TEST_F(ItemInstanceTest, ToString) {
    EXPECT_EQ(ItemInstance(Item::apple, 3, 0).toString(), "3 x item.apple(260)@0");
    Tile::rock->setDescriptionId("stone");
    EXPECT_EQ(ItemInstance(Tile::rock, 2, 1).toString(), "2 x tile.stone(1)@1");
    EXPECT_EQ(ItemInstance(0, 4, 0).toString(), "4 x (no item)(0)@0");
}

TEST_F(ItemInstanceTest, ArmourAndLiquidQueries) {
    const ItemInstance helmet(Item::helmet_iron), apple(Item::apple), empty;
    EXPECT_TRUE(ItemInstance::isArmorItem(&helmet));
    EXPECT_FALSE(ItemInstance::isArmorItem(&apple));
    EXPECT_FALSE(ItemInstance::isArmorItem(&empty));
    EXPECT_FALSE(ItemInstance::isArmorItem(nullptr));
    EXPECT_TRUE(ItemInstance::isItem(&apple));
    EXPECT_FALSE(ItemInstance::isItem(&empty));
    // An empty stack has no item to ask, so the query has to answer false by itself.
    EXPECT_FALSE(empty.isLiquidClipItem());
}

} // namespace

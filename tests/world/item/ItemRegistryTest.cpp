/*
 * Checks the item registry: which ids the table fills, what settings its items carry, and how a
 * single Item enters and leaves the global array. Constructing an Item puts it into Item::items at
 * 256 plus its number, and destroying it gives the slot back to the earlier holder. The fixture
 * tests read the table that ItemWorld sets up, while the ItemBaseTest cases build their own items.
 * The array and the static pointers are shared, so a test that changes them has to restore them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/I18n.h"
#include "world/item/ArmorItem.h"
#include "world/item/FoodItem.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/item/ItemTable.h"
#include "world/support/ItemWorld.h"

namespace {

class ItemRegistryTest : public ::testing::Test {
protected:
    testworld::ItemWorld world;
};

TEST_F(ItemRegistryTest, TableFillsIdsFrom256To459AsNumbered) {
    int registered = 0;
    for (int id = 256; id < Item::MAX_ITEMS; id++) {
        if (Item::items[id] != nullptr) registered++;
    }
    EXPECT_EQ(registered, 109);
    EXPECT_EQ(ItemTable::size(), 109);

    struct Row {
        const char* name;
        Item* item;
        int id;
        const char* key;
    };
    const std::vector<Row> rows = {
        {"first entry", Item::shovel_iron, 256, "item.shovelIron"},
        {"apple", Item::apple, 260, "item.apple"},
        {"emerald keyed emerald", Item::emerald, 264, "item.emerald"},
        {"diamond tools keyed Diamond", Item::pickAxe_emerald, 278, "item.pickaxeDiamond"},
        {"stick", Item::stick, 280, "item.stick"},
        {"sign after the gap at 66", Item::sign, 323, "item.sign"},
        {"bucket", Item::bucket, 325, "item.bucket"},
        {"reeds planter", Item::reeds, 338, "item.reeds"},
        {"dye powder", Item::dye_powder, 351, "item.dyePowder"},
        {"shears", Item::shears, 359, "item.shears"},
        {"spawn egg", Item::mobPlacer, 383, "item.monsterPlacer"},
        {"netherquartz", Item::netherQuartz, 406, "item.netherquartz"},
        {"camera", Item::camera, 456, "item.camera"},
        {"last entry", Item::beetrootSoup, 459, "item.beetrootSoup"},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.item, nullptr) << r.name;
        EXPECT_EQ(r.item->id, r.id) << r.name;
        EXPECT_EQ(Item::items[r.id], r.item) << r.name;
        EXPECT_EQ(r.item->getDescriptionId(), r.key) << r.name;
    }
    // Ids 256 to 459 are 204 slots, of which 109 are filled, and this list samples 21 of the 95
    // gaps. Table number n lands at id 256 + n, so the gap at 66 is id 322 and the sign follows at
    // 323.
    for (int unused : {66, 70, 71, 77, 79, 86, 87, 90, 93, 94, 100, 111, 126, 128, 134, 138,
                       143, 145, 148, 151, 199}) {
        EXPECT_EQ(Item::items[256 + unused], nullptr) << "number " << unused;
    }
}

TEST_F(ItemRegistryTest, StackSizesDamageAndCategories) {
    struct Row {
        const char* name;
        Item* item;
        int stack;
        int damage;
        int creative;
        int mask;
    };
    // For the tiered tools the maximum damage equals the uses of their tier, so 59, 131, 250, 32
    // and 1561 here must change together with ToolTiers. The mask is compared whole, so one extra
    // bit fails the row.
    const std::vector<Row> rows = {
        {"iron shovel", Item::shovel_iron, 1, 250, 3, 2},
        {"wooden sword", Item::sword_wood, 1, 59, 3, 2},
        {"golden sword like the others", Item::sword_gold, 1, 32, 3, 2},
        {"diamond pickaxe", Item::pickAxe_emerald, 1, 1561, 3, 2},
        {"stone hoe", Item::hoe_stone, 1, 131, 3, 2},
        {"flint and steel", Item::flintAndSteel, 1, 64, 3, 2},
        {"bow", Item::bow, 1, 384, 3, 2},
        {"apple", Item::apple, 64, 0, 4, 4},
        {"soup", Item::mushroomStew, 1, 0, 4, 4},
        {"beetroot soup", Item::beetrootSoup, 1, 0, 4, 4},
        {"cake set by the table", Item::cake, 1, 0, 2, 4},
        {"bed set by the table", Item::bed, 1, 0, 2, 1},
        {"sign", Item::sign, 16, 0, 2, 8},
        {"snowball", Item::snowBall, 16, 0, 3, 8},
        {"egg", Item::egg, 16, 0, 4, 4},
        {"wooden door", Item::door_wood, 1, 64, 2, 1},
        {"shears", Item::shears, 1, 238, 3, 2},
        {"leather helmet", Item::helmet_cloth, 1, 16, 3, 4},
        {"chain chestplate", Item::chestplate_chain, 1, 31, 3, 4},
        {"gold leggings", Item::leggings_gold, 1, 22, 3, 4},
        {"diamond boots", Item::boots_diamond, 1, 46, 3, 4},
        {"minecart", Item::minecart, 1, 0, 3, 2},
        {"saddle", Item::saddle, 1, 0, 3, 4},
        {"netherquartz in no tab", Item::netherQuartz, 64, 0, 4, 16},
        {"melon", Item::melon, 64, 0, 2, 4},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.item->getMaxStackSize(nullptr), r.stack) << r.name;
        EXPECT_EQ(r.item->getMaxDamage(), r.damage) << r.name;
        EXPECT_EQ(r.item->creativeCategory, r.creative) << r.name;
        EXPECT_EQ(r.item->craftingCategories, r.mask) << r.name;
    }
}

TEST_F(ItemRegistryTest, BucketStacksByContents) {
    const ItemInstance empty(Item::bucket, 1, 0), milk(Item::bucket, 1, 1),
        lava(Item::bucket, 1, Tile::lava->id);
    // Asked through the stack, because the answer depends on aux: 0 gives 16, while 1 and the lava
    // id give 1.
    EXPECT_EQ(empty.getMaxStackSize(), 16);
    EXPECT_EQ(milk.getMaxStackSize(), 1);
    EXPECT_EQ(lava.getMaxStackSize(), 1);
}

TEST_F(ItemRegistryTest, KindSettingsVisibleInTheRegistry) {
    for (Item* tool : {Item::sword_iron, Item::shovel_wood, Item::pickAxe_gold,
                       Item::hatchet_stone, Item::hoe_emerald, Item::stick}) {
        EXPECT_TRUE(tool->isHandEquipped()) << tool->getDescriptionId();
    }
    for (Item* plain : {Item::shears, Item::apple, Item::bow}) {
        EXPECT_FALSE(plain->isHandEquipped()) << plain->getDescriptionId();
    }
    // Here aux tells kinds apart, so it cannot also count wear: these items are stacked by data
    // and are not depletable.
    for (Item* byData : {Item::coal, Item::bucket, Item::dye_powder, Item::mobPlacer}) {
        EXPECT_TRUE(byData->isStackedByData()) << byData->getDescriptionId();
        EXPECT_FALSE(byData->canBeDepleted()) << byData->getDescriptionId();
    }
    EXPECT_EQ(Item::bow->frameCount, 3);
    EXPECT_FALSE(Item::bow->animatesInSlot);
    EXPECT_EQ(Item::compass->frameCount, 32);
    EXPECT_EQ(Item::compass->atlasName, "compass.png");
    EXPECT_EQ(Item::clock->frameCount, 64);
    EXPECT_EQ(Item::clock->atlasName, "watch-atlas.png");
    EXPECT_EQ(Item::apple->atlasName, "items-opaque.png");
    EXPECT_TRUE(Item::sword_iron->canBeDepleted());
    EXPECT_TRUE(Item::helmet_iron->isArmor());
    EXPECT_TRUE(Item::bread->isFood());
    EXPECT_TRUE(Item::seeds_wheat->isSeed());
}

TEST_F(ItemRegistryTest, IconsComeFromTheItemAtlasVariant) {
    const testworld::TestAtlas& atlas = testworld::ItemWorld::itemAtlas();
    struct Row {
        const char* name;
        Item* item;
        const char* entry;
        int variant;
    };
    // The variant follows the order wood, stone, iron, gold, diamond, so gold is 3 and diamond 4.
    // The entry need not match the field's name: emerald uses the diamond picture.
    const std::vector<Row> rows = {
        {"wooden shovel", Item::shovel_wood, "shovel", 0},
        {"stone shovel", Item::shovel_stone, "shovel", 1},
        {"iron shovel", Item::shovel_iron, "shovel", 2},
        {"golden sword", Item::sword_gold, "sword", 3},
        {"diamond sword", Item::sword_emerald, "sword", 4},
        {"emerald shows the diamond picture", Item::emerald, "diamond", 0},
        {"camera shows the egg picture", Item::camera, "egg", 0},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(atlas.is(r.item->icon, r.entry, r.variant)) << r.name;
        for (int aux : {0, 7}) {
            EXPECT_EQ(r.item->getIcon(aux, 2, false), &r.item->icon) << r.name;
        }
    }
}

TEST_F(ItemRegistryTest, ToolTiers) {
    struct Row {
        const char* name;
        const Item::Tier& tier;
        int level, uses;
        float speed;
        int damage;
    };
    // Speed does not follow level: gold is fastest at 12 but shares level 0 with wood and has the
    // fewest uses, 32.
    const std::vector<Row> rows = {
        {"wood", Item::Tier::WOOD, 0, 59, 2.0f, 0},
        {"stone", Item::Tier::STONE, 1, 131, 4.0f, 1},
        {"iron", Item::Tier::IRON, 2, 250, 6.0f, 2},
        {"diamond", Item::Tier::EMERALD, 3, 1561, 8.0f, 3},
        {"gold", Item::Tier::GOLD, 0, 32, 12.0f, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.tier.level, r.level) << r.name;
        EXPECT_EQ(r.tier.uses, r.uses) << r.name;
        EXPECT_EQ(r.tier.speed, r.speed) << r.name;
        EXPECT_EQ(r.tier.damage, r.damage) << r.name;
    }
    EXPECT_EQ(ArmorItem::DIAMOND.getHealthForSlot(1), 49);
}

TEST_F(ItemRegistryTest, SecondInitCreatesNothing) {
    Item* before = Item::apple;
    const testworld::TestAtlas other({"apple"});
    Item::initItems(other.atlas);
    EXPECT_EQ(Item::apple, before);
    EXPECT_EQ(Item::_itemTextureAtlas, other.atlas);
    // The second call made no items but did swap the atlas pointer. This puts the shared atlas
    // back, so later tests do not see the one made here.
    Item::initItems(testworld::ItemWorld::itemAtlas().atlas);
}

// Plain items built in a test, away from the table's numbers.
TEST(ItemBaseTest, PlainItemDefaults) {
    // The constructor registers the item at 256 + 190 = 446. Being a local, it leaves the registry
    // again when the test ends.
    Item item(0 + 190);
    EXPECT_EQ(item.id, 446);
    EXPECT_EQ(Item::items[446], &item);
    EXPECT_EQ(item.getMaxStackSize(nullptr), 64);
    EXPECT_EQ(item.getMaxDamage(), 0);
    EXPECT_FALSE(item.canBeDepleted());
    EXPECT_EQ(item.getAttackDamage(nullptr), 1);
    EXPECT_EQ(item.getDestroySpeed(nullptr, nullptr), 1.0f);
    // -1 has all bits set, so a plain item passes a bit test against any category until a mask is
    // set.
    EXPECT_EQ(item.craftingCategories, -1);
    EXPECT_EQ(item.creativeCategory, 0);
    for (int aux : {0, 3, 99}) EXPECT_EQ(item.getIcon(aux, aux, true), &item.icon);
    item.setMaxDamage(10);
    EXPECT_TRUE(item.canBeDepleted());
    // Depletion needs both a maximum damage above 0 and an item not stacked by data, so setting
    // the flag turns it off again.
    item.setStackedByData(true);
    EXPECT_FALSE(item.canBeDepleted());
}

TEST(ItemBaseTest, NumberZeroIsId256) {
    // Slot 256 may hold the table's iron shovel or null, depending on which tests ran before, so
    // the old value is kept and compared after first is destroyed.
    Item* old = Item::items[256];
    {
        Item first(0);
        EXPECT_EQ(first.id, 256);
        EXPECT_EQ(Item::items[256], &first);
    }
    EXPECT_EQ(Item::items[256], old);
}

TEST(ItemBaseTest, ConflictKeepsTheLaterItemAndHandsTheIdBack) {
    testing::internal::CaptureStdout();
    // first lives in the outer scope, so second is destroyed while first still exists and slot 447
    // can go back to a live object. Capture has already started, so the single expected line also
    // shows that taking a free slot prints nothing.
    Item first(191);
    {
        Item second(191);
        EXPECT_EQ(Item::items[447], &second);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Item conflict id @ 447! Id already used\n");
    }
    // The first item was kept alive by the registry and takes its id back.
    EXPECT_EQ(Item::items[447], &first);
}

TEST(ItemBaseTest, NumbersOutsideTheRegistryAreRefused) {
    Item* snapshot[Item::MAX_ITEMS];
    std::copy(std::begin(Item::items), std::end(Item::items), snapshot);
    {
        // The id is still computed, 256 + 300 = 556 and 256 - 300 = -44, but neither is a valid
        // index, so nothing may be written to the array. The comparison after the block covers the
        // destructors, which must leave it alone too.
        Item tooHigh(300), tooLow(-300);
        EXPECT_EQ(tooHigh.id, 556);
        EXPECT_EQ(tooLow.id, -44);
        EXPECT_TRUE(std::equal(std::begin(Item::items), std::end(Item::items), snapshot));
    }
    EXPECT_TRUE(std::equal(std::begin(Item::items), std::end(Item::items), snapshot));
}

TEST(ItemBaseTest, NamesThroughTheLanguageTable) {
    Item stick(192);
    stick.setDescriptionId("stick");
    EXPECT_EQ(stick.getDescriptionId(), "item.stick");
    // With no translation loaded, the lookup returns the key with < added. The name uses the id
    // plus .name and the description uses the bare id, so an item needs two entries in the
    // language text.
    EXPECT_EQ(stick.getName(nullptr), "item.stick.name<");
    I18n::fillTranslationsFromText("item.gizmoTest.name=Gizmo\nitem.gizmoTest=A gizmo\n");
    stick.setDescriptionId("gizmoTest");
    EXPECT_EQ(stick.getName(nullptr), "Gizmo");
    EXPECT_EQ(stick.getDescription(), "A gizmo");
}

// Runs with no registry stand-in alive: the table is rebuilt by the next one.
TEST(ItemTeardownTest, FreesEverythingAndAllowsANewTable) {
    { testworld::ItemWorld world; }
    // Id 451 has no named static pointer, so it shows that teardown covers the whole array and not
    // just the named items.
    new Item(195);
    ASSERT_NE(Item::items[451], nullptr);
    ASSERT_TRUE(Item::itemsInitialized);
    Item::teardownItems();
    for (Item* entry : Item::items) EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(Item::apple, nullptr);
    EXPECT_EQ(Item::beetrootSoup, nullptr);
    EXPECT_FALSE(Item::itemsInitialized);
    // With the flag cleared, the table can be built in full again, and it stays in place for later
    // tests.
    testworld::ItemWorld again;
    ASSERT_NE(Item::apple, nullptr);
    EXPECT_EQ(Item::items[260], Item::apple);
}

TEST_F(ItemRegistryTest, FoodNumbers) {
    struct Row {
        const char* name;
        Item* item;
        int heal;
        bool meat;
    };
    const std::vector<Row> rows = {
        {"apple", Item::apple, 4, false},          {"bread", Item::bread, 5, false},
        {"raw pork", Item::porkChop_raw, 3, true}, {"cooked beef", Item::beef_cooked, 8, true},
        {"stew", Item::mushroomStew, 8, false},    {"carrot", Item::carrot, 4, false},
        {"potato", Item::potato, 1, false},        {"pie", Item::pumpkinPie, 8, false},
    };
    for (const Row& r : rows) {
        // The static pointers are typed as Item, so a null result here means the object is not a
        // FoodItem.
        auto* food = dynamic_cast<FoodItem*>(r.item);
        ASSERT_NE(food, nullptr) << r.name;
        EXPECT_EQ(food->getNutrition(), r.heal) << r.name;
        EXPECT_EQ(food->isMeat(), r.meat) << r.name;
        // The f suffix matters: 0.6 has no exact binary form, so comparing the float with the
        // double 0.6 would fail.
        EXPECT_EQ(food->getSaturationModifier(), 0.6f) << r.name;
    }
}

} // namespace

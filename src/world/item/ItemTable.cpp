/*
 * Builds the game's item objects from one static table and publishes each through its `Item::`
 * pointer. Control runs from createAll through entries(): a row's factory makes the object, shared
 * setter calls finish it, and the row's target pointer receives it. clearStatics walks the same
 * rows to null those pointers, and size counts them, so adding or removing a row changes all three
 * together. Factories read `Tile::` and `Material::` statics when they run, so those decide what
 * the planting items and doors are built with.
 */
#include "world/item/ItemTable.h"

#include <vector>

#include "world/item/ArmorItem.h"
#include "world/item/BedItem.h"
#include "world/item/BowItem.h"
#include "world/item/BowlFoodItem.h"
#include "world/item/BucketItem.h"
#include "world/item/CameraItem.h"
#include "world/item/ClockItem.h"
#include "world/item/CoalItem.h"
#include "world/item/CompassItem.h"
#include "world/item/DoorItem.h"
#include "world/item/DyePowderItem.h"
#include "world/item/EggItem.h"
#include "world/item/FlintAndSteelItem.h"
#include "world/item/FoodItem.h"
#include "world/item/HangingEntityItem.h"
#include "world/item/HatchetItem.h"
#include "world/item/HoeItem.h"
#include "world/item/Item.h"
#include "world/item/MinecartItem.h"
#include "world/item/MonsterPlacerItem.h"
#include "world/item/PickaxeItem.h"
#include "world/item/SaddleItem.h"
#include "world/item/SeedFoodItem.h"
#include "world/item/SeedItem.h"
#include "world/item/ShearsItem.h"
#include "world/item/ShovelItem.h"
#include "world/item/SignItem.h"
#include "world/item/SnowballItem.h"
#include "world/item/TilePlanterItem.h"
#include "world/item/WeaponItem.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// Extra steps of an entry beyond the common chain.
enum Extra { NONE, HAND, STACK1 };

// One row of the table. Rows are filled by position with no field names, so a new or moved field
// means editing the rows to match; the several int fields would otherwise swap values without a
// compile error.
struct Entry {
    // Handed to the factory and from there to the constructor. Numbers have gaps (65 is followed
    // by 67, 110 by 127), so a row's position in the vector can't stand in for it.
    int number;
    // Address of the static pointer, not its value. The table can therefore be built while the
    // statics are still null, and createAll and clearStatics can both write through it.
    Item** target;
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer.
    // Their bodies run only when createAll calls them, so tile ids, materials and tiers are read
    // then and not when the table is built. The caller receives a newly allocated object.
    Item* (*make)(int number);
    // Icon name, which several rows may share: the five swords all use "sword" and differ only by
    // variant.
    const char* icon;
    // Picks one picture among those under the same icon name. Tools use wood 0, stone 1, iron 2,
    // gold 3, diamond 4; armour uses cloth 0, chain 1, iron 2, gold 3, diamond 4. This is not the
    // order of the third ArmorItem argument, where diamond is 3 and gold is 4: the diamond helmet
    // passes 3 to its constructor but has variant 4 here.
    int variant;
    // Description id, set independently of the static's name and the icon. The static
    // `sword_emerald` is "swordDiamond", while the static `emerald` has the icon "diamond" and the
    // id "emerald", so don't derive one of the three from another.
    const char* name;
    // First argument of setCategory; the rows use 2, 3 and 4.
    int creative;
    // Second argument of setCategory. Each row holds a single bit: 1, 2, 4, 8 or, for netherQuartz
    // alone, 16.
    int craftingMask;
    // A single choice and not a set of flags, so a row can ask for HAND or STACK1 but not both.
    // The stick is the one HAND row; cake and bed are the STACK1 rows.
    Extra extra;
};

// A tile's id, or 0 while the tile does not exist (items still build).
int idOf(const Tile* tile) { return tile != nullptr ? tile->id : 0; }

// Every item kind, in ascending number order. The kind's constructor sets
// its own stack size, damage and variants; the rest is the same chain for
// every entry.
const std::vector<Entry>& entries() {
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which other files' statics are initialised. Seed rows pass the crop's id and then the
    // soil's id, both through idOf: a tile that is still null at that moment gives 0, and the item
    // keeps that 0 even if the tile is created later. Food rows pass heal, saturation and meat, so
    // bread heals 5 with meat 0 and raw beef heals 3 with meat 1. The last armour argument runs 0
    // to 3 for helmet, chestplate, leggings and boots.
    static const std::vector<Entry> table = {
        {0, &Item::shovel_iron, [](int n) -> Item* { return new ShovelItem(n, Item::Tier::IRON); }, "shovel", 2, "shovelIron", 3, 2, NONE},
        {1, &Item::pickAxe_iron, [](int n) -> Item* { return new PickaxeItem(n, Item::Tier::IRON); }, "pickaxe", 2, "pickaxeIron", 3, 2, NONE},
        {2, &Item::hatchet_iron, [](int n) -> Item* { return new HatchetItem(n, Item::Tier::IRON); }, "axe", 2, "hatchetIron", 3, 2, NONE},
        {3, &Item::flintAndSteel, [](int n) -> Item* { return new FlintAndSteelItem(n); }, "flint_and_steel", 0, "flintAndSteel", 3, 2, NONE},
        {4, &Item::apple, [](int n) -> Item* { return new FoodItem(n, 4, 0.6f, 0); }, "apple", 0, "apple", 4, 4, NONE},
        {5, &Item::bow, [](int n) -> Item* { return new BowItem(n); }, "bow_standby", 0, "bow", 3, 2, NONE},
        {6, &Item::arrow, [](int n) -> Item* { return new Item(n); }, "arrow", 0, "arrow", 4, 2, NONE},
        {7, &Item::coal, [](int n) -> Item* { return new CoalItem(n); }, "coal", 0, "coal", 4, 8, NONE},
        {8, &Item::emerald, [](int n) -> Item* { return new Item(n); }, "diamond", 0, "emerald", 4, 8, NONE},
        {9, &Item::ironIngot, [](int n) -> Item* { return new Item(n); }, "iron_ingot", 0, "ingotIron", 4, 8, NONE},
        {10, &Item::goldIngot, [](int n) -> Item* { return new Item(n); }, "gold_ingot", 0, "ingotGold", 4, 8, NONE},
        {11, &Item::sword_iron, [](int n) -> Item* { return new WeaponItem(n, Item::Tier::IRON); }, "sword", 2, "swordIron", 3, 2, NONE},
        {12, &Item::sword_wood, [](int n) -> Item* { return new WeaponItem(n, Item::Tier::WOOD); }, "sword", 0, "swordWood", 3, 2, NONE},
        {13, &Item::shovel_wood, [](int n) -> Item* { return new ShovelItem(n, Item::Tier::WOOD); }, "shovel", 0, "shovelWood", 3, 2, NONE},
        {14, &Item::pickAxe_wood, [](int n) -> Item* { return new PickaxeItem(n, Item::Tier::WOOD); }, "pickaxe", 0, "pickaxeWood", 3, 2, NONE},
        {15, &Item::hatchet_wood, [](int n) -> Item* { return new HatchetItem(n, Item::Tier::WOOD); }, "axe", 0, "hatchetWood", 3, 2, NONE},
        {16, &Item::sword_stone, [](int n) -> Item* { return new WeaponItem(n, Item::Tier::STONE); }, "sword", 1, "swordStone", 3, 2, NONE},
        {17, &Item::shovel_stone, [](int n) -> Item* { return new ShovelItem(n, Item::Tier::STONE); }, "shovel", 1, "shovelStone", 3, 2, NONE},
        {18, &Item::pickAxe_stone, [](int n) -> Item* { return new PickaxeItem(n, Item::Tier::STONE); }, "pickaxe", 1, "pickaxeStone", 3, 2, NONE},
        {19, &Item::hatchet_stone, [](int n) -> Item* { return new HatchetItem(n, Item::Tier::STONE); }, "axe", 1, "hatchetStone", 3, 2, NONE},
        {20, &Item::sword_emerald, [](int n) -> Item* { return new WeaponItem(n, Item::Tier::EMERALD); }, "sword", 4, "swordDiamond", 3, 2, NONE},
        {21, &Item::shovel_emerald, [](int n) -> Item* { return new ShovelItem(n, Item::Tier::EMERALD); }, "shovel", 4, "shovelDiamond", 3, 2, NONE},
        {22, &Item::pickAxe_emerald, [](int n) -> Item* { return new PickaxeItem(n, Item::Tier::EMERALD); }, "pickaxe", 4, "pickaxeDiamond", 3, 2, NONE},
        {23, &Item::hatchet_emerald, [](int n) -> Item* { return new HatchetItem(n, Item::Tier::EMERALD); }, "axe", 4, "hatchetDiamond", 3, 2, NONE},
        {24, &Item::stick, [](int n) -> Item* { return new Item(n); }, "stick", 0, "stick", 4, 1, HAND},
        {25, &Item::bowl, [](int n) -> Item* { return new Item(n); }, "bowl", 0, "bowl", 4, 4, NONE},
        {26, &Item::mushroomStew, [](int n) -> Item* { return new BowlFoodItem(n, 8); }, "mushroom_stew", 0, "mushroomStew", 4, 4, NONE},
        {27, &Item::sword_gold, [](int n) -> Item* { return new WeaponItem(n, Item::Tier::GOLD); }, "sword", 3, "swordGold", 3, 2, NONE},
        {28, &Item::shovel_gold, [](int n) -> Item* { return new ShovelItem(n, Item::Tier::GOLD); }, "shovel", 3, "shovelGold", 3, 2, NONE},
        {29, &Item::pickAxe_gold, [](int n) -> Item* { return new PickaxeItem(n, Item::Tier::GOLD); }, "pickaxe", 3, "pickaxeGold", 3, 2, NONE},
        {30, &Item::hatchet_gold, [](int n) -> Item* { return new HatchetItem(n, Item::Tier::GOLD); }, "axe", 3, "hatchetGold", 3, 2, NONE},
        {31, &Item::string, [](int n) -> Item* { return new Item(n); }, "string", 0, "string", 4, 2, NONE},
        {32, &Item::feather, [](int n) -> Item* { return new Item(n); }, "feather", 0, "feather", 4, 2, NONE},
        {33, &Item::sulphur, [](int n) -> Item* { return new Item(n); }, "gunpowder", 0, "sulphur", 4, 2, NONE},
        {34, &Item::hoe_wood, [](int n) -> Item* { return new HoeItem(n, Item::Tier::WOOD); }, "hoe", 0, "hoeWood", 3, 2, NONE},
        {35, &Item::hoe_stone, [](int n) -> Item* { return new HoeItem(n, Item::Tier::STONE); }, "hoe", 1, "hoeStone", 3, 2, NONE},
        {36, &Item::hoe_iron, [](int n) -> Item* { return new HoeItem(n, Item::Tier::IRON); }, "hoe", 2, "hoeIron", 3, 2, NONE},
        {37, &Item::hoe_emerald, [](int n) -> Item* { return new HoeItem(n, Item::Tier::EMERALD); }, "hoe", 4, "hoeDiamond", 3, 2, NONE},
        {38, &Item::hoe_gold, [](int n) -> Item* { return new HoeItem(n, Item::Tier::GOLD); }, "hoe", 3, "hoeGold", 3, 2, NONE},
        {39, &Item::seeds_wheat, [](int n) -> Item* { return new SeedItem(n, idOf(Tile::crops), idOf(Tile::farmland)); }, "seeds_wheat", 0, "seeds", 4, 4, NONE},
        {40, &Item::wheat, [](int n) -> Item* { return new Item(n); }, "wheat", 0, "wheat", 4, 4, NONE},
        {41, &Item::bread, [](int n) -> Item* { return new FoodItem(n, 5, 0.6f, 0); }, "bread", 0, "bread", 4, 4, NONE},
        {42, &Item::helmet_cloth, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CLOTH, 0, 0); }, "helmet", 0, "helmetCloth", 3, 4, NONE},
        {43, &Item::chestplate_cloth, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CLOTH, 0, 1); }, "chestplate", 0, "chestplateCloth", 3, 4, NONE},
        {44, &Item::leggings_cloth, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CLOTH, 0, 2); }, "leggings", 0, "leggingsCloth", 3, 4, NONE},
        {45, &Item::boots_cloth, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CLOTH, 0, 3); }, "boots", 0, "bootsCloth", 3, 4, NONE},
        {46, &Item::helmet_chain, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CHAIN, 1, 0); }, "helmet", 1, "helmetChain", 3, 4, NONE},
        {47, &Item::chestplate_chain, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CHAIN, 1, 1); }, "chestplate", 1, "chestplateChain", 3, 4, NONE},
        {48, &Item::leggings_chain, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CHAIN, 1, 2); }, "leggings", 1, "leggingsChain", 3, 4, NONE},
        {49, &Item::boots_chain, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::CHAIN, 1, 3); }, "boots", 1, "bootsChain", 3, 4, NONE},
        {50, &Item::helmet_iron, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::IRON, 2, 0); }, "helmet", 2, "helmetIron", 3, 4, NONE},
        {51, &Item::chestplate_iron, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::IRON, 2, 1); }, "chestplate", 2, "chestplateIron", 3, 4, NONE},
        {52, &Item::leggings_iron, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::IRON, 2, 2); }, "leggings", 2, "leggingsIron", 3, 4, NONE},
        {53, &Item::boots_iron, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::IRON, 2, 3); }, "boots", 2, "bootsIron", 3, 4, NONE},
        {54, &Item::helmet_diamond, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::DIAMOND, 3, 0); }, "helmet", 4, "helmetDiamond", 3, 4, NONE},
        {55, &Item::chestplate_diamond, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::DIAMOND, 3, 1); }, "chestplate", 4, "chestplateDiamond", 3, 4, NONE},
        {56, &Item::leggings_diamond, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::DIAMOND, 3, 2); }, "leggings", 4, "leggingsDiamond", 3, 4, NONE},
        {57, &Item::boots_diamond, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::DIAMOND, 3, 3); }, "boots", 4, "bootsDiamond", 3, 4, NONE},
        {58, &Item::helmet_gold, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::GOLD, 4, 0); }, "helmet", 3, "helmetGold", 3, 4, NONE},
        {59, &Item::chestplate_gold, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::GOLD, 4, 1); }, "chestplate", 3, "chestplateGold", 3, 4, NONE},
        {60, &Item::leggings_gold, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::GOLD, 4, 2); }, "leggings", 3, "leggingsGold", 3, 4, NONE},
        {61, &Item::boots_gold, [](int n) -> Item* { return new ArmorItem(n, ArmorItem::GOLD, 4, 3); }, "boots", 3, "bootsGold", 3, 4, NONE},
        {62, &Item::flint, [](int n) -> Item* { return new Item(n); }, "flint", 0, "flint", 3, 2, NONE},
        {63, &Item::porkChop_raw, [](int n) -> Item* { return new FoodItem(n, 3, 0.6f, 1); }, "porkchop_raw", 0, "porkchopRaw", 4, 4, NONE},
        {64, &Item::porkChop_cooked, [](int n) -> Item* { return new FoodItem(n, 8, 0.6f, 1); }, "porkchop_cooked", 0, "porkchopCooked", 4, 4, NONE},
        {65, &Item::painting, [](int n) -> Item* { return new HangingEntityItem(n, 83); }, "painting", 0, "painting", 2, 8, NONE},
        {67, &Item::sign, [](int n) -> Item* { return new SignItem(n); }, "sign", 0, "sign", 2, 8, NONE},
        {68, &Item::door_wood, [](int n) -> Item* { return new DoorItem(n, Material::wood); }, "door_wood", 0, "doorWood", 2, 1, NONE},
        {69, &Item::bucket, [](int n) -> Item* { return new BucketItem(n); }, "bucket", 0, "bucket", 3, 2, NONE},
        {72, &Item::minecart, [](int n) -> Item* { return new MinecartItem(n, 0); }, "minecart_normal", 0, "minecart", 3, 2, NONE},
        {73, &Item::saddle, [](int n) -> Item* { return new SaddleItem(n); }, "saddle", 0, "saddle", 3, 4, NONE},
        {74, &Item::door_iron, [](int n) -> Item* { return new DoorItem(n, Material::metal); }, "door_iron", 0, "doorIron", 2, 1, NONE},
        {75, &Item::redStone, [](int n) -> Item* { return new Item(n); }, "redstone_dust", 0, "redstone", 3, 8, NONE},
        {76, &Item::snowBall, [](int n) -> Item* { return new SnowballItem(n); }, "snowball", 0, "snowball", 3, 8, NONE},
        {78, &Item::leather, [](int n) -> Item* { return new Item(n); }, "leather", 0, "leather", 4, 2, NONE},
        {80, &Item::brick, [](int n) -> Item* { return new Item(n); }, "brick", 0, "brick", 4, 1, NONE},
        {81, &Item::clay, [](int n) -> Item* { return new Item(n); }, "clay_ball", 0, "clay", 4, 1, NONE},
        {82, &Item::reeds, [](int n) -> Item* { return new TilePlanterItem(n, Tile::reeds); }, "reeds", 0, "reeds", 4, 4, NONE},
        {83, &Item::paper, [](int n) -> Item* { return new Item(n); }, "paper", 0, "paper", 4, 8, NONE},
        {84, &Item::book, [](int n) -> Item* { return new Item(n); }, "book_normal", 0, "book", 4, 8, NONE},
        {85, &Item::slimeBall, [](int n) -> Item* { return new Item(n); }, "slimeball", 0, "slimeball", 4, 8, NONE},
        {88, &Item::egg, [](int n) -> Item* { return new EggItem(n); }, "egg", 0, "egg", 4, 4, NONE},
        {89, &Item::compass, [](int n) -> Item* { return new CompassItem(n); }, "compass_item", 0, "compass", 3, 2, NONE},
        {91, &Item::clock, [](int n) -> Item* { return new ClockItem(n); }, "clock_item", 0, "clock", 3, 2, NONE},
        {92, &Item::yellowDust, [](int n) -> Item* { return new Item(n); }, "glowstone_dust", 0, "yellowDust", 4, 2, NONE},
        {95, &Item::dye_powder, [](int n) -> Item* { return new DyePowderItem(n); }, "dye_powder", 0, "dyePowder", 4, 8, NONE},
        {96, &Item::bone, [](int n) -> Item* { return new Item(n); }, "bone", 0, "bone", 4, 2, NONE},
        {97, &Item::sugar, [](int n) -> Item* { return new Item(n); }, "sugar", 0, "sugar", 4, 4, NONE},
        {98, &Item::cake, [](int n) -> Item* { return new TilePlanterItem(n, Tile::cake); }, "cake", 0, "cake", 2, 4, STACK1},
        {99, &Item::bed, [](int n) -> Item* { return new BedItem(n); }, "bed", 0, "bed", 2, 1, STACK1},
        {103, &Item::shears, [](int n) -> Item* { return new ShearsItem(n); }, "shears", 0, "shears", 3, 2, NONE},
        {104, &Item::melon, [](int n) -> Item* { return new FoodItem(n, 2, 0.6f, 0); }, "melon", 0, "melon", 2, 4, NONE},
        {105, &Item::seeds_pumpkin, [](int n) -> Item* { return new SeedItem(n, idOf(Tile::pumpkinStem), idOf(Tile::farmland)); }, "seeds_pumpkin", 0, "seedsPumpkin", 4, 4, NONE},
        {106, &Item::seeds_melon, [](int n) -> Item* { return new SeedItem(n, idOf(Tile::melonStem), idOf(Tile::farmland)); }, "seeds_melon", 0, "seedsMelon", 4, 4, NONE},
        {107, &Item::beef_raw, [](int n) -> Item* { return new FoodItem(n, 3, 0.6f, 1); }, "beef_raw", 0, "beefRaw", 4, 4, NONE},
        {108, &Item::beef_cooked, [](int n) -> Item* { return new FoodItem(n, 8, 0.6f, 1); }, "beef_cooked", 0, "beefCooked", 4, 4, NONE},
        {109, &Item::chicken_raw, [](int n) -> Item* { return new FoodItem(n, 2, 0.6f, 1); }, "chicken_raw", 0, "chickenRaw", 4, 4, NONE},
        {110, &Item::chicken_cooked, [](int n) -> Item* { return new FoodItem(n, 6, 0.6f, 1); }, "chicken_cooked", 0, "chickenCooked", 4, 4, NONE},
        {127, &Item::mobPlacer, [](int n) -> Item* { return new MonsterPlacerItem(n); }, "spawn_egg", 0, "monsterPlacer", 3, 2, NONE},
        {135, &Item::carrot, [](int n) -> Item* { return new SeedFoodItem(n, 4, 0.6f, 0, idOf(Tile::carrots), idOf(Tile::farmland)); }, "carrot", 0, "carrots", 4, 4, NONE},
        {136, &Item::potato, [](int n) -> Item* { return new SeedFoodItem(n, 1, 0.6f, 0, idOf(Tile::potatoes), idOf(Tile::farmland)); }, "potato", 0, "potatos", 4, 4, NONE},
        {137, &Item::potatoBaked, [](int n) -> Item* { return new FoodItem(n, 6, 0.6f, 0); }, "potato_baked", 0, "potatoBaked", 4, 4, NONE},
        {144, &Item::pumpkinPie, [](int n) -> Item* { return new FoodItem(n, 8, 0.6f, 0); }, "pumpkin_pie", 0, "pumpkinPie", 4, 4, NONE},
        {149, &Item::netherbrick, [](int n) -> Item* { return new Item(n); }, "netherbrick", 0, "netherbrickItem", 4, 1, NONE},
        {150, &Item::netherQuartz, [](int n) -> Item* { return new Item(n); }, "quartz", 0, "netherquartz", 4, 16, NONE},
        {200, &Item::camera, [](int n) -> Item* { return new CameraItem(n); }, "egg", 0, "camera", 3, 8, NONE},
        {201, &Item::beetroot, [](int n) -> Item* { return new FoodItem(n, 1, 0.6f, 0); }, "beetroot", 0, "beetroot", 4, 4, NONE},
        {202, &Item::seeds_beetroot, [](int n) -> Item* { return new SeedItem(n, idOf(Tile::beetroot), idOf(Tile::farmland)); }, "seeds_beetroot", 0, "seedsBeetroot", 4, 4, NONE},
        {203, &Item::beetrootSoup, [](int n) -> Item* { return new BowlFoodItem(n, 8); }, "beetroot_soup", 0, "beetrootSoup", 4, 4, NONE},
    };
    // Returned by reference, so callers share the one table and no rows are copied.
    return table;
}

} // namespace

// Makes one object per row and finishes it before storing it in its static, so a static never
// points at an item that lacks its icon, category or description id. During the loop, statics of
// later rows are not filled yet: a constructor that reads another item's static can only count on
// rows above its own. A second call allocates new objects and points the statics at them.
void ItemTable::createAll() {
    for (const Entry& e : entries()) {
        // The constructor runs first, so the calls below can replace defaults it has set. For row
        // 98 this yields a TilePlanterItem built with 98 and `Tile::cake`.
        Item* item = e.make(e.number);
        // Applied after construction so that it wins over the constructor's stack size. Cake needs
        // it here because it shares TilePlanterItem with reeds, which keep the class's own limit;
        // minecarts and saddles set 1 in their constructors and so have NONE.
        if (e.extra == STACK1) item->setMaxStackSize(1);
        // Name and variant go together: "axe" with 2 is the iron hatchet, with 4 the diamond one.
        item->setIcon(e.icon, e.variant);
        // The stick is a plain Item with no subclass whose constructor could do this, so the row
        // asks for it.
        if (e.extra == HAND) item->handEquipped();
        // Runs for every row, so a category set by a constructor would be replaced here.
        item->setCategory(e.creative, e.craftingMask);
        // This id is the base for text lookups; MonsterPlacerItem::getName, for one, appends
        // ".name" to what getDescriptionId returns.
        item->setDescriptionId(e.name);
        *e.target = item;
    }
}

// Resets the pointers only and deletes no item, so an object reachable just through its static
// must be released, or its pointer kept elsewhere, before this call.
void ItemTable::clearStatics() {
    // Goes through the addresses in the rows, so it also works when createAll has not run; the
    // first use then simply builds the table.
    for (const Entry& e : entries()) *e.target = nullptr;
}

// Counts rows, not the number range: there are 109 rows although the last number is 203. It can't
// serve as a bound for item numbers.
int ItemTable::size() { return static_cast<int>(entries().size()); }

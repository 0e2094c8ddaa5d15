/*
 * Lays out the items atlas by adding named entries in a fixed order, each with one or more
 * pictures. Tools and armour come first with five tiers apiece; the bow, bucket, dye and spawn egg
 * entries take numbered variants, and the name lists fill the places between them through
 * addSingles. The reserved strip is set aside before the first entry is added. In all, 133
 * pictures are added.
 */
#include "ItemAtlas.h"

#include <string>
#include <vector>

#include "ItemPainter.h"

namespace {
// The place in the returned list is the tier number, so index 2 of the sword entry is tier 2.
std::vector<Image> tiers(const std::string& kind, bool armour) {
    std::vector<Image> out;
    for (int tier = 0; tier < 5; ++tier)
        out.push_back(armour ? ItemPainter::armour(kind, tier) : ItemPainter::tool(kind, tier));
    return out;
}

// Single-picture entries, in atlas order after the shaped ones.
const std::vector<std::string> kFirstSingles = {"flint_and_steel", "apple"};
// The name lists are filled during static initialisation, so build must not be called from another
// file's static initialiser, where they could still be empty.
const std::vector<std::string> kMiddleSingles = {
    "arrow",       "coal",        "charcoal",      "diamond",   "iron_ingot",     "gold_ingot",      "stick",
    "bowl",        "mushroom_stew", "string",      "feather",   "gunpowder",      "seeds_wheat",     "wheat",
    "bread",       "flint",       "porkchop_raw",  "porkchop_cooked", "painting", "sign",            "door_wood"};
const std::vector<std::string> kAfterBucket = {
    "minecart_normal", "saddle",    "door_iron",   "redstone_dust", "snowball",     "leather",
    "brick",           "clay_ball", "reeds",       "paper",         "book_normal",  "slimeball",
    "egg",             "compass_item", "clock_item", "glowstone_dust"};
const std::vector<std::string> kAfterDye = {"bone",       "sugar",      "cake",          "bed",     "shears",
                                            "melon",      "seeds_pumpkin", "seeds_melon", "beef_raw", "beef_cooked",
                                            "chicken_raw", "chicken_cooked"};
const std::vector<std::string> kLast = {"carrot",     "potato",      "potato_baked", "pumpkin_pie",
                                        "netherbrick", "quartz",     "beetroot",     "seeds_beetroot",
                                        "beetroot_soup"};

void addSingles(AtlasBuilder& atlas, const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        // The entry keeps its atlas name while the picture is asked for under the mask's name;
        // minecart_normal is the one name where the two differ.
        const std::string mask = n == "minecart_normal" ? "minecart" : n;
        atlas.add(n, {ItemPainter::named(mask)});
    }
}
}  // namespace

AtlasBuilder ItemAtlas::build() {
    AtlasBuilder atlas(kSize, kSize);
    // Column 15 of rows 0-3 holds the empty armour-slot pictures, which the
    // armour screen draws by position; no entry may use them.
    atlas.reserve(240, 0, 16, 64);
    // Slots 0 to 3 land at y = 0, 16, 32 and 48, within the reserved height of 64.
    for (int slot = 0; slot < 4; ++slot) atlas.image().paste(ItemPainter::armourSlot(slot), 240, slot * 16);

    for (const char* kind : {"sword", "shovel", "pickaxe", "axe", "hoe"}) atlas.add(kind, tiers(kind, false));
    for (const char* kind : {"helmet", "chestplate", "leggings", "boots"}) atlas.add(kind, tiers(kind, true));
    addSingles(atlas, kFirstSingles);
    atlas.add("bow_standby", {ItemPainter::bow(0)});
    atlas.add("bow_pulling", {ItemPainter::bow(1), ItemPainter::bow(2), ItemPainter::bow(3)});
    addSingles(atlas, kMiddleSingles);
    atlas.add("bucket", {ItemPainter::bucket(0), ItemPainter::bucket(1), ItemPainter::bucket(2), ItemPainter::bucket(3)});
    addSingles(atlas, kAfterBucket);
    std::vector<Image> dyes;
    for (int i = 0; i < 16; ++i) dyes.push_back(ItemPainter::dye(i));
    atlas.add("dye_powder", dyes);
    addSingles(atlas, kAfterDye);
    atlas.add("spawn_egg", {ItemPainter::spawnEgg(0), ItemPainter::spawnEgg(1), ItemPainter::spawnEgg(2),
                            ItemPainter::spawnEgg(3)});
    addSingles(atlas, kLast);
    return atlas;
}

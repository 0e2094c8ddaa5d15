/*
 * Checks the two generated texture atlases against the lists of entries and set counts written out
 * here. readMeta() parses a metadata file into rectangles and collects format problems instead of
 * stopping, and cellOf() turns a rectangle into pixels. The parameterized tests run once per atlas
 * and compare names, counts and cell edges with the decoded image. Two further tests guard areas
 * that other code writes or draws by position: the animated terrain cells and the armour slot
 * pictures.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/AssetImage.h"

namespace {
using Rect = std::vector<double>;  // u0, v0, u1, v1, width, height

// The result of one metadata file. parsed stays false when the text is empty, is not JSON or is
// not an array. order keeps a repeated name twice while sets keeps only its last definition, so
// the two sizes differ when a name is repeated.
struct Meta {
    bool parsed = false;
    std::vector<std::string> order;
    std::map<std::string, std::vector<Rect>> sets;
    std::vector<std::string> problems;
};

Meta readMeta(const std::string& relativePath) {
    Meta meta;
    const std::string text = AssetImage::readFile(AssetImage::assetRoot() + "/" + relativePath);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    if (text.empty() || !Json::parseFromStream(builder, in, &root, &errors) || !root.isArray()) return meta;
    meta.parsed = true;
    auto rect = [&meta](const Json::Value& v, const std::string& name) {
        Rect r;
        if (!v.isArray() || v.size() != 6) {
            // The rectangle stays empty here, and a later size check stops before its numbers are
            // indexed.
            meta.problems.push_back(name + ": uv is not 6 numbers");
            return r;
        }
        // A value that is not a number becomes -1, which keeps the rectangle six long and fails
        // the later checks in whichever place it stands.
        for (const Json::Value& n : v) r.push_back(n.isNumeric() ? n.asDouble() : -1.0);
        return r;
    };
    for (const Json::Value& e : root) {
        const std::string name = e["name"].isString() ? e["name"].asString() : "";
        if (name.empty()) meta.problems.push_back("entry without a name");
        // Keys are matched letter for letter, additonal_textures included, so an entry spelled
        // differently is reported rather than quietly losing its extra sets.
        for (const std::string& key : e.getMemberNames())
            if (key != "name" && key != "uv" && key != "additonal_textures")
                meta.problems.push_back(name + ": unknown key " + key);
        // The entry's own uv is set 0 and the extra sets follow in file order, so an entry with
        // three extras counts as 4.
        std::vector<Rect> sets{rect(e["uv"], name)};
        if (e.isMember("additonal_textures")) {
            if (!e["additonal_textures"].isArray()) meta.problems.push_back(name + ": extra sets not an array");
            for (const Json::Value& extra : e["additonal_textures"]) sets.push_back(rect(extra, name));
        }
        // Has to come before the assignment below, which would make every name look defined
        // already.
        if (meta.sets.count(name)) meta.problems.push_back(name + ": defined twice");
        meta.order.push_back(name);
        meta.sets[name] = sets;
    }
    return meta;
}

// What one atlas must contain. totalSets is compared with the number of sets found in the file,
// not with the list.
struct Atlas {
    std::string meta;
    std::string image;
    std::vector<std::pair<std::string, int>> entries;  // name, sets the game asks for
    size_t totalSets;
};

const Atlas kTerrain = {
    "images/terrain.meta",
    "images/terrain-atlas.tga",
    {{"stone", 1}, {"grass", 4}, {"dirt", 1}, {"cobblestone", 1}, {"planks", 4}, {"sapling", 4}, {"bedrock", 1},
     {"still_water", 1}, {"flowing_water", 1}, {"still_lava", 1}, {"flowing_lava", 1}, {"sand", 1}, {"gravel", 1},
     {"gold_ore", 1}, {"iron_ore", 1}, {"coal_ore", 1}, {"log", 8}, {"leaves", 8}, {"leaves_opaque", 4}, {"sponge", 1},
     {"glass", 1}, {"lapis_ore", 1}, {"lapis_block", 1}, {"sandstone", 5}, {"bed", 6}, {"rail_golden", 1},
     {"rail_golden_powered", 1}, {"web", 1}, {"tallgrass", 5}, {"wool", 16}, {"flower_dandelion", 1},
     {"flower_rose_blue", 1}, {"mushroom_brown", 1}, {"mushroom_red", 1}, {"gold_block", 1}, {"iron_block", 1},
     {"stone_slab", 2}, {"brick", 1}, {"tnt", 3}, {"tnt_side", 1}, {"bookshelf", 1}, {"cobblestone_mossy", 1},
     {"obsidian", 1}, {"torch_on", 1}, {"diamond_ore", 1}, {"diamond_block", 1}, {"crafting_table", 3},
     {"wheat_stage_x", 8}, {"farmland", 2}, {"furnace", 4}, {"door", 4}, {"ladder", 1}, {"rail_normal", 1},
     {"rail_normal_turned", 1}, {"redstone_ore", 1}, {"snow", 1}, {"ice", 1}, {"cactus", 3}, {"clay", 1}, {"reeds", 1},
     {"pumpkin", 4}, {"netherrack", 1}, {"glowstone", 1}, {"cake_top", 1}, {"cake_bottom", 1}, {"cake_inner", 1},
     {"cake_side", 1}, {"trapdoor", 1}, {"stonebrick", 4}, {"iron_bars", 1}, {"glass_pane_top", 1}, {"melon", 2},
     {"pumpkin_stem", 2}, {"melon_stem", 2}, {"nether_brick", 1}, {"carrots_stage_x", 4}, {"potatoes_stage_x", 4},
     {"quartz_block", 7}, {"hayblock", 2}, {"coal_block", 1}, {"beetroot_stage_x", 4}, {"stonecutter", 4},
     {"glowing_obsidian", 1}, {"reactor_core_stage_x", 3}, {"missing_tile", 1}, {"fire", 1}, {"chest_inventory", 3},
     {"destroy_stage_x", 10}},
    204};

const Atlas kItems = {
    "images/items.meta",
    "images/items-opaque.png",
    {{"sword", 5}, {"shovel", 5}, {"pickaxe", 5}, {"axe", 5}, {"hoe", 5}, {"helmet", 5}, {"chestplate", 5},
     {"leggings", 5}, {"boots", 5}, {"flint_and_steel", 1}, {"apple", 1}, {"bow_standby", 1}, {"bow_pulling", 3},
     {"arrow", 1}, {"coal", 1}, {"charcoal", 1}, {"diamond", 1}, {"iron_ingot", 1}, {"gold_ingot", 1}, {"stick", 1},
     {"bowl", 1}, {"mushroom_stew", 1}, {"string", 1}, {"feather", 1}, {"gunpowder", 1}, {"seeds_wheat", 1},
     {"wheat", 1}, {"bread", 1}, {"flint", 1}, {"porkchop_raw", 1}, {"porkchop_cooked", 1}, {"painting", 1},
     {"sign", 1}, {"door_wood", 1}, {"bucket", 4}, {"minecart_normal", 1}, {"saddle", 1}, {"door_iron", 1},
     {"redstone_dust", 1}, {"snowball", 1}, {"leather", 1}, {"brick", 1}, {"clay_ball", 1}, {"reeds", 1},
     {"paper", 1}, {"book_normal", 1}, {"slimeball", 1}, {"egg", 1}, {"compass_item", 1}, {"clock_item", 1},
     {"glowstone_dust", 1}, {"dye_powder", 16}, {"bone", 1}, {"sugar", 1}, {"cake", 1}, {"bed", 1}, {"shears", 1},
     {"melon", 1}, {"seeds_pumpkin", 1}, {"seeds_melon", 1}, {"beef_raw", 1}, {"beef_cooked", 1}, {"chicken_raw", 1},
     {"chicken_cooked", 1}, {"spawn_egg", 4}, {"carrot", 1}, {"potato", 1}, {"potato_baked", 1}, {"pumpkin_pie", 1},
     {"netherbrick", 1}, {"quartz", 1}, {"beetroot", 1}, {"seeds_beetroot", 1}, {"beetroot_soup", 1}},
    133};

// Pixel rectangle of a UV set.
struct Cell {
    int x, y, w, h;
    bool operator<(const Cell& o) const { return std::tie(x, y, w, h) < std::tie(o.x, o.y, o.w, o.h); }
};
// Rounds to whole pixels, so tiny errors of decimal fractions vanish. With a width of 256, u0 =
// 0.0625 and u1 = 0.125 give x = 16 and w = 16.
Cell cellOf(const Rect& r) {
    return Cell{static_cast<int>(std::lround(r[0] * r[4])), static_cast<int>(std::lround(r[1] * r[5])),
                static_cast<int>(std::lround((r[2] - r[0]) * r[4])), static_cast<int>(std::lround((r[3] - r[1]) * r[5]))};
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Atlas; failures
// then show the metadata path instead of a dump of the parameter.
void PrintTo(const Atlas& atlas, std::ostream* os) { *os << atlas.meta; }

class AtlasMeta : public ::testing::TestWithParam<Atlas> {};
}  // namespace

TEST_P(AtlasMeta, EveryEntryTheGameAsksForIsThereWithEnoughSets) {
    const Atlas& atlas = GetParam();
    const Meta meta = readMeta(atlas.meta);
    ASSERT_TRUE(meta.parsed) << atlas.meta << " is not a JSON array";
    // The message is built only when the check fails, and then problems has at least one element,
    // so front() is valid.
    EXPECT_TRUE(meta.problems.empty()) << meta.problems.front();
    size_t total = 0;
    for (const auto& [name, sets] : atlas.entries) {
        SCOPED_TRACE(name);
        // Ends the test at the first missing name, since at() below would throw for it.
        ASSERT_EQ(meta.sets.count(name), 1u) << "missing entry";
        EXPECT_GE(meta.sets.at(name).size(), static_cast<size_t>(sets));
        total += meta.sets.at(name).size();
    }
    // Every listed name was found above, so equal sizes mean that the file has no entry beyond the
    // list and none twice.
    EXPECT_EQ(meta.order.size(), atlas.entries.size());
    // The listed minimums add up to exactly totalSets, 204 for the terrain and 133 for the items.
    // Together with the minimum checks this leaves no room for a surplus set in any entry. When an
    // entry gains a set, both its count and the total have to change.
    EXPECT_EQ(total, atlas.totalSets);
}

TEST_P(AtlasMeta, RectanglesAreExactCellsInsideTheRealImage) {
    const Atlas& atlas = GetParam();
    const Meta meta = readMeta(atlas.meta);
    const AssetImage image = AssetImage::load(atlas.image);
    ASSERT_TRUE(meta.parsed && image.ok());
    for (const auto& [name, sets] : meta.sets)
        for (size_t i = 0; i < sets.size(); ++i) {
            SCOPED_TRACE(name + " set " + std::to_string(i));
            const Rect& r = sets[i];
            // Must be fatal: the checks below and cellOf() index all six numbers.
            ASSERT_EQ(r.size(), 6u);
            EXPECT_EQ(r[4], image.width);
            EXPECT_EQ(r[5], image.height);
            EXPECT_TRUE(r[0] >= 0 && r[0] < r[2] && r[2] <= 1.0);
            EXPECT_TRUE(r[1] >= 0 && r[1] < r[3] && r[3] <= 1.0);
            const Cell c = cellOf(r);
            // Exact 16-pixel cell edges, no inset.
            EXPECT_DOUBLE_EQ(r[0] * r[4], c.x);
            // These products are compared unrounded because cellOf() would hide a small inset: an
            // edge at 16.1 still rounds to 16.
            EXPECT_DOUBLE_EQ(r[3] * r[5], c.y + c.h);
            EXPECT_EQ(c.x % 16, 0);
            EXPECT_EQ(c.y % 16, 0);
            EXPECT_EQ(c.w, 16);
            EXPECT_EQ(c.h, 16);
        }
}

// The index follows the order in Values(), so 0 is the terrain; swapping the two arguments would
// swap the test names.
INSTANTIATE_TEST_SUITE_P(BothAtlases, AtlasMeta, ::testing::Values(kTerrain, kItems),
                         [](const auto& info) { return info.index == 0 ? std::string("Terrain") : std::string("Items"); });

TEST(TerrainMeta, AnimatedRectanglesAreExclusive) {
    const Meta meta = readMeta(kTerrain.meta);
    ASSERT_TRUE(meta.parsed);
    // The animations overwrite these areas every frame: one cell for the
    // still textures and fire, a 32 x 32 block for the flowing sides.
    struct Area {
        std::string name;
        int size;
    };
    const std::vector<Area> animated = {
        {"fire", 16}, {"still_water", 16}, {"still_lava", 16}, {"flowing_water", 32}, {"flowing_lava", 32}};
    for (const Area& a : animated) {
        SCOPED_TRACE(a.name);
        ASSERT_EQ(meta.sets.at(a.name).size(), 1u);
        // A flowing entry has a single 16-pixel set, the first cell of its block; the 32 x 32 area
        // is measured from that corner.
        const Cell own = cellOf(meta.sets.at(a.name)[0]);
        EXPECT_EQ(own.x % a.size, 0);
        EXPECT_EQ(own.y % a.size, 0);
        EXPECT_LE(own.x + a.size, 256);
        EXPECT_LE(own.y + a.size, 256);
        for (const auto& [name, sets] : meta.sets) {
            if (name == a.name) continue;
            for (const Rect& r : sets) {
                const Cell c = cellOf(r);
                // Areas that only touch do not overlap. For a block at x = 32 with size 32, a cell
                // at x = 64 is free while one at x = 48 in the same rows collides.
                const bool overlaps = c.x < own.x + a.size && own.x < c.x + c.w && c.y < own.y + a.size && own.y < c.y + c.h;
                EXPECT_FALSE(overlaps) << name << " uses the animated area";
            }
        }
    }
}

TEST(ItemsMeta, ArmourSlotCellsStayReserved) {
    const Meta meta = readMeta(kItems.meta);
    const AssetImage items = AssetImage::load(kItems.image);
    ASSERT_TRUE(meta.parsed && items.ok());
    for (const auto& [name, sets] : meta.sets)
        for (const Rect& r : sets) {
            const Cell c = cellOf(r);
            // Column 240 is the last of a 256-pixel atlas, and y below 64 covers its top four
            // cells, one per armour slot.
            EXPECT_FALSE(c.x == 240 && c.y < 64) << name;
        }
    // The armour screen draws these cells by position: each holds a picture.
    for (int slot = 0; slot < 4; ++slot) {
        // Counts pixels with alpha 255, each comparison adding 0 or 1; more than 10 of the 256 in
        // a cell pass as a picture.
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) opaque += items.at(240 + x, slot * 16 + y)[3] == 255;
        EXPECT_GT(opaque, 10) << "slot " << slot;
    }
}

/*
 * Checks hand tools: which tiles they harvest, how fast they dig, how hard they hit, how they wear
 * and what a hoe does to the ground. Several tests walk a table and print a label for the failing
 * row. A tool is asked directly through its Item static or through an ItemInstance, whose aux
 * value counts wear up from 0. The tables hold addresses of the Item and Tile statics, so the
 * pointers behind them are read when the loop runs. The hoe tests also change the fixture's level
 * and read tiles and entities back from it.
 */
#include <gtest/gtest.h>

#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

// Adds nothing to RealLevelTest; it gives the tests below their suite name.
class ToolItemTest : public RealLevelTest {};

} // namespace

TEST_F(ToolItemTest, HarvestMatrixByTier) {
    struct Row {
        const char* name;
        Item** tool;
        Tile** tile;
        // Tier and tile kind both count: a stone pickaxe harvests iron ore but not gold ore, while
        // a wooden one harvests netherrack yet not dirt.
        bool harvests;
    } rows[] = {
        {"wood pick, iron ore", &Item::pickAxe_wood, &Tile::ironOre, false},
        {"gold pick, iron ore", &Item::pickAxe_gold, &Tile::ironOre, false},
        {"stone pick, iron ore", &Item::pickAxe_stone, &Tile::ironOre, true},
        {"stone pick, lapis", &Item::pickAxe_stone, &Tile::lapisOre, true},
        {"stone pick, gold ore", &Item::pickAxe_stone, &Tile::goldOre, false},
        {"iron pick, gold ore", &Item::pickAxe_iron, &Tile::goldOre, true},
        {"iron pick, lit redstone", &Item::pickAxe_iron, &Tile::redStoneOre_lit, true},
        {"iron pick, obsidian", &Item::pickAxe_iron, &Tile::obsidian, false},
        {"emerald pick, obsidian", &Item::pickAxe_emerald, &Tile::obsidian, true},
        {"emerald pick, glowing obsidian", &Item::pickAxe_emerald, &Tile::glowingObsidian, true},
        {"wood pick, unlisted stone (netherrack)", &Item::pickAxe_wood, &Tile::netherrack, true},
        {"wood pick, dirt", &Item::pickAxe_wood, &Tile::dirt, false},
        {"shovel, snow", &Item::shovel_wood, &Tile::snow, true},
        {"shovel, top snow", &Item::shovel_wood, &Tile::topSnow, true},
        {"shovel, stone", &Item::shovel_emerald, &Tile::rock, false},
        {"sword, web", &Item::sword_wood, &Tile::web, true},
        {"sword, leaves", &Item::sword_wood, &Tile::leaves, false},
        {"shears, web", &Item::shears, &Tile::web, true},
        {"shears, wool", &Item::shears, &Tile::cloth, false},
        {"hatchet, wood", &Item::hatchet_emerald, &Tile::wood, false},
        {"hoe, dirt", &Item::hoe_iron, &Tile::dirt, false},
    };
    for (const Row& r : rows) {
        // A null static ends the test here, before the call below would dereference it.
        ASSERT_NE(*r.tool, nullptr) << r.name;
        ASSERT_NE(*r.tile, nullptr) << r.name;
        EXPECT_EQ((*r.tool)->canDestroySpecial(*r.tile), r.harvests) << r.name;
    }
}

TEST_F(ToolItemTest, DigSpeedsByTierAndMaterial) {
    struct Row {
        const char* name;
        Item** tool;
        Tile** tile;
        // 1.0 is the speed of a tool that gets no bonus on the tile, such as a pickaxe on dirt. A
        // sword never drops that low in this table: it keeps 1.5 even on stone.
        float speed;
    } rows[] = {
        {"gold pick, stone", &Item::pickAxe_gold, &Tile::rock, 12.0f},
        {"wood pick, stone", &Item::pickAxe_wood, &Tile::rock, 2.0f},
        {"iron pick, unlisted metal (iron bars)", &Item::pickAxe_iron, &Tile::ironFence, 6.0f},
        {"stone pick, dirt", &Item::pickAxe_stone, &Tile::dirt, 1.0f},
        {"emerald shovel, sand", &Item::shovel_emerald, &Tile::sand, 8.0f},
        {"shovel, unlisted tile", &Item::shovel_emerald, &Tile::rock, 1.0f},
        {"hatchet, unlisted wood (fence)", &Item::hatchet_stone, &Tile::fence, 4.0f},
        {"hatchet, stone", &Item::hatchet_stone, &Tile::rock, 1.0f},
        {"sword, web", &Item::sword_iron, &Tile::web, 15.0f},
        {"sword, leaves", &Item::sword_iron, &Tile::leaves, 1.5f},
        {"sword, stone", &Item::sword_iron, &Tile::rock, 1.5f},
        {"shears, leaves", &Item::shears, &Tile::leaves, 15.0f},
        {"shears, web", &Item::shears, &Tile::web, 15.0f},
        {"shears, wool", &Item::shears, &Tile::cloth, 5.0f},
        {"shears, dirt", &Item::shears, &Tile::dirt, 1.0f},
    };
    for (const Row& r : rows) {
        ItemInstance stack(*r.tool);
        EXPECT_FLOAT_EQ(stack.getDestroySpeed(*r.tile), r.speed) << r.name;
    }
    ItemInstance sword(Item::sword_iron);
    // With no tile given the sword must still answer its general 1.5, so getDestroySpeed has to
    // cope with a null tile.
    EXPECT_FLOAT_EQ(Item::sword_iron->getDestroySpeed(&sword, nullptr), 1.5f) << "no tile";
}

TEST_F(ToolItemTest, AttackDamageByKindAndTier) {
    struct Row {
        Item** tool;
        int damage;
    } rows[] = {{&Item::sword_wood, 4},     {&Item::sword_emerald, 7}, {&Item::sword_gold, 4},
                {&Item::shovel_stone, 2},   {&Item::pickAxe_iron, 4},  {&Item::hatchet_emerald, 6},
                {&Item::hatchet_gold, 3},   {&Item::hoe_emerald, 1},   {&Item::shears, 1}};
    // The damage asked for here depends on the tool alone, so a null target is passed. The rows
    // have no name, and the item id marks a failure instead.
    for (const Row& r : rows) EXPECT_EQ((*r.tool)->getAttackDamage(nullptr), r.damage) << (*r.tool)->id;
}

TEST_F(ToolItemTest, WearPerBrokenTileAndPerHit) {
    struct Row {
        const char* name;
        Item** tool;
        Tile** mined;
        int perTile;
        // What mineBlock returns. In these rows it is true exactly where the tile cost the tool
        // some wear.
        bool mineAnswer;
        int perHit;
    } rows[] = {
        {"pickaxe", &Item::pickAxe_iron, &Tile::rock, 1, true, 2},
        {"shovel", &Item::shovel_iron, &Tile::dirt, 1, true, 2},
        {"sword", &Item::sword_iron, &Tile::rock, 2, true, 1},
        {"shears on leaves", &Item::shears, &Tile::leaves, 1, true, 0},
        {"shears on wool", &Item::shears, &Tile::cloth, 0, false, 0},
        {"hoe", &Item::hoe_iron, &Tile::dirt, 0, false, 0},
    };
    // One player serves all rows. The tool is not in his hand; wear is read from the stack on
    // which the call was made.
    auto player = playerWith(ItemInstance());
    for (const Row& r : rows) {
        ItemInstance stack(*r.tool);
        // Only the tile's id is handed over, so no such tile has to stand at 0, 0, 0.
        EXPECT_EQ(stack.mineBlock((*r.mined)->id, 0, 0, 0, player.get()), r.mineAnswer) << r.name;
        EXPECT_EQ(stack.getAuxValue(), r.perTile) << r.name;
        // Hitting gets a fresh stack, otherwise the wear from mining would be added: the pickaxe
        // would read 1 + 2 = 3 instead of 2.
        ItemInstance hitter(*r.tool);
        hitter.hurtEnemy(nullptr, player.get());
        EXPECT_EQ(hitter.getAuxValue(), r.perHit) << r.name;
    }
}

TEST_F(ToolItemTest, ShearsLast238UsesAndTheNextBreaksThem) {
    ItemInstance shears(Item::shears);
    // Leaves cost one wear per call, so after 238 calls the aux value is 238 and the stack still
    // counts 1. No player is needed for wear to be counted.
    for (int i = 0; i < 238; i++) shears.mineBlock(Tile::leaves->id, 0, 0, 0, nullptr);
    EXPECT_EQ(shears.count, 1);
    EXPECT_EQ(shears.getAuxValue(), 238);
    // Use number 239 goes past the limit and takes the stack's count from 1 to 0. It is made on
    // web, which therefore wears shears just as leaves do.
    shears.mineBlock(Tile::web->id, 0, 0, 0, nullptr);
    EXPECT_EQ(shears.count, 0) << "broken";
}

TEST_F(ToolItemTest, SwordUseStartsNoUse) {
    auto player = playerWith(ItemInstance(Item::sword_wood));
    // Points at the stack the player holds, so the comparison below is by identity: use must hand
    // back that very stack, not an equal copy.
    ItemInstance* held = player->getSelectedItem();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->use(level.get(), player.get()), held);
    EXPECT_FALSE(player->isUsingItem());
    // The long duration does not mean that use begins one; the player stays idle, as checked
    // above.
    EXPECT_EQ(Item::sword_wood->getMaxUseDuration(), 72000);
}

TEST_F(ToolItemTest, HoeTillsGrassAndDirtFromAboveOnly) {
    struct Row {
        const char* name;
        Tile** ground;
        Tile** above;
        // Faces 1 and 3 till and face 0 is refused, so a side counts like the top.
        int face;
        bool client;
        bool used;
        bool tilled;
        int wear;
    } rows[] = {
        {"dirt from above", &Tile::dirt, nullptr, 1, false, true, true, 1},
        {"grass from the side", &Tile::grass, nullptr, 3, false, true, true, 1},
        {"grass from below", &Tile::grass, nullptr, 0, false, false, false, 0},
        {"grass under a block", &Tile::grass, &Tile::rock, 1, false, false, false, 0},
        {"stone", &Tile::rock, nullptr, 1, false, false, false, 0},
        {"client: sound and wear only", &Tile::grass, nullptr, 1, true, true, false, 1},
    };
    const int x = 4, y = GROUND, z = 4;
    for (const Row& r : rows) {
        // A new level for every row keeps farmland or a covering block of an earlier row out of
        // the next one, and lets the row choose client or host.
        level = makeLevel(r.client);
        level->setTile(x, y, z, (*r.ground)->id, 3);
        // Rows without a covering tile rely on the fresh level having nothing there that stops the
        // hoe.
        if (r.above != nullptr) level->setTile(x, y + 1, z, (*r.above)->id, 3);
        auto player = playerWith(ItemInstance());
        ItemInstance hoe(Item::hoe_stone);
        EXPECT_EQ(hoe.useOn(player.get(), level.get(), x, y, z, r.face, 0, 0, 0), r.used) << r.name;
        // On a client the hoe reports success and wears by 1, yet the ground stays grass, so use
        // and tilling are compared separately.
        EXPECT_EQ(level->getTile(x, y, z) == Tile::farmland->id, r.tilled) << r.name;
        EXPECT_EQ(hoe.getAuxValue(), r.wear) << r.name;
    }
}

TEST_F(ToolItemTest, TilledGrassDropsASeedAboutOneTimeInEight) {
    int seeds = 0, beetroot = 0;
    const int tries = 800;
    for (int i = 0; i < tries; i++) {
        // Gives each try its own cell, filling 16 x 16 layers downwards. Try 300 has x = 12, z =
        // 18 % 16 = 2 and y = GROUND - 2; 800 tries reach into a fourth layer.
        const int x = i % 16, z = (i / 16) % 16, y = GROUND - 1 - (i / 256);
        level->setTile(x, y, z, Tile::grass->id, 3);
        // Clears the cell above, since a hoe refuses covered grass. Below the first layer that
        // cell is ground tilled earlier: for try 300 it is the cell of try 44.
        level->setTile(x, y + 1, z, 0, 3);
        ItemInstance hoe(Item::hoe_emerald);
        hoe.useOn(nullptr, level.get(), x, y, z, 1, 0, 0, 0);
    }
    for (Entity* e : level->entities) {
        auto* item = dynamic_cast<ItemEntity*>(e);
        // The level may hold entities that are not dropped items; the cast gives null for those.
        if (item == nullptr) continue;
        EXPECT_EQ(item->pickupDelay, 10);
        if (item->item.item == Item::seeds_wheat) seeds++;
        if (item->item.item == Item::seeds_beetroot) beetroot++;
    }
    // The expected number is 800 / 8 = 100. The drops are random, so anything from 51 to 199
    // passes.
    EXPECT_GT(seeds + beetroot, tries / 8 / 2);
    EXPECT_LT(seeds + beetroot, tries / 8 * 2);
    EXPECT_LT(beetroot, seeds) << "beetroot seeds are the rare one";

    level->setTile(3, GROUND, 3, Tile::dirt->id, 3);
    // Seeds from the grass still lie in the level, so the check below compares with this count,
    // not with zero.
    const size_t before = level->entities.size();
    for (int i = 0; i < 50; i++) {
        // The hoe has turned the cell into farmland in the round before, so dirt is put back for
        // each try. At one seed in eight, 50 tries without any would come by luck only about once
        // in 800 runs.
        level->setTile(3, GROUND, 3, Tile::dirt->id, 3);
        ItemInstance hoe(Item::hoe_emerald);
        hoe.useOn(nullptr, level.get(), 3, GROUND, 3, 1, 0, 0, 0);
    }
    EXPECT_EQ(level->entities.size(), before) << "tilled dirt never drops a seed";
}

/*
 * Tests tiles that react to events: TNT being lit, powered or blown up, snow and ice melting or
 * being dug, and redstone ore lighting up when touched. Each test places tiles near the ground
 * height, calls the tile's handler directly or sends it random ticks, and then looks at the cell,
 * the entities, the drops or the effects recorded by a listener. Rows usually start from a new
 * level, so that entities and light from one case do not leak into the next. Tiles and items are
 * shared statics, so a changed item property has to be put back.
 */
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "world/entity/item/PrimedTnt.h"
#include "world/support/EffectListener.h"
#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

// A tile that always sends a signal.
class SignalTile : public Tile {
public:
    // Only the signal matters, so the tile is neither a cube nor solid. Both getSignal forms
    // answer true, which makes the result independent of the side asked about.
    explicit SignalTile(int id) : Tile(id, Material::decoration) {}
    bool isSignalSource() override { return true; }
    bool isCubeShaped() override { return false; }
    bool isSolidRender() override { return false; }
    bool getSignal(LevelSource*, int, int, int, int) override { return true; }
    bool getSignal(LevelSource*, int, int, int) override { return true; }
};

class TntTileTest : public NaturalWorld {
protected:
    static constexpr int Y = GROUND;

    // The pointers are borrowed from the level's entity list and are good only while that level
    // exists, so callers ask again after makeLevel.
    std::vector<PrimedTnt*> primed() {
        std::vector<PrimedTnt*> out;
        for (Entity* e : level->entities) {
            if (auto* p = dynamic_cast<PrimedTnt*>(e)) out.push_back(p);
        }
        return out;
    }
};

} // namespace

TEST_F(TntTileTest, DestroyPrimesOnlyWithDataBitZeroOnAHost) {
    struct Row {
        const char* name;
        bool client;
        int data;
        int primed;
    } rows[] = {{"lit", false, 1, 1}, {"broken by hand", false, 0, 0}, {"on a client", true, 1, 0}};
    for (const Row& r : rows) {
        // The new level makes the primed count start at zero for each row.
        makeLevel(0, r.client);
        EffectListener effects;
        level->addListener(&effects);
        // Called directly with the data value under test; no tile has to stand in the cell. Data 1
        // has bit 0 set and primes, data 0 does not, and on a client even data 1 does nothing.
        Tile::tnt->destroy(level.get(), 32, Y, 32, r.data);
        ASSERT_EQ((int)primed().size(), r.primed) << r.name;
        if (r.primed > 0) {
            // The entity starts at the centre of the cell, 32 + 0.5 on x.
            EXPECT_FLOAT_EQ(primed()[0]->x, 32.5f);
            EXPECT_FLOAT_EQ(primed()[0]->y, Y + 0.5f);
            EXPECT_EQ(effects.sounds, std::vector<std::string>{"random.fuse"});
        }
        level->removeListener(&effects);
    }
}

TEST_F(TntTileTest, CaughtInAnExplosionItGoesOffWithinTenToTwentyNineTicks) {
    // lo starts at INT_MAX, so a run that primes nothing fails the first check. With twenty
    // equally likely fuses, 400 explosions all but surely show both 10 and 29, which tests the
    // exact ends of the range and not just its limits.
    int lo = INT_MAX, hi = 0;
    for (int i = 0; i < 400; i++) Tile::tnt->wasExploded(level.get(), 32, Y, 32);
    for (PrimedTnt* p : primed()) {
        lo = std::min(lo, p->fuse);
        hi = std::max(hi, p->fuse);
    }
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 29);
}

TEST_F(TntTileTest, FlintAndSteelLightsItAndOtherItemsDoNot) {
    HandPlayer player;
    struct Row {
        const char* name;
        Item* held;
        bool used;
    } rows[] = {{"flint and steel", Item::flintAndSteel, true}, {"flint", Item::flint, false}, {"nothing", nullptr, false}};
    for (const Row& r : rows) {
        makeLevel();
        // The same player serves all rows, so the hand must be emptied explicitly when a row holds
        // nothing.
        if (r.held != nullptr) player.hold(ItemInstance(r.held, 1, 0));
        else player.held.reset();
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::tnt->id, 0);
        // Three effects have to agree: the return value, the cell turning to air and a single
        // primed entity.
        EXPECT_EQ(Tile::tnt->use(level.get(), 32, Y, 32, &player), r.used) << r.name;
        EXPECT_EQ(level->getTile(32, Y, 32) == 0, r.used) << r.name;
        EXPECT_EQ((int)primed().size(), r.used ? 1 : 0) << r.name;
    }
}

TEST_F(TntTileTest, LightingWearsTheFlintAndSteelUnlessThePlayerBuildsInstantly) {
    // The wear rows need a limit to count against. The item is shared with other tests, so the
    // limit is set back to 0 after the loop.
    Item::flintAndSteel->maxDamage = 64;
    HandPlayer player;
    // Damage equal to the limit is still a usable item. The third row starts at 64, one more use
    // passes the limit, and the stack drops to count 0 with its damage back at 0.
    struct Row {
        const char* name;
        bool instabuild;
        int damageBefore, damageAfter, countAfter;
    } rows[] = {
        {"survival", false, 0, 1, 1},
        {"instant building", true, 0, 0, 1},
        {"the last use breaks it", false, 64, 0, 0},
    };
    for (const Row& r : rows) {
        makeLevel();
        player.abilities.instabuild = r.instabuild;
        player.hold(ItemInstance(Item::flintAndSteel, 1, r.damageBefore));
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::tnt->id, 0);
        EXPECT_TRUE(Tile::tnt->use(level.get(), 32, Y, 32, &player)) << r.name;
        EXPECT_EQ(player.held->getAuxValue(), r.damageAfter) << r.name;
        EXPECT_EQ(player.held->count, r.countAfter) << r.name;
    }
    Item::flintAndSteel->maxDamage = 0;
    // An item without durability takes no wear.
    ItemInstance flint(Item::flint, 3, 0);
    // A limit of 0 means no durability, so even five points change neither damage nor count. No
    // holder is passed, as none is needed here.
    flint.hurtAndBreak(5, nullptr);
    EXPECT_EQ(flint.getAuxValue(), 0);
    EXPECT_EQ(flint.count, 3);
}

TEST_F(TntTileTest, OnlyASignalFromASignalSourceIgnitesIt) {
    // init puts the tile in the table under 210, so the level can find it by id when the TNT asks
    // its neighbours for a signal.
    auto signal = std::make_unique<SignalTile>(210);
    signal->init();
    // The id reported as changed is independent of what stands next to the TNT. In the second and
    // third rows the signal tile is really there, but the reported id is 1 or 0, so nothing may
    // happen. In the last row 210 is reported with no such tile placed.
    struct Row {
        const char* name;
        int changedId;
        bool powered;
        int primed;
    } rows[] = {
        {"signal source, powered", 210, true, 1},
        {"plain tile, powered", 1, true, 0},
        {"air, powered", 0, true, 0},
        {"signal source, no signal", 210, false, 0},
    };
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::tnt->id, 0);
        if (r.powered) level->setTileAndDataNoUpdate(33, Y, 32, 210, 0);
        Tile::tnt->neighborChanged(level.get(), 32, Y, 32, 33, Y, 32, r.changedId);
        EXPECT_EQ((int)primed().size(), r.primed) << r.name;
        EXPECT_EQ(level->getTile(32, Y, 32) == 0, r.primed == 1) << r.name;
    }
    // The signal tile is a local and is destroyed when the test returns, before the fixture's
    // teardown. Dropping the level first ensures that it does not outlive a tile it contains.
    level.reset();
}

TEST_F(TntTileTest, TopSnowLiesOnSolidGroundMeltsInBlockLightAndGivesOneSnowball) {
    auto* snow = static_cast<TopSnowTile*>(Tile::topSnow);
    struct Place {
        const char* name;
        Tile* below;
        bool ok;
    } places[] = {{"stone", Tile::rock, true},   {"air", nullptr, false},
                  {"glass", Tile::glass, false},  {"leaves", Tile::leaves, false},
                  {"farmland", Tile::farmland, false}, {"ice", Tile::ice, true}};
    for (const Place& p : places) {
        // The ground goes into the cell at Y and the question is about the one above. A null entry
        // stands for air.
        level->setTileAndDataNoUpdate(32, Y, 32, p.below != nullptr ? p.below->id : 0, 0);
        EXPECT_EQ(snow->mayPlace(level.get(), 32, Y + 1, 32), p.ok) << p.name;
    }
    // Melting: block light 12 at the cell (a torch two away) melts, 11 keeps.
    struct Melt {
        int torchDistance;
        bool melts;
    } melts[] = {{2, true}, {3, false}};
    // The torch's light falls by one per cell from 14: two cells away leaves 12, three leaves 11.
    // The room is built anew for each distance so that only one torch counts.
    for (const Melt& m : melts) {
        makeLevel();
        shell(24, Y - 1, 24, 40, Y + 4, 40);
        fill(25, Y, 25, 39, Y, 39, Tile::rock->id);
        level->setTileAndDataNoUpdate(32, Y + 1, 32, snow->id, 0);
        put(32 - m.torchDistance, Y + 1, 32, Tile::torch, 5);
        randomTicks(32, Y + 1, 32, 1);
        EXPECT_EQ(level->getTile(32, Y + 1, 32) == 0, m.melts) << m.torchDistance;
        EXPECT_EQ((int)drops().size(), 0);
        // The snow block reads the same light at its cell: it melts while the
        // cell still holds the light it had, but once the light has settled
        // its own opaque cell is dark, so a settled snow block never melts.
        level->setTileAndDataNoUpdate(32, Y + 1, 32, Tile::snow->id, 0);
        randomTicks(32, Y + 1, 32, 1);
        EXPECT_EQ(level->getTile(32, Y + 1, 32) == 0, m.melts) << "snow block " << m.torchDistance;
        // Unlike the placement above, this one goes through the updating call and then lets the
        // light settle, so the earlier brightness of the cell is gone before the tick.
        level->setTileAndData(32, Y + 1, 32, Tile::snow->id, 0, 3);
        settleLight();
        randomTicks(32, Y + 1, 32, 1);
        EXPECT_EQ(level->getTile(32, Y + 1, 32), Tile::snow->id) << "settled snow block";
    }
    // Digging gives exactly one snowball; losing the ground crumbles it.
    makeLevel();
    HandPlayer player;
    level->setTileAndDataNoUpdate(32, Y, 32, snow->id, 0);
    // playerDestroy both drops the item and clears the cell. The level is new, so the drop list
    // must hold this snowball and nothing else.
    snow->playerDestroy(level.get(), &player, 32, Y, 32, 0);
    EXPECT_EQ(drops(), (std::vector<Drop>{{Item::snowBall->id, 0}}));
    EXPECT_EQ(level->getTile(32, Y, 32), 0);
    // Snow is set on glass without updates, although mayPlace would refuse it there. Removing the
    // glass with flags 3 informs the neighbours, and that is what makes the snow check its ground.
    level->setTileAndDataNoUpdate(40, Y, 40, Tile::glass->id, 0);
    level->setTileAndDataNoUpdate(40, Y + 1, 40, snow->id, 0);
    level->setTile(40, Y, 40, 0, 3);
    EXPECT_EQ(level->getTile(40, Y + 1, 40), 0);
    EXPECT_FLOAT_EQ(snow->getThickness(), 0.13f);
    EXPECT_EQ(snow->getTileType(), 4);
}

TEST_F(TntTileTest, IceMeltsInBlockLightOnlyAndLeavesWaterWhenBrokenOverSomething) {
    // Torch light again falls by one per cell: 14 - 5 = 9 melts the ice and 14 - 6 = 8 leaves it.
    // The daylight row has no torch and no closed room, to show that sky light does not count.
    struct Melt {
        const char* name;
        bool dark;
        int torchDistance;
        bool melts;
    } melts[] = {{"daylight", false, 0, false}, {"block light 9", true, 5, true}, {"block light 8", true, 6, false}};
    for (const Melt& m : melts) {
        makeLevel();
        if (m.dark) {
            shell(20, Y - 1, 20, 44, Y + 4, 44);
            fill(21, Y, 21, 43, Y, 43, Tile::rock->id);
            put(32 - m.torchDistance, Y + 1, 32, Tile::torch, 5);
        }
        level->setTileAndDataNoUpdate(32, Y + 1, 32, Tile::ice->id, 0);
        randomTicks(32, Y + 1, 32, 1);
        // Melting leaves still water, whereas breaking the ice, tested below, leaves Tile::water.
        EXPECT_EQ(level->getTile(32, Y + 1, 32) == Tile::calmWater->id, m.melts) << m.name;
    }
    HandPlayer player;
    struct Break {
        const char* name;
        Tile* below;
        bool water;
    } breaks[] = {{"over stone", Tile::rock, true}, {"over water", Tile::calmWater, true}, {"over air", nullptr, false}};
    for (const Break& b : breaks) {
        makeLevel();
        // The ice cell at Y + 5 is already air when playerDestroy is called, so water found there
        // afterwards was put there by the call. The cell below decides: stone or water gives
        // water, air gives none.
        level->setTileAndDataNoUpdate(32, Y + 4, 32, b.below != nullptr ? b.below->id : 0, 0);
        level->setTileAndDataNoUpdate(32, Y + 5, 32, 0, 0);
        Tile::ice->playerDestroy(level.get(), &player, 32, Y + 5, 32, 0);
        EXPECT_EQ(level->getTile(32, Y + 5, 32) == Tile::water->id, b.water) << b.name;
        EXPECT_EQ((int)drops().size(), 0) << b.name;
    }
    EXPECT_FLOAT_EQ(Tile::ice->friction, 0.98f);
}

TEST_F(TntTileTest, RedstoneOreLightsWhenTouchedAndDarkensOnARandomTick) {
    HandPlayer player;
    EffectListener effects;
    level->addListener(&effects);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::redStoneOre->id, 0);
    // use lights the ore but returns false, so the click is not consumed.
    EXPECT_FALSE(Tile::redStoneOre->use(level.get(), 32, Y, 32, &player));
    EXPECT_EQ(level->getTile(32, Y, 32), Tile::redStoneOre_lit->id);
    // Kept as a baseline because the listener goes on collecting: the touch on the lit ore must
    // raise the count above it.
    const int afterFirst = effects.count(8);
    EXPECT_GT(afterFirst, 0);
    // Touching the lit ore shows dust again without a change.
    Tile::redStoneOre_lit->stepOn(level.get(), 32, Y, 32, nullptr);
    EXPECT_EQ(level->getTile(32, Y, 32), Tile::redStoneOre_lit->id);
    EXPECT_GT(effects.count(8), afterFirst);
    // One random tick is enough to darken the ore. Only the lit id is registered for ticking,
    // since the dark ore has nothing to do over time.
    randomTicks(32, Y, 32, 1);
    EXPECT_EQ(level->getTile(32, Y, 32), Tile::redStoneOre->id);
    Tile::redStoneOre->attack(level.get(), 32, Y, 32, &player);
    EXPECT_EQ(level->getTile(32, Y, 32), Tile::redStoneOre_lit->id);
    EXPECT_FALSE(Tile::shouldTick[Tile::redStoneOre->id]);
    EXPECT_TRUE(Tile::shouldTick[Tile::redStoneOre_lit->id]);

    // Red dust appears outside uncovered faces only: six with air all round,
    // none when enclosed.
    struct Row {
        const char* name;
        Tile* around;
        int particles;
    } rows[] = {{"open", nullptr, 6}, {"enclosed", Tile::rock, 0}};
    for (const Row& r : rows) {
        const int id = r.around != nullptr ? r.around->id : 0;
        // Fills a cube of three cells a side around the tile, whose centre is then replaced by the
        // obsidian, so all six faces see the same neighbour.
        fill(39, Y + 9, 39, 41, Y + 11, 41, id);
        level->setTileAndDataNoUpdate(40, Y + 10, 40, Tile::glowingObsidian->id, 0);
        // The ore checks have left particles of the same type 8 in the listener, which would spoil
        // an exact count.
        effects.particles.clear();
        Tile::glowingObsidian->animateTick(level.get(), 40, Y + 10, 40, &level->random);
        EXPECT_EQ(effects.count(8), r.particles) << r.name;
        for (const auto& p : effects.particles) {
            // A particle is outside when at least one coordinate lies beyond the cell, so one
            // exactly on a face does not qualify.
            const bool outside = p.x < 40 || p.x > 41 || p.y < Y + 10 || p.y > Y + 11 || p.z < 40 || p.z > 41;
            EXPECT_TRUE(outside) << r.name;
        }
    }
    // The listener is a local of this test, so it is taken off the level before it goes out of
    // scope.
    level->removeListener(&effects);
}

/*
 * Checks the survival and creative game modes by calling them directly, without the game's tick or
 * the input devices. A test sets up a tile and a held stack, calls the mode, then compares the
 * level, the stack and the recorded sounds, particles and packets with exact expectations. Held
 * digging has a fixed order: the first continueDestroyBlock on a position only remembers it, and
 * progress starts with the next call, so the survival tests make one call before they count. Where
 * the timing itself is under test, a tile with a chosen progress per tick takes tool and material
 * out of the sum.
 */
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "client/Options.h"
#include "platform/AppPlatform.h"
#include "platform/ImageData.h"
#include "client/support/ModeWorld.h"
#include "math/Vec3.h"
#include "world/entity/player/Abilities.h"
#include "world/item/Item.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// A tile of a free id that gives a fixed share of progress per tick.
class FixedProgressTile : public Tile {
public:
    FixedProgressTile(int id, float progress) : Tile(id, Material::dirt), progress(progress) {}
    // Ignores the player, so the held tool has no say: 0.25 means four ticks of progress with
    // whatever is in hand.
    float getDestroyProgress(Player*) override { return progress; }
    float progress;
};

// Searches downwards from 255 and stops before 0, the value getTile gives for an empty position.
// When all ids are taken it returns -1, which placeFixedTile turns into a test failure.
int freeTileId() {
    for (int id = 255; id > 0; --id) {
        if (Tile::tiles[id] == nullptr) return id;
    }
    return -1;
}

class GameModeTest : public ModeWorldTest {
protected:
    // The recorded lines show this position as 8 63 10, so GROUND is 64, the first free layer
    // above the stone.
    static constexpr int X = 8, Y = GROUND - 1, Z = 10; // a stone tile in the ground

    void TearDown() override {
        fixedTile.reset();
        ModeWorldTest::TearDown();
    }

    // Puts a tile of the given progress per tick at (X, Y, Z).
    void placeFixedTile(float progress) {
        // A failed ASSERT returns from the function it stands in, so this helper has to return
        // void.
        const int id = freeTileId();
        ASSERT_GT(id, 0);
        fixedTile = std::make_unique<FixedProgressTile>(id, progress);
        fixedTile->init();
        put(X, Y, Z, id);
    }

    // Digging steps play at half the pitch, breaks at 0.8 of it.
    int digSteps() const {
        // Counts over the whole sound log, not since the last call, so callers compare running
        // totals.
        int n = 0;
        for (const std::string& line : sound->played) n += line.find(" pitch 0.5") != std::string::npos ? 1 : 0;
        return n;
    }

    // Looks the mode up on every call, so after useMode the tests talk to the mode the game holds
    // now and not to an earlier one.
    GameMode& mode() { return *game.gameMode; }

    // Null until placeFixedTile has run. Owns the tile whose id the level then holds at the test
    // position.
    std::unique_ptr<FixedProgressTile> fixedTile;
};

// ---- survival digging ----

TEST_F(GameModeTest, SurvivalBreaksAQuarterTileOnTheFourthTickAfterTheFirstAndThenRests) {
    // 0.25 is exact in binary floating point: the sums are 0.25, 0.5, 0.75 and 1.0, so no rounding
    // can move the break to another tick.
    placeFixedTile(0.25f);
    struct Step {
        const char* name;
        float progress;
        bool tileLeft;
        // Running total of dig steps: the 1 that stays through the later rows means that no second
        // step was played.
        int stepSounds;
        // Ticks of rest left after the call. The break sets it to 5 and each further call takes
        // one off.
        int delay;
    };
    // One row per call of the held destroy input.
    const Step script[] = {
        {"a new position is only remembered", 0.0f, true, 0, 0},
        {"first tick of progress plays a step", 0.25f, true, 1, 0},
        {"second tick", 0.5f, true, 1, 0},
        {"third tick", 0.75f, true, 1, 0},
        {"fourth tick breaks the tile", 0.0f, false, 1, 5},
        {"rest 1", 0.0f, false, 1, 4},
        {"rest 2", 0.0f, false, 1, 3},
        {"rest 3", 0.0f, false, 1, 2},
        {"rest 4", 0.0f, false, 1, 1},
        {"rest 5", 0.0f, false, 1, 0},
    };
    const int id = fixedTile->id;
    for (const Step& step : script) {
        // The calls go on against the now empty position after the break, as they do while a
        // player keeps the key down; these five calls only count the delay down from 5 to 0.
        mode().continueDestroyBlock(X, Y, Z, 1);
        EXPECT_FLOAT_EQ(mode().destroyProgress, step.progress) << step.name;
        EXPECT_EQ(level->getTile(X, Y, Z) == id, step.tileLeft) << step.name;
        EXPECT_EQ(digSteps(), step.stepSounds) << step.name;
        EXPECT_EQ(mode().destroyDelay, step.delay) << step.name;
    }
    EXPECT_EQ(digSteps(), 1);
    // One break and nothing else: the crack lines that ticks of the whole game record do not come
    // from the mode's own calls.
    EXPECT_EQ(particles->calls, std::vector<std::string>{"destroy 8 63 10"});
}

TEST_F(GameModeTest, SurvivalStepSoundEveryFourthTickOfDigging) {
    placeFixedTile(0.1f);
    mode().continueDestroyBlock(X, Y, Z, 1); // remembers the tile
    std::vector<int> soundTicks;
    // Nine ticks of 0.1 reach about 0.9, so the tile is still whole at the end and no break sound
    // gets into the log. A step on ticks 1, 5 and 9 shows a gap of four.
    for (int tick = 1; tick <= 9; ++tick) {
        const size_t before = sound->played.size();
        mode().continueDestroyBlock(X, Y, Z, 1);
        if (sound->played.size() > before) soundTicks.push_back(tick);
    }
    EXPECT_EQ(soundTicks, (std::vector<int>{1, 5, 9}));
    // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
    // played.
    ASSERT_FALSE(sound->played.empty());
    // The dig step of a tile of the normal sound type: a quarter of the
    // break volume at half the pitch, at the tile's centre.
    EXPECT_EQ(sound->played.front(), "step.stone at 8.5 63.5 10.5 volume 0.25 pitch 0.5");
}

TEST_F(GameModeTest, SurvivalMovingToAnotherTileResetsProgressWithoutBreaking) {
    placeFixedTile(0.25f);
    mode().continueDestroyBlock(X, Y, Z, 1);
    mode().continueDestroyBlock(X, Y, Z, 1);
    // The first of the three calls only remembers the tile, the other two add 0.25 each, which
    // makes 0.5.
    mode().continueDestroyBlock(X, Y, Z, 1);
    EXPECT_FLOAT_EQ(mode().destroyProgress, 0.5f);
    // A new position costs a remembering call again. Both progress values and the tick counter
    // restart, so the neighbour gains nothing from the 0.5 gathered on the first tile.
    mode().continueDestroyBlock(X + 1, Y, Z, 1);
    EXPECT_FLOAT_EQ(mode().destroyProgress, 0.0f);
    EXPECT_FLOAT_EQ(mode().oDestroyProgress, 0.0f);
    EXPECT_EQ(mode().destroyTicks, 0);
    EXPECT_EQ(level->getTile(X, Y, Z), fixedTile->id);
    EXPECT_EQ(level->getTile(X + 1, Y, Z), Tile::rock->id);
    // A dig given up halfway is not reported to the peers.
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(GameModeTest, SurvivalStopKeepsThePositionButDropsProgressAndDelay) {
    placeFixedTile(0.25f);
    // The cast is unchecked and relies on the fixture starting a test in survival mode.
    auto& survival = static_cast<SurvivalMode&>(mode());
    survival.continueDestroyBlock(X, Y, Z, 1);
    survival.continueDestroyBlock(X, Y, Z, 1);
    // Set by hand, because no tile was broken here and the delay would be 0 anyway. A delay that
    // outlived the stop would also turn the next call into a rest, with no progress.
    survival.destroyDelay = 3;
    survival.stopDestroyBlock();
    EXPECT_FLOAT_EQ(survival.destroyProgress, 0.0f);
    EXPECT_EQ(survival.destroyDelay, 0);
    EXPECT_EQ(survival.xDestroyBlock, X);
    // The same tile goes on from nothing without being remembered again.
    survival.continueDestroyBlock(X, Y, Z, 1);
    // 0.25 on the very first call shows that the position was kept: a forgotten one would have
    // used this call to remember it and left 0.
    EXPECT_FLOAT_EQ(survival.destroyProgress, 0.25f);
}

TEST_F(GameModeTest, SurvivalProgressDependsOnToolAndTile) {
    struct Case {
        const char* name;
        // Address of the static pointer, followed only inside the loop, where the tile itself is
        // needed.
        Tile** tile;
        Item** tool; // null: bare hand
        float afterFiveTicks;
    };
    // Stone breaks in 1, dirt in 0.5; wood tools dig twice, stone tools
    // four times as fast as a hand; a tile the held stack cannot harvest
    // digs at a hundredth per destroy time.
    const Case cases[] = {
        {"stone by hand", &Tile::rock, nullptr, 5 * 0.01f},
        {"stone with a wooden pickaxe", &Tile::rock, &Item::pickAxe_wood, 5 * 2.0f / 30.0f},
        {"stone with a stone pickaxe", &Tile::rock, &Item::pickAxe_stone, 5 * 4.0f / 30.0f},
        {"stone with a wooden shovel", &Tile::rock, &Item::shovel_wood, 5 * 0.01f},
        {"dirt by hand", &Tile::dirt, nullptr, 5 * 1.0f / 0.5f / 30.0f},
        {"dirt with a wooden shovel", &Tile::dirt, &Item::shovel_wood, 5 * 2.0f / 0.5f / 30.0f },
        {"cobblestone with a stone pickaxe", &Tile::stoneBrick, &Item::pickAxe_stone, 5 * 4.0f / 2.0f / 30.0f},
    };
    for (const Case& c : cases) {
        // Starts each row afresh. "dirt by hand" comes after a row that held a wooden shovel; with
        // that shovel still in hand it would reach 0.667 instead of 0.333.
        useMode(false);
        if (c.tool != nullptr) hold(ItemInstance(*c.tool, 1, 0));
        put(X, Y, Z, (*c.tile)->id);
        mode().continueDestroyBlock(X, Y, Z, 1);
        for (int i = 0; i < 5; ++i) mode().continueDestroyBlock(X, Y, Z, 1);
        // The largest sum in the table is 5 * 4 / 30, about 0.667, so no tile breaks and sets its
        // progress back to 0. The tolerance covers the rounding of five additions against one
        // multiplication.
        EXPECT_NEAR(mode().destroyProgress, std::fmin(c.afterFiveTicks, 1.0f), 1e-4f) << c.name;
    }
}

TEST_F(GameModeTest, SurvivalHoldingBreaksAfterTheTicksTheToolNeedsAndDropsWhatItMayHarvest) {
    struct Case {
        const char* name;
        Tile** tile;
        Item** tool;
        // The first tick at which the sum reaches 1. Stone with a stone pickaxe gains 4 / 30 a
        // tick: 0.933 after seven, 1.067 after eight. Dirt with a stone shovel gains 4 / 0.5 / 30:
        // 0.8 after three, 1.067 after four.
        int ticksToBreak; // ticks of progress, after the one that remembers
        int drops;
    };
    const Case cases[] = {
        {"stone with a stone pickaxe drops cobblestone", &Tile::rock, &Item::pickAxe_stone, 8, 1},
        {"dirt with a wooden shovel", &Tile::dirt, &Item::shovel_wood, 8, 1},
        {"dirt with a stone shovel", &Tile::dirt, &Item::shovel_stone, 4, 1},
    };
    for (const Case& c : cases) {
        useMode(false);
        // Drops of the row before have to be gone before itemEntities counts again, or the second
        // row would find two.
        for (Entity* e : level->entities) e->remove();
        level->tickEntities();
        hold(ItemInstance(*c.tool, 1, 0));
        put(X, Y, Z, (*c.tile)->id);
        mode().continueDestroyBlock(X, Y, Z, 1);
        int ticks = 0;
        // The limit ends the loop if the tile never breaks; the count of 500 then fails the
        // comparison below.
        while (level->getTile(X, Y, Z) != 0 && ticks < 500) {
            mode().continueDestroyBlock(X, Y, Z, 1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksToBreak) << c.name;
        EXPECT_EQ(itemEntities(), c.drops) << c.name;
        EXPECT_EQ(player->getSelectedItem()->getAuxValue(), 1) << c.name << ": the tool wore by one";
    }
}

TEST_F(GameModeTest, SurvivalStartBreaksAnInstantTileAndHitsOnlyOnTheFirstTouch) {
    put(X, GROUND, Z, Tile::flower->id);
    mode().startDestroyBlock(X, GROUND, Z, 1);
    EXPECT_EQ(level->getTile(X, GROUND, Z), 0);
    EXPECT_EQ(session->of("RemoveBlock"), (std::vector<std::string>{
                                               "RemoveBlock " + std::to_string(player->entityId) + " 8 64 10"}));
    // A slow tile only takes the first hit.
    mode().startDestroyBlock(X, Y, Z, 1);
    // The packet check above comes before this call, so it covers the flower alone.
    EXPECT_EQ(level->getTile(X, Y, Z), Tile::rock->id);
}

TEST_F(GameModeTest, ABowInHandNeverStartsDestroying) {
    for (bool creative : {false, true}) {
        useMode(creative);
        hold(ItemInstance(Item::bow, 1, 0));
        // The flower is a good probe because any accepted first touch breaks it, in survival as
        // well as in creative.
        put(X, GROUND, Z, Tile::flower->id);
        mode().startDestroyBlock(X, GROUND, Z, 1);
        EXPECT_EQ(level->getTile(X, GROUND, Z), Tile::flower->id) << (creative ? "creative" : "survival");
    }
}

// ---- breaking itself ----

TEST_F(GameModeTest, BreakingPlaysParticlesTheBreakSoundAndTellsThePeers) {
    ASSERT_TRUE(mode().destroyBlock(X, Y, Z, 1));
    EXPECT_EQ(level->getTile(X, Y, Z), 0);
    EXPECT_EQ(particles->calls, std::vector<std::string>{"destroy 8 63 10"});
    // Stone's sound type: volume 1, pitch 1, break and step "step.stone".
    EXPECT_EQ(sound->played, std::vector<std::string>{"step.stone at 8.5 63.5 10.5 volume 1 pitch 0.8"});
    // Compares everything sent, not just the RemoveBlock lines, so an extra packet of another kind
    // would fail too.
    EXPECT_EQ(session->sent, (std::vector<std::string>{"RemoveBlock " + std::to_string(player->entityId) +
                                                      " 8 63 10"}));
}

TEST_F(GameModeTest, BreakingAirDoesNothingAtAll) {
    for (bool creative : {false, true}) {
        useMode(creative);
        EXPECT_FALSE(mode().destroyBlock(X, GROUND + 3, Z, 1));
    }
    EXPECT_TRUE(sound->played.empty());
    EXPECT_TRUE(particles->calls.empty());
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(GameModeTest, OfflineBreakingSendsNoPacket) {
    // With no network callback the game has nobody to tell, but the break itself must still
    // succeed.
    game.netCallback.reset();
    ASSERT_TRUE(mode().destroyBlock(X, Y, Z, 1));
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(GameModeTest, TheRestrictedRuleLetsOnlyLeavesAndPlantsBreak) {
    struct Case {
        const char* name;
        Tile** tile;
        bool restricted;
        bool breaks;
    };
    const Case cases[] = {
        {"stone, restricted", &Tile::rock, true, false},
        {"dirt, restricted", &Tile::dirt, true, false},
        {"leaves, restricted", &Tile::leaves, true, true},
        {"a flower, restricted", &Tile::flower, true, true},
        {"stone, free", &Tile::rock, false, true},
    };
    for (const Case& c : cases) {
        // The rule belongs to the level, not to the tile or the mode, so each row sets it, also
        // back to 0 for the free one.
        level->adventureSettings.leavesAndPlantsOnly = c.restricted ? 1 : 0;
        put(X, GROUND, Z, (*c.tile)->id);
        // Emptied for each row, so the size below is this row's own: 1 for a break, 0 for a
        // refusal.
        sound->played.clear();
        EXPECT_EQ(mode().destroyBlock(X, GROUND, Z, 1), c.breaks) << c.name;
        EXPECT_EQ(level->getTile(X, GROUND, Z) == 0, c.breaks) << c.name;
        EXPECT_EQ(sound->played.size(), c.breaks ? 1u : 0u) << c.name;
        level->setTile(X, GROUND, Z, 0, 3);
    }
}

TEST_F(GameModeTest, TheDestroyVibrationAsksThePlatformForTwentyFourMilliseconds) {
    // Records the length of each vibration asked for; the image overrides are there only so that
    // the class can be instantiated.
    class VibratingPlatform : public AppPlatform {
    public:
        std::string getImagePath(const std::string& name, bool) override { return name; }
        void loadPNG(ImageData&, const std::string&, bool) override {}
        void vibrate(int ms) override { buzzes.push_back(ms); }
        std::vector<int> buzzes;
    } platform;
    game.setPlatform(&platform);
    game.options.destroyVibration = true;
    ASSERT_TRUE(mode().destroyBlock(X, Y, Z, 1));
    game.options.destroyVibration = false;
    // Needs another tile, since the first is gone and breaking air returns false. Two breaks with
    // a single recorded buzz show that the option is obeyed.
    ASSERT_TRUE(mode().destroyBlock(X + 1, Y, Z, 1));
    // The platform is a local object, so the game must let go of the pointer before the test
    // returns.
    game.setPlatform(nullptr);
    EXPECT_EQ(platform.buzzes, std::vector<int>{24});
}

// ---- tool wear ----

TEST_F(GameModeTest, AToolOfOneUseLeftIsUsedUpAndDropsDependOnWhatItCouldHarvest) {
    struct Case {
        const char* name;
        Item** tool;
        Tile** tile;
        int drops;
    };
    const Case cases[] = {
        {"a worn pickaxe still harvests stone", &Item::pickAxe_wood, &Tile::rock, 1},
        {"a worn shovel cannot harvest stone", &Item::shovel_wood, &Tile::rock, 0},
    };
    for (const Case& c : cases) {
        useMode(false);
        for (Entity* e : level->entities) e->remove();
        level->tickEntities();
        // The third argument is the wear. At the maximum the tool still works for one more break
        // and is then gone.
        hold(ItemInstance(*c.tool, 1, (*c.tool)->getMaxDamage()));
        // Index of the inventory slot behind the selected one, read before the break so that both
        // views of the stack can be checked once the tool is used up.
        const int slot = player->inventory->getLinkedSlot(player->inventory->selectedSlot);
        ASSERT_GE(slot, 0) << c.name;
        put(X, Y, Z, (*c.tile)->id);
        // True in both rows: the shovel breaks the stone as well, it just gets no drop for it.
        EXPECT_TRUE(mode().destroyBlock(X, Y, Z, 1)) << c.name;
        EXPECT_EQ(player->getSelectedItem(), nullptr) << c.name << ": the slot is cleared";
        EXPECT_EQ(player->inventory->getItem(slot), nullptr) << c.name;
        // The pickaxe is gone by now, yet its stone still drops: the right to harvest must be
        // settled by the tool as it was before the wear.
        EXPECT_EQ(itemEntities(), c.drops) << c.name;
    }
}

// ---- creative ----

TEST_F(GameModeTest, CreativeHoldingOverARowBreaksOneTileEveryTenTicks) {
    useMode(true);
    // The input starts on the first tile and then sweeps along the row,
    // one tile further every tick.
    mode().startDestroyBlock(0, Y, Z, 1);
    std::vector<int> brokenAtTick;
    for (int tick = 1; tick <= 35; ++tick) {
        const size_t before = particles->calls.size();
        // The remainder keeps x between 0 and 15. The breaks at ticks 10, 20 and 30 fall on x 10,
        // 4 and 14, which are all still whole; the tiles met again after the wrap, such as 0 at
        // tick 16, come up when no break is due.
        mode().continueDestroyBlock(tick % 16, Y, Z, 1);
        if (particles->calls.size() > before) brokenAtTick.push_back(tick);
    }
    EXPECT_EQ(brokenAtTick, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(level->getTile(0, Y, Z), 0);
    EXPECT_EQ(level->getTile(10, Y, Z), 0);
    EXPECT_EQ(level->getTile(9, Y, Z), Tile::rock->id);
    // The one from the start call plus the three in the loop.
    EXPECT_EQ(session->of("RemoveBlock").size(), 4u);
    EXPECT_EQ(itemEntities(), 0) << "creative breaking drops nothing";
}

TEST_F(GameModeTest, CreativeBreakingPutsOutTheFireOnTheFace) {
    useMode(true);
    put(X, GROUND, Z, Tile::fire->id);
    // Face 1 points at the position above, where the fire stands, so a single call clears both the
    // fire and the stone.
    mode().startDestroyBlock(X, Y, Z, 1); // face 1: the top of the stone
    EXPECT_EQ(level->getTile(X, GROUND, Z), 0);
    EXPECT_EQ(level->getTile(X, Y, Z), 0);
}

TEST_F(GameModeTest, AbilitiesOfEachMode) {
    struct Case {
        const char* name;
        bool creative;
        // A column of its own, because creative leaves flying as it finds it while survival
        // switches it off.
        bool flyingBefore;
        Abilities expected;
    };
    const auto abilities = [](bool invulnerable, bool flying, bool mayfly, bool instabuild) {
        Abilities a;
        a.invulnerable = invulnerable;
        a.flying = flying;
        a.mayfly = mayfly;
        a.instabuild = instabuild;
        return a;
    };
    const Case cases[] = {
        {"survival clears everything", false, true, abilities(false, false, false, false)},
        {"creative grants, flying stays off", true, false, abilities(true, false, true, true)},
        {"creative grants, flying stays on", true, true, abilities(true, true, true, true)},
    };
    for (const Case& c : cases) {
        useMode(c.creative);
        // The other three flags start as the opposite of what the mode should set, so a flag that
        // initAbilities left alone would show up.
        Abilities a = abilities(!c.creative, c.flyingBefore, !c.creative, !c.creative);
        mode().initAbilities(a);
        EXPECT_EQ(a.invulnerable, c.expected.invulnerable) << c.name;
        EXPECT_EQ(a.flying, c.expected.flying) << c.name;
        EXPECT_EQ(a.mayfly, c.expected.mayfly) << c.name;
        EXPECT_EQ(a.instabuild, c.expected.instabuild) << c.name;
        EXPECT_EQ(mode().isCreativeType(), c.creative) << c.name;
        EXPECT_EQ(mode().isSurvivalType(), !c.creative) << c.name;
        EXPECT_EQ(mode().canHurtPlayer(), !c.creative) << c.name;
    }
}

TEST_F(GameModeTest, ReleasingADrawnBowInCreativeKeepsItsWear) {
    useMode(true);
    // Starts with wear 5 rather than 0, so a release that reset the wear would be noticed as well
    // as one that added to it.
    hold(ItemInstance(Item::bow, 1, 5));
    ItemInstance* bow = player->getSelectedItem();
    ASSERT_NE(bow, nullptr);
    ASSERT_EQ(bow->item, Item::bow);
    player->startUsingItem(*bow, bow->getMaxUseDuration() - 30);
    mode().releaseUsingItem(player.get());
    ASSERT_NE(player->getSelectedItem(), nullptr);
    EXPECT_EQ(player->getSelectedItem()->getAuxValue(), 5);
    EXPECT_FALSE(player->isUsingItem());
}

// ---- using items ----

TEST_F(GameModeTest, UsingAnItemOnInvisibleBedrockDoesNothing) {
    // The position above is free, so the dirt would have somewhere to go if the click were not
    // refused for this tile.
    put(X, GROUND, Z, Tile::invisible_bedrock->id);
    hold(ItemInstance(Tile::dirt, 5, 0));
    EXPECT_FALSE(mode().useItemOn(player.get(), level.get(), nullptr, X, GROUND, Z, 1,
                                  Vec3(X + 0.5f, GROUND + 1.0f, Z + 0.5f)));
    EXPECT_EQ(level->getTile(X, GROUND + 1, Z), 0);
    EXPECT_EQ(player->getSelectedItem()->count, 5);
}

TEST_F(GameModeTest, PlacingCostsNothingInCreativeAndOneInSurvival) {
    struct Case {
        const char* name;
        bool creative;
        int countAfter;
    };
    const Case cases[] = {{"survival", false, 4}, {"creative", true, 5}};
    for (const Case& c : cases) {
        useMode(c.creative);
        // Takes away the cloth the survival row placed, since both rows build on the same spot.
        level->setTile(X, GROUND, Z, 0, 3);
        hold(ItemInstance(Tile::cloth, 5, 3));
        // The stack argument is null, yet cloth is placed and, in survival, one is taken: the mode
        // goes by what the player has selected.
        EXPECT_TRUE(mode().useItemOn(player.get(), level.get(), nullptr, X, Y, Z, 1,
                                     Vec3(X + 0.5f, static_cast<float>(GROUND), Z + 0.5f)))
            << c.name;
        EXPECT_EQ(level->getTile(X, GROUND, Z), Tile::cloth->id) << c.name;
        ASSERT_NE(player->getSelectedItem(), nullptr) << c.name;
        EXPECT_EQ(player->getSelectedItem()->count, c.countAfter) << c.name;
        EXPECT_EQ(player->getSelectedItem()->getAuxValue(), 3) << c.name;
    }
}

TEST_F(GameModeTest, UsingWithEmptyHandsOnAPlainTileFails) {
    EXPECT_FALSE(mode().useItemOn(player.get(), level.get(), nullptr, X, Y, Z, 1, Vec3(X, Y + 1.0f, Z)));
}

TEST_F(GameModeTest, AClientLevelTellsTheHostOfUsesAndReleases) {
    // Uses and releases are sent only from a client level; the same calls on the fixture's default
    // level send nothing, as the next test shows.
    level->isClientSide = true;
    hold(ItemInstance(Item::bow, 1, 0));
    // Three different values, so swapped axes would show. The packet carries each one times 32768:
    // 0.5 becomes 16384, -0.25 becomes -8192 and 1 becomes 32768.
    player->aimDirection = Vec3(0.5f, -0.25f, 1.0f);
    ItemInstance* bow = player->getSelectedItem();
    mode().useItem(player.get(), level.get(), bow);
    // A use on a tile sends the tile's position and the face, where the use in the air above sends
    // the aim direction and face 255.
    mode().useItemOn(player.get(), level.get(), bow, X, Y, Z, 1, Vec3(X + 0.25f, Y + 1.0f, Z + 0.75f));
    mode().releaseUsingItem(player.get());
    const std::string id = std::to_string(player->entityId);
    const std::string bowId = std::to_string(Item::bow->id);
    EXPECT_EQ(session->sent, (std::vector<std::string>{
                                 "UseItem " + id + " 16384 -8192 32768 face 255 item " + bowId + ":0",
                                 "UseItem " + id + " 8 63 10 face 1 item " + bowId + ":0",
                                 "PlayerAction " + id + " 5",
                             }));
    level->isClientSide = false;
}

TEST_F(GameModeTest, AHostSendsNothingForUsesAndReleases) {
    hold(ItemInstance(Item::bow, 1, 0));
    mode().useItem(player.get(), level.get(), player->getSelectedItem());
    mode().releaseUsingItem(player.get());
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(GameModeTest, UseItemReportsWhetherTheStackChanged) {
    // Food needs hunger to be eaten; a full player starts eating instead,
    // which leaves the stack as it was.
    hold(ItemInstance(Item::apple, 3, 0));
    // False does not mean that nothing happened, only that the stack is the same after the call.
    EXPECT_FALSE(mode().useItem(player.get(), level.get(), player->getSelectedItem()));
    EXPECT_EQ(player->getSelectedItem()->count, 3);
}

// ---- fighting ----

TEST_F(GameModeTest, AdventureRulesStopHitsOnPlayersAndMobs) {
    struct Case {
        const char* name;
        bool noPlayerAttack, noMobAttack;
        bool targetIsPlayer;
        bool hurt;
    };
    const Case cases[] = {
        {"free: a mob is hit", false, false, false, true},
        {"mobs protected", false, true, false, false},
        {"players protected, a mob is hit", true, false, false, true},
        {"players protected", true, false, true, false},
    };
    for (const Case& c : cases) {
        level->adventureSettings.noPlayerAttack = c.noPlayerAttack;
        level->adventureSettings.noMobAttack = c.noMobAttack;
        std::unique_ptr<Mob> target;
        if (c.targetIsPlayer) {
            target = std::make_unique<Player>(level.get(), false);
        } else {
            target = std::make_unique<Mob>(level.get());
        }
        // The same health for players and mobs, so one comparison serves all rows; it asks whether
        // there was damage, not how much.
        target->health = 10;
        // A target still in its invulnerable ticks could shrug off the hit, and the row would look
        // protected for the wrong reason.
        target->invulnerableTicks = 0;
        mode().attack(player.get(), target.get());
        EXPECT_EQ(target->health < 10, c.hurt) << c.name;
    }
    // Puts the default rules back, as the last row leaves the players protected.
    level->adventureSettings = AdventureSettings();
}

// ---- the cracks ----

TEST_F(GameModeTest, RenderInterpolatesTheProgressBetweenTicks) {
    placeFixedTile(0.25f);
    mode().continueDestroyBlock(X, Y, Z, 1);
    mode().continueDestroyBlock(X, Y, Z, 1);
    // Has to come between the two gains: it fixes 0.25 as the value to blend from, and the next
    // call raises the current one to 0.5. Halfway between them is 0.375.
    mode().tick();
    mode().continueDestroyBlock(X, Y, Z, 1);
    mode().render(0.5f);
    EXPECT_FLOAT_EQ(mode().getShownDestroyProgress(), 0.375f);
    mode().stopDestroyBlock();
    mode().render(0.5f);
    // Exactly 0 and not a value on the way down: after a stop the cracks go at once instead of
    // fading out.
    EXPECT_FLOAT_EQ(mode().getShownDestroyProgress(), 0.0f);
}

} // namespace

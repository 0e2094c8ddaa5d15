#include <functional>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "client/input/ControllerTurnInput.h"
#include "client/input/CustomInputHolder.h"
#include "client/input/Keyboard.h"
#include "client/input/KeyboardPadInput.h"
#include "client/input/Mouse.h"
#include "client/support/ModeWorld.h"
#include "math/HitResult.h"
#include "util/Clock.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"

namespace {

// Key events of one tick of a script.
enum Event { PRESS_DESTROY, RELEASE_DESTROY, PRESS_USE, RELEASE_USE };

// Scripted key presses fed tick by tick through the desktop holder into the
// main game object's tick, on a real level.
class BuildInputScriptTest : public ModeWorldTest {
protected:
    static constexpr int X = 8, Y = GROUND - 1, Z = 12; // a stone tile in the ground

    void SetUp() override {
        ModeWorldTest::SetUp();
        resetDevices();
        attachHolder();
    }
    void TearDown() override {
        resetDevices();
        if (player) player->input = nullptr;
        game.inputHolder.reset();
        ModeWorldTest::TearDown();
    }

    static void resetDevices() {
        Keyboard::reset();
        for (int& state : Keyboard::_states) state = 0;
        Mouse::reset();
    }

    void attachHolder() {
        game.inputHolder = std::make_unique<CustomInputHolder>(new KeyboardPadInput(&game, &game.options),
                                                               new ControllerTurnInput(), new IBuildInput());
        player->input = game.inputHolder->getMoveInput();
    }

    void switchMode(bool creative) {
        useMode(creative);
        attachHolder();
    }

    void aimAt(int x, int y, int z, int face) {
        game.hitResult = HitResult(x, y, z, face, Vec3(x + 0.5f, y + 1.0f, z + 0.5f));
    }
    void aimAtNothing() { game.hitResult = HitResult(); }

    // Runs the ticks; before tick t the events listed for t are fed and
    // `before` (when given) runs, after it `after` looks at the world.
    void run(int ticks, const std::multimap<int, Event>& script,
             const std::function<void(int)>& before = nullptr, const std::function<void(int)>& after = nullptr) {
        for (int t = 0; t < ticks; ++t) {
            auto [first, last] = script.equal_range(t);
            for (auto it = first; it != last; ++it) feed(it->second);
            if (before) before(t);
            // The last input pass is always recent: no stall between ticks.
            game.lastInputTimeMs = getTimeMs() + 1000000;
            game.tick(0, 0);
            if (after) after(t);
        }
    }

    void feed(Event e) {
        const bool destroy = e == PRESS_DESTROY || e == RELEASE_DESTROY;
        const bool press = e == PRESS_DESTROY || e == PRESS_USE;
        const int key = destroy ? game.options.keyDestroy.key : game.options.keyUse.key;
        Keyboard::feed(static_cast<unsigned char>(key), press ? 1 : 0);
    }

    // Ticks after which the tile at (x, y, z) had gone.
    int tickBroken(int x, int y, int z, int ticks, const std::multimap<int, Event>& script) {
        int broken = -1;
        run(ticks, script, nullptr, [&](int t) {
            if (broken < 0 && level->getTile(x, y, z) == 0) broken = t;
        });
        return broken;
    }
};

TEST_F(BuildInputScriptTest, HoldingDestroyDigsUntilTheTileBreaks) {
    struct Case {
        const char* name;
        Item** tool;
        Tile** tile;
        int brokenAtTick; // -1: still there after 40 ticks
        int drops;
    };
    // The press starts the dig and remembers the tile on its own tick;
    // progress adds up from the next one.
    const Case cases[] = {
        {"stone with a stone pickaxe", &Item::pickAxe_stone, &Tile::rock, 8, 1},
        {"dirt with a stone shovel", &Item::shovel_stone, &Tile::dirt, 4, 1},
        {"stone by hand takes a hundred ticks", nullptr, &Tile::rock, -1, 0},
    };
    for (const Case& c : cases) {
        switchMode(false);
        resetDevices();
        if (c.tool != nullptr) hold(ItemInstance(*c.tool, 1, 0));
        put(X, Y, Z, (*c.tile)->id);
        aimAt(X, Y, Z, 1);
        EXPECT_EQ(tickBroken(X, Y, Z, 40, {{0, PRESS_DESTROY}}), c.brokenAtTick) << c.name;
        EXPECT_EQ(itemEntities() > 0 ? 1 : 0, c.drops) << c.name;
        for (Entity* e : level->entities) e->remove();
    }
}

TEST_F(BuildInputScriptTest, ReleasingDestroyStopsDiggingAndLosesTheProgress) {
    hold(ItemInstance(Item::pickAxe_stone, 1, 0));
    aimAt(X, Y, Z, 1);
    std::vector<float> progress;
    run(8, {{0, PRESS_DESTROY}, {4, RELEASE_DESTROY}}, nullptr,
        [&](int) { progress.push_back(game.gameMode->destroyProgress); });
    EXPECT_GT(progress[3], 0.3f);
    EXPECT_FLOAT_EQ(progress[4], 0.0f);
    EXPECT_FLOAT_EQ(progress[7], 0.0f);
    EXPECT_FALSE(player->destroying);
    EXPECT_EQ(level->getTile(X, Y, Z), Tile::rock->id);
}

TEST_F(BuildInputScriptTest, DiggingCracksTheTileEveryTickItIsHeld) {
    hold(ItemInstance(Item::pickAxe_stone, 1, 0));
    aimAt(X, Y, Z, 1);
    run(3, {{0, PRESS_DESTROY}});
    EXPECT_EQ(particles->calls,
              (std::vector<std::string>{"crack 8 63 12 face 1", "crack 8 63 12 face 1", "crack 8 63 12 face 1"}));
}

TEST_F(BuildInputScriptTest, TheUseKeyPlacesTheHeldBlockOnTheFaceAimedAt) {
    hold(ItemInstance(Tile::cloth, 5, 2));
    aimAt(X, Y, Z, 1);
    run(1, {{0, PRESS_USE}});
    EXPECT_EQ(level->getTile(X, Y + 1, Z), Tile::cloth->id);
    EXPECT_EQ(level->getData(X, Y + 1, Z), 2);
    EXPECT_EQ(player->getSelectedItem()->count, 4);
}

TEST_F(BuildInputScriptTest, CreativePlacingCostsNothing) {
    switchMode(true);
    hold(ItemInstance(Tile::cloth, 5, 2));
    aimAt(X, Y, Z, 1);
    run(1, {{0, PRESS_USE}});
    EXPECT_EQ(level->getTile(X, Y + 1, Z), Tile::cloth->id);
    EXPECT_EQ(player->getSelectedItem()->count, 5);
}

TEST_F(BuildInputScriptTest, ThrowingInTheAirWaitsEightTicksBetweenUses) {
    struct Case {
        const char* name;
        std::vector<int> pressTicks;
        int thrown;
    };
    const Case cases[] = {
        {"one press", {0}, 1},
        {"a second press 3 ticks later is too early", {0, 3}, 1},
        {"a second press 9 ticks later throws", {0, 9}, 2},
        {"presses 3, 6 and 9 ticks apart", {0, 3, 9, 18}, 3},
    };
    for (const Case& c : cases) {
        switchMode(false);
        resetDevices();
        game.buildCooldown = 0;
        hold(ItemInstance(Item::snowBall, 16, 0));
        aimAtNothing();
        std::multimap<int, Event> script;
        for (int t : c.pressTicks) {
            script.insert({t, PRESS_USE});
            script.insert({t + 1, RELEASE_USE});
        }
        run(20, script, [&](int) { aimAtNothing(); });
        ASSERT_NE(player->getSelectedItem(), nullptr) << c.name;
        EXPECT_EQ(16 - player->getSelectedItem()->count, c.thrown) << c.name;
    }
}

TEST_F(BuildInputScriptTest, DestroyingIntoAirHoldsOffTheNextDigInSurvivalOnly) {
    struct Case {
        const char* name;
        bool creative;
        int missTime;
    };
    const Case cases[] = {{"survival", false, 10}, {"creative", true, 0}};
    for (const Case& c : cases) {
        switchMode(c.creative);
        resetDevices();
        game.missTime = 0;
        aimAtNothing();
        run(1, {{0, PRESS_DESTROY}});
        EXPECT_EQ(game.missTime, c.missTime) << c.name;
    }
}

TEST_F(BuildInputScriptTest, CreativeHoldingDestroyBreaksOneTileEveryTenTicks) {
    switchMode(true);
    std::vector<int> breaks;
    size_t removed = 0;
    // The cross-hair moves along the row one tile a tick. The press breaks
    // at once; the held input of that same tick already counts one of the
    // ten ticks to the next break.
    run(
        32, {{0, PRESS_DESTROY}}, [&](int t) { aimAt(t, Y, Z, 1); },
        [&](int t) {
            if (session->of("RemoveBlock").size() > removed) breaks.push_back(t);
            removed = session->of("RemoveBlock").size();
        });
    EXPECT_EQ(breaks, (std::vector<int>{0, 9, 19, 29}));
    EXPECT_EQ(level->getTile(9, Y, Z), 0);
    EXPECT_EQ(level->getTile(10, Y, Z), Tile::rock->id);
}

TEST_F(BuildInputScriptTest, AfterAStallKeyPressesMakeNoBuildActions) {
    hold(ItemInstance(Item::pickAxe_stone, 1, 0));
    aimAt(X, Y, Z, 1);
    feed(PRESS_DESTROY);
    game.lastInputTimeMs = getTimeMs() - 1000; // a second since the last pass
    game.tick(0, 0);
    EXPECT_FALSE(player->destroying);
    EXPECT_FLOAT_EQ(game.gameMode->destroyProgress, 0.0f);
    EXPECT_TRUE(particles->calls.empty());
    // The key still reached the player: it is held.
    EXPECT_EQ(Keyboard::_states[game.options.keyDestroy.key], 1);
}

} // namespace
